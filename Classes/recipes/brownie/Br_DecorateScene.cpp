// Br_DecorateScene: the brownie tabs, the painted sauce, the toppings and the hand-over to
// the brownie display scene.
#include "recipes/brownie/Br_DecorateScene.h"

#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/brownie/Br_DisplayScene.h"
#include "recipes/brownie/BrownieLine.h"
#include "recipes/common/StepPictures.h"
#include "recipes/common/StepTextures.h"

#include <cstdio>

// Lets the player paint sauce onto a brownie by hiding the sauce under a copy of the brownie and
// erasing that copy under the finger. buildDecoration makes the holder that everything else hangs
// in, so it has to run before initRenderTextureLayer can add the brownie and its copy.
// placeTopping either picks a sauce and turns painting on, or adds a topping and turns it off; the
// touch handlers act only while it is on. Lifting the finger merges the sauce into the copy, and
// handOver passes the plate and the holder to the display scene.
const ToppingDecorateLook Br_DecorateScene::kBrownieLook = {
    .decorate =
        {.tabs = {{"Brownie/slxz_slxz_1.png", true, 8, "Brownie/sl_jl_jl_%d.png", 1, "Brownie/zl_jl_jl_%d.png"},
                  {"Brownie/slxz_slxz_2.png", true, 8, "Brownie/sl_tg_tg_%d.png", 1, "Brownie/zl_tg_tg_%d.png"},
                  {"Brownie/slxz_slxz_3.png", true, 8, "Brownie/sl_sg_sg_%d.png", 1, "Brownie/zl_sg_sg_%d.png"},
                  {"Brownie/slxz_slxz_4.png", true, 8, "Brownie/sl_jg_jg_%d.png", 1, "Brownie/zl_jg_jg_%d.png"}},
         .cakes = nullptr,
         .cakeCount = 0,
         .defaultCake = nullptr,
         .plate = nullptr,
         .lockStart = -1,
         .tabNormal = "Uicommon/slx_kdt.png",
         .tabSelected = "Uicommon/slx_kdtx.png",
         .tabMenuPosition = {0.5f, 0.69f},
         .buttonSound = "sub_button.wav",
         .firstTabTag = kSauceTabTag},
    .backdrop = BrownieLine::kBackground,
    .tipKey = nullptr,
    .next = &BrownieLine::kNext,
    // The toppings' tags run on from one count whatever their tab.
    .tagBlocks = {0, 0, 0, 0},
    .toppingPlace = {0.5f, 0.3f},
    .toppingScale = {1, 1, 1, 1},
    .wholeTableScale = false};

namespace {

constexpr int kBrownieZ = 1;
// Painting rests on this order: sauce over the brownie, the copy over the sauce. With the sauce
// above the copy it would show whole at once.
constexpr int kSauceZ = 2;
constexpr int kPaintZ = 3;
constexpr int kToppingZ = 4;
constexpr float kBrownieY = 0.311f;      // of the design height
constexpr float kSauceRise = 0.163f;     // of the brownie's height, above its centre
constexpr float kBrushScale = 0.6f;

}  // namespace

Br_DecorateScene* Br_DecorateScene::create() { return engine::createObject<Br_DecorateScene>(); }

engine::Scene* Br_DecorateScene::scene() { return assemble(create()); }

void Br_DecorateScene::buildDecoration() {
    engine::Layer* bottom = getBottomLayer();
    toppingHolder = engine::Sprite::create();
    // At the origin, so that points in the bottom layer's space, as paintPoint returns them, also
    // serve for what lies in the holder.
    toppingHolder->setPosition(0, 0);
    bottom->addChild(toppingHolder, 4);
    plateSprite = StepPictures::sprite(BrownieLine::brownie("ui_bg_3.png"));
    plateSprite->setAnchorPoint({0.5f, 0});
    plateSprite->setPosition(at(0.5f, 0));
    bottom->addChild(plateSprite, 2);
}

void Br_DecorateScene::initRenderTextureLayer() {
    // clearDecorations runs this method again; the brush is kept from the first time, while the
    // brownie and its copy are made anew.
    if (!paintBrush) {
        paintBrush = engine::RefPtr<engine::Sprite>(StepTextures::eraser(BrownieLine::uicommon("mouth.png")));
        if (paintBrush) paintBrush->setScale(kBrushScale);
    }
    if (!toppingHolder) return;
    char picture[64];
    // The taste is read at each build: taste 2 loads "zl_bln_bln_2.png".
    std::snprintf(picture, sizeof picture, "zl_bln_bln_%d.png", GameSharedService::getGameInstance()->brownieTaste);
    brownieSprite = StepPictures::sprite(BrownieLine::brownie(picture));
    brownieSprite->setPosition(at(0.5f, kBrownieY));
    toppingHolder->addChild(brownieSprite, kBrownieZ);
    paintTexture = StepTextures::designTexture(designSize);
    // Without a texture the plain brownie stays in place and texturesReady() answers false.
    if (!paintTexture) return;
    toppingHolder->addChild(paintTexture, kPaintZ);
    // The copy covers the brownie exactly; painting erases it to show the sauce below.
    StepTextures::drawInto(paintTexture, brownieSprite);
}

bool Br_DecorateScene::texturesReady() const { return paintTexture && paintBrush; }

KRTouchableSprite* Br_DecorateScene::getLastTopping(int kind) const {
    // Tab 1 holds the sauces and has no slot here, so tabs 2 to 4 map to slots 0 to 2; other kinds
    // give null.
    return kind >= 2 && kind <= 4 ? lastToppings[kind - 2] : nullptr;
}

void Br_DecorateScene::placeTopping(int kind, int n) {
    if (kind == 1) {
        pickSauce(n);
        painting = true;
        return;
    }
    painting = false;
    // Kinds count from 1, tabs from 0 and lastToppings from kind 2: kind 3 reads tabs[2] and is
    // stored in lastToppings[1].
    const std::string picture = picturePath(look.tabs[kind - 1].resultPattern, n);
    KRTouchableSprite* topping = KRTouchableSprite::spriteWithFileName(picture.c_str());
    if (!topping || !brownieSprite) return;
    // Measured from the brownie's own position: at 0.3, a brownie 200 high puts the topping 60
    // above it.
    const float rise = family.toppingPlace.y * brownieSprite->getContentSize().height;
    topping->setPosition(at(family.toppingPlace.x, 0).x, brownieSprite->getPositionY() + rise);
    topping->setDelegate(this);
    lastToppingTag += 1;
    toppingHolder->addChild(topping, kToppingZ, lastToppingTag);
    // Only the newest of each kind is remembered; earlier ones live on as children of the holder.
    lastToppings[kind - 2] = topping;
}

void Br_DecorateScene::pickSauce(int n) {
    const std::string picture = picturePath(look.tabs[0].resultPattern, n);
    if (sauceSprite) {
        // Later picks change the picture of the same sprite, which keeps its place under the copy.
        // If the new picture does not load, the sauce before it stays.
        if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture.c_str()))
            sauceSprite->setTextureWithFullRect(texture);
        return;
    }
    if (!brownieSprite) return;
    sauceSprite = StepPictures::sprite(picture.c_str());
    sauceSprite->setPosition(at(0.5f, 0).x,
                             brownieSprite->getPositionY() + kSauceRise * brownieSprite->getContentSize().height);
    // Between the brownie and its copy: hidden until painted.
    toppingHolder->addChild(sauceSprite, kSauceZ);
}

void Br_DecorateScene::pickedLockedCell(int) {
    // The offer of the topping set ends painting as a topping pick does.
    painting = false;
}

void Br_DecorateScene::clearDecorations() {
    painting = false;
    if (!toppingHolder) return;
    toppingHolder->removeAllChildren();
    // The holder owned these, so the plain pointers must be cleared along with its children;
    // otherwise the next sauce pick would write to a removed sprite and getLastTopping would
    // return one.
    brownieSprite = nullptr;
    paintTexture = nullptr;
    sauceSprite = nullptr;
    for (KRTouchableSprite*& topping : lastToppings) topping = nullptr;
    // The undone cake is not left empty: a fresh brownie with an unpainted copy takes its place.
    initRenderTextureLayer();
}

engine::Scene* Br_DecorateScene::handOver() { return Br_DisplayScene::scene(plateSprite, toppingHolder); }

// --- painting -------------------------------------------------------------------------

engine::Point Br_DecorateScene::paintPoint(engine::Point world) const {
    return getBottomLayer()->convertToNodeSpace(world);
}

void Br_DecorateScene::ccTouchesBegan(const engine::TouchSet& touches) {
    // Only the first touch of the set paints; further fingers are ignored.
    if (stage != Stage::Decorating || !painting || touches.empty()) return;
    StepTextures::eraseAt(paintTexture, paintBrush.get(), paintPoint(touches.front()->getLocation()));
}

void Br_DecorateScene::ccTouchesMoved(const engine::TouchSet& touches) {
    if (stage != Stage::Decorating || !painting || touches.empty()) return;
    const engine::Point from = paintPoint(touches.front()->getPreviousLocation());
    const engine::Point to = paintPoint(touches.front()->getLocation());
    // A move of a point or less adds nothing to the stroke.
    if (from.distance(to) <= 1) return;
    // Stamping along the whole way from the previous point keeps a fast stroke from breaking into
    // separate dabs.
    StepTextures::stampAlong(paintTexture, paintBrush.get(), from, to);
}

void Br_DecorateScene::ccTouchesEnded(const engine::TouchSet&) {
    if (stage != Stage::Decorating || !painting) return;
    fixStrokes();
    undoMenu->setVisible(true);
}

// A stroke cut short (a scene pushed over the step) is fixed as a lifted one, or a later
// sauce would show through it.
void Br_DecorateScene::ccTouchesCancelled(const engine::TouchSet& touches) { ccTouchesEnded(touches); }

void Br_DecorateScene::fixStrokes() {
    // With no sauce picked there is nothing to merge into the strokes.
    if (!paintTexture || !sauceSprite) return;
    engine::RefPtr<engine::RenderTexture> fixed(StepTextures::designTexture(designSize));
    if (!fixed) return;
    // The sauce goes in first and the erased copy over it, so the sauce remains visible just where
    // the copy has holes. The merged picture then becomes the new copy, with the holes filled, and
    // a later sauce shows only through new strokes.
    StepTextures::drawInto(fixed.get(), sauceSprite);
    StepTextures::drawInto(fixed.get(), paintTexture);
    // The old copy must be wiped before the merged one is drawn back, or its half-erased edges
    // would blend with the new pixels.
    StepTextures::clear(paintTexture);
    StepTextures::drawInto(paintTexture, fixed.get());
}
