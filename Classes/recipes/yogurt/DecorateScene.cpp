// DecorateScene: the yogurt tabs, the cup handed in, toppings held on the yogurt, the hand-over.
#include "recipes/yogurt/DecorateScene.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "hall/DisplayScene.h"
#include "recipes/yogurt/YogurtLine.h"


// Lets toppings be dragged about on a yogurt swirl and kept within its edges. The scene first
// takes the cup front and spoon over from the caller under fixed tags, which handOver later uses
// to find them again. Toppings are children of the swirl, so their positions are relative to it
// and they travel with it to the display scene.
const ToppingDecorateLook DecorateScene::kYogurtLook = {
    .decorate =
        {.tabs = {{"FrozenYogurt/slxz_slxz_3.png", true, 8, "FrozenYogurt/sl_bjl_bjl_%d.png", 1,
                   "FrozenYogurt/zl_bjl_bjl_%d.png"},
                  {"FrozenYogurt/slxz_slxz_4.png", true, 8, "FrozenYogurt/sl_ny_ny_%d.png", 1,
                   "FrozenYogurt/zl_ny_ny_%d.png"},
                  {"FrozenYogurt/slxz_slxz_5.png", true, 8, "FrozenYogurt/sl_sg_sg_%d.png", 1,
                   "FrozenYogurt/zl_sg_sg_%d.png"},
                  {"FrozenYogurt/slxz_slxz_6.png", true, 8, "FrozenYogurt/sl_jg_jg_%d.png", 1,
                   "FrozenYogurt/zl_jg_jg_%d.png"}},
         .cakes = nullptr,
         .cakeCount = 0,
         .defaultCake = nullptr,
         .plate = nullptr,
         .lockStart = -1,
         .tabNormal = "Uicommon/ui_xzk_1.png",
         .tabSelected = "Uicommon/ui_xzk_2.png",
         .tabMenuPosition = {0.5f, 0.695f},
         .buttonSound = "sub_button.wav",
         .firstTabTag = kFirstYogurtTabTag},
    .backdrop = YogurtLine::kBackground,
    .tipKey = nullptr,
    .next = &YogurtLine::kNext,
    .tagBlocks = {3000000, 6000000, 9000000, 12000000},
    .toppingPlace = {0.5f, 0.5f},
    .toppingScale = {0.8f, 1, 1, 1}};

namespace {

// The swirl for each taste (0 plain, 1 strawberry).
constexpr const char* kSwirls[] = {"zl_zb_zb_33.png", "zl_zb_zb_34.png"};

}  // namespace

DecorateScene* DecorateScene::create() { return engine::createObject<DecorateScene>(); }

// Unlike every other step of the line, no textures are dropped: the cup comes from the
// scene being left.
engine::Scene* DecorateScene::scene(engine::Sprite* cupFront, engine::Sprite* spoon) {
    DecorateScene* layer = create();
    engine::Scene* scene = assemble(layer);
    // Checked before anything is taken over, so a failed build leaves the cup front and the spoon
    // where they were.
    if (!scene) return nullptr;
    engine::Layer* bottom = layer->getBottomLayer();
    takeOver(cupFront, bottom, 5, kCupFrontTag);
    // Either sprite may be null, in which case its position is simply not set.
    if (cupFront) cupFront->setPosition(layer->at(0.5f, 0.05f));
    takeOver(spoon, bottom, 3, kSpoonTag);
    if (spoon) spoon->setPosition(layer->at(0.6f, 0.35f));
    return scene;
}

void DecorateScene::buildDecoration() {
    engine::Layer* bottom = getBottomLayer();
    // This picture at z 2, the spoon at 3, the swirl at 4 and the cup front at 5 form the cup from
    // back to front; the spoon thus stands behind the swirl.
    YogurtLine::place(bottom, YogurtLine::yogurt("zl_zb_zb_31.png"), at(0.5f, 0.05f), {0.5f, 0}, 2);
    // Any taste other than 1 takes the plain swirl, so an unexpected value cannot index past the
    // two pictures.
    const char* swirl = kSwirls[GameSharedService::getGameInstance()->yogurtTaste == 1 ? 1 : 0];
    toppingHolder = YogurtLine::place(bottom, YogurtLine::yogurt(swirl), at(0.5f, 0.28f), {0.5f, 0}, 4);
}

void DecorateScene::placeTopping(int kind, int n) {
    ToppingDecorateScene::placeTopping(kind, n);
    // Remembered for didMoveSprite, which needs the newest topping's kind to choose its side
    // limits.
    newestKind = kind;
}

// The result is not a place: x is the lower and y the upper limit, both as fractions of the
// swirl's width. Kinds without a case of their own, including 0, get the widest range.
engine::Point DecorateScene::horizontalBounds(int kind) {
    switch (kind) {
        case 1: return {0.22f, 0.78f};
        case 2: return {0.24f, 0.77f};
        default: return {0.15f, 0.85f};
    }
}

void DecorateScene::didMoveSprite(KRTouchableSprite* topping) {
    // Moves reported after decorating has ended, or for a sprite that is not on the swirl, are
    // left uncorrected.
    if (stage != Stage::Decorating || !topping || topping->getParent() != toppingHolder) return;
    const engine::Size swirl = toppingHolder->getContentSize();
    // Only the newest topping's kind is known, so older ones are passed as kind 0 and may go out
    // to 0.15 and 0.85 of the width.
    const engine::Point x = horizontalBounds(topping == getNewestTopping() ? newestKind : 0);
    // Each bound in turn, the lower first, as the toppings have always been held.
    engine::Point p = topping->getPosition();
    // On a swirl 200 wide and 300 high, a newest topping of kind 1 is held between 44 and 156
    // across and between 15 and 270 up; dragged to x 30 it is put back at 44.
    if (p.x <= x.x * swirl.width) p.x = x.x * swirl.width;
    if (p.x >= x.y * swirl.width) p.x = x.y * swirl.width;
    if (p.y <= 0.05f * swirl.height) p.y = 0.05f * swirl.height;
    if (p.y >= 0.9f * swirl.height) p.y = 0.9f * swirl.height;
    topping->setPosition(p);
}

engine::Scene* DecorateScene::handOver() {
    engine::Layer* bottom = getBottomLayer();
    // Found by tag because no member keeps these sprites. A missing one makes the cast give null,
    // which is passed on as it is.
    return DisplayScene::yor_scene(dynamic_cast<engine::Sprite*>(bottom->getChildByTag(kCupFrontTag)),
                                   dynamic_cast<engine::Sprite*>(bottom->getChildByTag(kSpoonTag)), toppingHolder);
}
