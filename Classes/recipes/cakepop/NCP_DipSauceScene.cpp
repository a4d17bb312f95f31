// NCP_DipSauceScene: the pop, holder and sauce built, the dip played as one timed sequence.
#include "recipes/cakepop/NCP_DipSauceScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBUtilities.h"
#include "recipes/cakepop/NCP_DecorateScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/common/StepPictures.h"

#include <string>

namespace {

// These values are positional, so they have to stay in PopStepLook's own order. The scene hands
// them to PopStepScene through popLook().
const PopStepLook kDipLook = {
    false, true, &QBUtilities::scaleLayerToLeftTop,
    {PopLayer::RightBottom, PopLayer::LeftBottom, PopLayer::None}, PopLayer::None,
    PopLayer::Step, 1, PopStepScene::kPopNext, PopLayer::Step, 3, "main_button.wav"};

// Heights (fractions of H) of the pop and the holder after each move, and its length.
struct DipMove {
    float pop;
    // In each of the four moves the holder's height is the pop's plus 0.1 (0.26 and 0.36, for
    // example), the same gap as in init(). Change both numbers together, or the pop slides along
    // its holder.
    float holder;
    float seconds;
};
constexpr DipMove kDown = {0.43f, 0.53f, 0.8f};
constexpr DipMove kIn = {0.26f, 0.36f, 0.7f};
constexpr DipMove kUp = {0.43f, 0.53f, 0.7f};
// Ends at 0.6 and 0.7, the heights at which init() places the pair, so the dip finishes where it
// began.
constexpr DipMove kOut = {0.6f, 0.7f, 0.8f};

}  // namespace

engine::Scene* NCP_DipSauceScene::scene() { return sceneOf<NCP_DipSauceScene>(); }

const PopStepLook& NCP_DipSauceScene::popLook() const { return kDipLook; }

engine::Scene* NCP_DipSauceScene::nextStepScene() { return NCP_DecorateScene::scene(); }

// Builds the picture in z order: table 1, back of the sauce 2, holder 3, pop 4, front of the sauce
// 5. The pop can therefore sink between the two sauce pictures.
bool NCP_DipSauceScene::init() {
    if (!PopStepScene::init()) return false;
    engine::Sprite* table = StepPictures::sprite(ui("bj_bj_4.png"));
    table->setAnchorPoint(engine::Point(1, 0));
    table->setPosition(at(1, 0));
    addChild(table, 1);

    NCP_MaterialObj* record = NCP_MaterialObj::getInstance();
    holderSprite = StepPictures::sprite(pop("frjl_bz_1.png"));
    holderSprite->setPosition(at(0.5f, 0.7f));
    addChild(holderSprite, 3);
    sauceNumber = record->sauceIndex;
    const std::string sauce = std::string("frjl_") + record->sauceCode() + "_";
    sauceBack = StepPictures::sprite(pop((sauce + "6.png").c_str()));
    sauceFront = StepPictures::sprite(pop((sauce + "7.png").c_str()));
    sauceBack->setPosition(at(0.5f, 0.3f));
    sauceFront->setPosition(at(0.5f, 0.3f));
    // Hidden until IntodipJamSauce(), when the pop goes below the rim; until then only the back
    // picture shows.
    sauceFront->setVisible(false);
    addChild(sauceBack, 2);
    addChild(sauceFront, 5);
    // The record counts from 0 and the picture files from 1, so popIndex 0 loads "frjl_mft_1.png".
    popNumber = record->popIndex;
    popSprite = StepPictures::sprite(pop(("frjl_mft_" + std::to_string(popNumber + 1) + ".png").c_str()));
    popSprite->setPosition(at(0.5f, 0.6f));
    addChild(popSprite, 4);

    using Step = NCP_DipSauceScene;
    // Each callback starts a move and returns at once, so the delay after it must equal that
    // move's length or the moves would overlap. In all: 1 + 0.8 + 0.7 + 0.7 + 0.8 = 4 seconds
    // until next(). The sequence runs on the pop beside its MoveTo actions; stopping all of the
    // pop's actions would also end the sequence, and Next would not appear.
    popSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(kStartDelay), engine::CallFunc::create(this, engine::callfuncSelector(&Step::IntoJamSauce)),
        engine::DelayTime::create(kDown.seconds), engine::CallFunc::create(this, engine::callfuncSelector(&Step::IntodipJamSauce)),
        engine::DelayTime::create(kIn.seconds), engine::CallFunc::create(this, engine::callfuncSelector(&Step::OutdipJamSauce)),
        engine::DelayTime::create(kUp.seconds), engine::CallFunc::create(this, engine::callfuncSelector(&Step::OutJamSauce)),
        engine::DelayTime::create(kOut.seconds), engine::CallFunc::create(this, engine::callfuncSelector(&Step::next))));
    return true;
}

void NCP_DipSauceScene::movePair(float popY, float holderY, float seconds) {
    popSprite->runAction(engine::MoveTo::create(seconds, at(0.5f, popY)));
    holderSprite->runAction(engine::MoveTo::create(seconds, at(0.5f, holderY)));
}

void NCP_DipSauceScene::IntoJamSauce() { movePair(kDown.pop, kDown.holder, kDown.seconds); }

void NCP_DipSauceScene::IntodipJamSauce() {
    engine::SoundEngine::getInstance()->playEffect("drag_up.mp3");
    sauceFront->setVisible(true);
    movePair(kIn.pop, kIn.holder, kIn.seconds);
}

void NCP_DipSauceScene::OutdipJamSauce() {
    // Both numbers are moved to the files' count from 1: sauce 1 with pop 2 gives
    // "frjl_frjl_2_3.png". If that picture cannot be loaded, the pop keeps its plain one and the
    // sequence goes on.
    const std::string coated = "frjl_frjl_" + std::to_string(sauceNumber + 1) + "_" + std::to_string(popNumber + 1) + ".png";
    // The coated picture keeps the old texture rectangle.
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(pop(coated.c_str())))
        popSprite->setTexture(texture);
    movePair(kUp.pop, kUp.holder, kUp.seconds);
}

void NCP_DipSauceScene::OutJamSauce() {
    engine::SoundEngine::getInstance()->playEffect("drag_up.mp3");
    sauceFront->setVisible(false);
    movePair(kOut.pop, kOut.holder, kOut.seconds);
}

void NCP_DipSauceScene::next() {
    stage = Stage::Dipped;
    showNextSceneButton();
}
