// IC_BakedCakeScene: the oven's pictures, the 3.75 s dial swing and cross-fade, the tick.
#include "recipes/icecreamcake/IC_BakedCakeScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"

namespace {

// Shows a cake baking with no input from the player. A table of pictures is turned into sprites on
// the main layer, and four of them are picked out by index for later use. The dial's swing and the
// two fades are queued in init and last kBakeSeconds together; the end of the baked cake's fade
// calls showNextItem, which reveals Next and swaps the tick for the end sound. Two flags,
// tickStarted and baked, decide when the tick may sound.
struct Part {
    const char* picture;
    bool shared;  // from the shared UI folder
    int z;
    float x, y;
};

// In the order they are added: equal z draws in the order of arrival, so both baked
// pictures lie above the raw cake.
constexpr Part kParts[] = {
    {"bj_bj_4.png", true, -1, 0.5f, 0.4f},    // table
    {"hk_hk_1.png", false, 1, 0.5f, 0.4f},    // oven, back
    {"hk_hk_2.png", false, 5, 0.5f, 0.4f},    // oven, front
    {"hk_mj_1.png", false, 2, 0.45f, 0.4f},   // mould, back
    {"hk_mj_2.png", false, 4, 0.45f, 0.4f},   // mould, front
    {"hk_dg_1.png", false, 3, 0.45f, 0.4f},   // raw cake
    {"hk_an.png", false, 4, 0.906f, 0.415f},  // dial base
    {"hk_an1.png", false, 5, 0.906f, 0.415f}, // dial
    {"hk_dg_2.png", false, 3, 0.45f, 0.41f},  // baked cake
    {"hk_dg_3.png", false, 3, 0.45f, 0.41f},  // second baked picture
};
// Positions in kParts counted from 0, so a row inserted or moved above them means changing these
// too; the dial's base is 6 and the dial itself 7.
constexpr int kRawCake = 5, kDial = 7, kBaked = 8, kSecondBaked = 9;

}  // namespace

const NextButtonLook IC_BakedCakeScene::kNext = {
    "IceCreamCake/ui_botton_an.png", "IceCreamCake/ui_botton_an1.png", "IceCreamCake/ui_nx_btn.png",
    {0.8f, 0.08f}, {0, 0}, {0.5f, 0.5f}};

engine::Scene* IC_BakedCakeScene::scene() {
    // Done before create, because init already loads this step's pictures.
    engine::TextureCache::instance().removeUnusedTextures();
    IC_BakedCakeScene* layer = create();
    engine::Scene* scene = engine::Scene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_3.jpg"));
    if (!layer || !scene || !background) return nullptr;
    scene->addChild(background, 0);
    scene->addChild(layer->mainLayer.get(), 0);
    scene->addChild(layer->adLayer.get(), 0);
    scene->addChild(layer, 0);
    layer->addToolBar(scene, layer);
    return scene;
}

IC_BakedCakeScene* IC_BakedCakeScene::create() { return engine::createObject<IC_BakedCakeScene>(); }

// Builds the whole step, with Next hidden. The step layer itself is scaled to the right bottom
// corner because it carries the Next button, while the pictures go to mainLayer.
bool IC_BakedCakeScene::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(true);
    loadCommonCB();

    mainLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    adLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    if (!mainLayer || !adLayer) return false;
    QBUtilities::scaleLayerToRightbottom(this, size);
    QBUtilities::scaleLayerToLeftbottom(mainLayer.get(), size);
    QBUtilities::scaleLayerToLeftTop(adLayer.get(), size);

    engine::Sprite* parts[std::size(kParts)] = {};
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const Part& part = kParts[i];
        parts[i] = StepPictures::sprite(part.shared ? QBUtilities::getUICommonPath(part.picture)
                                                    : QBUtilities::getIceCreamCakePath(part.picture));
        // x and y in the table are fractions handed to at(), not points.
        parts[i]->setPosition(at(part.x, part.y));
        mainLayer->addChild(parts[i], part.z);
    }
    rawCakeSprite = parts[kRawCake];
    dialSprite = parts[kDial];
    bakedCakeSprite = parts[kBaked];
    secondBakedSprite = parts[kSecondBaked];

    // Actions run once the scene enters, so the 3.75 s count from the entering.
    dialSprite->runAction(engine::Sequence::create(engine::RotateBy::create(1, 150),
                                                   engine::RotateBy::create(kBakeSeconds - 1, -150)));
    // Both start transparent and fade in at the same pace over the raw cake, which stays in place
    // beneath. Only one of them carries the callback, so the end of baking is reported once.
    bakedCakeSprite->setOpacity(0);
    secondBakedSprite->setOpacity(0);
    bakedCakeSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kBakeSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&IC_BakedCakeScene::showNextItem))));
    secondBakedSprite->runAction(engine::FadeIn::create(kBakeSeconds));

    makeNextButton(false, this, 0);
    QBUtilities::addAdvert(adLayer.get());
    return true;
}

// Can run more than once for the same layer; tickStarted keeps a later entry from starting a
// second tick over the first, whose id would then be lost.
void IC_BakedCakeScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
    if (!tickStarted) {
        tickStarted = true;
        tickSoundId = playStepEffect("time_count.mp3", true);
    }
}

// Silent before the first entry and after the baking. The new id replaces the old one, so
// showNextItem stops the tick that is really playing.
void IC_BakedCakeScene::restartStageSounds() {
    if (tickStarted && !baked) tickSoundId = playStepEffect("time_count.mp3", true);
}

void IC_BakedCakeScene::showNextItem() {
    if (baked) return;
    // Set first, so that from here on neither a repeated call nor restartStageSounds can bring a
    // sound back.
    baked = true;
    if (nextItem) nextItem->setVisible(true);
    engine::SoundEngine::getInstance()->stopEffect(tickSoundId);
    engine::SoundEngine::getInstance()->playEffect("oven_end.mp3");
}

engine::Scene* IC_BakedCakeScene::nextStepScene() { return IC_FillingIceCreamScene::scene(); }
