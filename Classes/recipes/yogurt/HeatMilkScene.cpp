// HeatMilkScene: the carton poured into the pot, then the stove's knob turned to heat it.
#include "recipes/yogurt/HeatMilkScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "recipes/common/StepPictures.h"
#include "recipes/yogurt/MakeMixtureScene.h"
#include "recipes/yogurt/YogurtLine.h"

namespace {

const char* yogurt(const char* file) { return YogurtLine::yogurt(file); }

const StepSkeleton kSkeleton = YogurtLine::skeleton(
    {StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene}, StepAd::Inmobi);

// A full tilt, used with both signs: it ends the carton's pour range, while its negative, +120,
// turns the stream and later turns the carton back. With the carton at -120, the stream's own +120
// adds up to 0, so it falls straight.
constexpr float kCartonTipped = -120;
constexpr float kSwitchMaxAngle = 90;
constexpr int kSwitchReturnMode = 2;

}  // namespace

engine::Scene* HeatMilkScene::scene() { return sceneOf<HeatMilkScene>(); }

HeatMilkScene* HeatMilkScene::create() { return engine::createObject<HeatMilkScene>(); }

const StepSkeleton& HeatMilkScene::skeleton() const { return kSkeleton; }

engine::Scene* HeatMilkScene::nextStepScene() { return MakeMixtureScene::scene(); }

bool HeatMilkScene::init() {
    if (!LineStepScene::init()) return false;
    engine::Layer* bottom = getBottomLayer();
    auto place = [bottom](const char* file, engine::Point position, engine::Point anchor, int z) {
        return YogurtLine::place(bottom, yogurt(file), position, anchor, z);
    };
    place("jrnn_bg_2.png", at(0.5f, 0), {0.5f, 0}, 1);
    flameSprite = place("jrnn_zh_1.png", at(0.5f, 0.3f), {0.5f, 0.5f}, 2);
    flameSprite->setOpacity(0);
    // The two pot pictures sit at z 3 and z 6 on purpose: the milk at 4 and the carton at 5 go
    // between them, so the milk looks held inside the pot. Keep new parts within that gap if they
    // belong in the pot.
    place("jrnn_ng_1.png", at(0.5f, 0.43f), {0.33f, 0.5f}, 3);
    place("jrnn_ng_2.png", at(0.5f, 0.43f), {0.328f, 0.5f}, 6);

    stoveSwitch = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        yogurt("jrnn_kg_1.png"), yogurt("jrnn_kg_2.png"), YogurtLine::uicommon("kx_jt.png"), kSwitchMaxAngle,
        kSwitchReturnMode);
    if (!stoveSwitch) return false;
    stoveSwitch->setAnchorPoint(engine::Point(0.5f, 0));
    stoveSwitch->setPosition(at(0.5f, 0));
    bottom->addChild(stoveSwitch, 4);
    stoveSwitch->setDelegate(this);
    // Inert until the milk is in.
    stoveSwitch->getHintSprite()->setVisible(false);
    stoveSwitch->getKnobSprite()->setTouchEnabled(false);

    milkInPotSprite = place("jrnn_nn_1.png", at(0.5f, 0.38f), {0.5f, 0.5f}, 4);
    // The milk is there from the start but unseen; startPourOut fades it in and lifts it from
    // height 0.38 to 0.45.
    milkInPotSprite->setOpacity(0);
    const engine::Size milk = milkInPotSprite->getContentSize();
    steamSprite = StepPictures::sprite(yogurt("jrnn_rq_1.png"));
    steamSprite->setAnchorPoint(engine::Point(0.5f, 0.3f));
    // This position is in the milk's own coordinates. As a child of the milk, the steam goes up
    // with it when the level rises.
    steamSprite->setPosition(0.48f * milk.width, milk.height);
    steamSprite->setOpacity(0);
    milkInPotSprite->addChild(steamSprite);

    readyToPourOutMilk();
    // readyToPourOutMilk returns nothing, so a carton that could not be made shows only as a null
    // pointer here and makes init fail.
    return milkCarton != nullptr;
}

// The carton starts one full width of its own beyond the right edge, with touch and tilt off so
// that it cannot pour on its way in. The end of the slide calls readyToPourOutMilkCallFunc, which
// arms it.
void HeatMilkScene::readyToPourOutMilk() {
    tipBubble = makeTipBubble(getBottomLayer(), "tilt_milk", at(0.5f, 0.27f), YogurtLine::kTipZ, false);
    milkCarton = KRPourOutAccelerateSprite::spriteWithFileName(yogurt("jrnn_nn_2.png"));
    if (!milkCarton) return;
    milkCarton->setAccelerometerEnabled(false);
    milkCarton->setTouchEnabled(false);
    milkCarton->setPosition(size.width + milkCarton->getContentSize().width, 0.66f * size.height);
    getBottomLayer()->addChild(milkCarton, 5);
    milkCarton->setDelegate(this);
    milkCarton->setPourOutAngleRange(0, kCartonTipped, 0);
    materialMoveinOrMoveout(milkCarton, at(0.55f, 0.66f),
                            engine::callfuncNSelector(&HeatMilkScene::readyToPourOutMilkCallFunc));
}

// Each callback in this step first checks the stage it expects and then moves to the next one, so
// a late or repeated call changes nothing.
void HeatMilkScene::readyToPourOutMilkCallFunc(engine::Node*) {
    if (stage != Stage::CartonArriving) return;
    stage = Stage::CartonArmed;
    armAccelerateTool(milkCarton);
}

void HeatMilkScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    if (stage != Stage::CartonArmed || sprite != milkCarton) return;
    stage = Stage::Pouring;
    hideTip();
    startRepeating(pourSound);
    disarmAccelerateTool(milkCarton);

    engine::Sprite* stream = StepPictures::sprite(yogurt("jrnn_nn_3.png"));
    stream->setPosition(-16, milkCarton->getContentSize().height);
    stream->setRotation(-kCartonTipped);
    milkCarton->addChild(stream, -1);
    stream->runAction(engine::Sequence::create(
        YogurtLine::framesOf({"jrnn_nn_3.png", "jrnn_nn_4.png"}, kStreamFrameSeconds, kStreamLoops),
        engine::FadeOut::create(kStreamFadeSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&HeatMilkScene::stopPouroutMilk))));

    milkInPotSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(kMilkDelaySeconds),
        engine::Spawn::create(engine::FadeIn::create(kMilkRiseSeconds),
                              engine::MoveTo::create(kMilkRiseSeconds, at(0.5f, 0.45f)))));
}

void HeatMilkScene::soundWaterSchedule(float) { repeatSound(pourSound); }

void HeatMilkScene::stopPouroutMilk() {
    if (stage != Stage::Pouring) return;
    stage = Stage::CartonLeaving;
    // The stream is a child of the carton and goes with this call.
    milkCarton->removeAllChildren();
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(pourSound);
    // Turning back by +120 comes before the slide out to the right at the same height. CallFuncN
    // then hands the carton itself to readyToBoilMilk.
    milkCarton->runAction(engine::Sequence::create(
        engine::RotateBy::create(kCartonTurnSeconds, -kCartonTipped),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(size.width + milkCarton->getContentSize().width, milkCarton->getPositionY())),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&HeatMilkScene::readyToBoilMilk))));
}

// The carton is off the screen by now. It is removed and its pointer cleared together, so that
// getMilkCarton gives null and not a dead sprite; then the knob gets its hint and its touch.
void HeatMilkScene::readyToBoilMilk(engine::Node* carton) {
    if (stage != Stage::CartonLeaving) return;
    stage = Stage::KnobArmed;
    carton->removeFromParent();
    milkCarton = nullptr;
    stoveSwitch->getHintSprite()->setVisible(true);
    stoveSwitch->getKnobSprite()->setTouchEnabled(true);
    showTip("move_switch");
    if (tipBubble) tipBubble->setPosition(at(0.5f, 0.66f));
}

void HeatMilkScene::didStartRunning(MicroWaveSwitchSptrite*) {
    if (stage != Stage::KnobArmed) return;
    stage = Stage::StoveRunning;
    hideTip();
    playStepEffect("oven_start.mp3");
    flameSprite->runAction(engine::FadeIn::create(1.0f));
    // The flicker never ends, so it cannot stand in a Sequence with the fade; the two run side by
    // side on the same sprite.
    flameSprite->runAction(
        engine::RepeatForever::create(YogurtLine::framesOf({"jrnn_zh_1.png", "jrnn_zh_2.png"}, 0.3f)));
}

// The end of the knob's run starts the boiling sound and the steam. The flame's flicker is left
// running, as is the steam's.
void HeatMilkScene::didStopRunnin(MicroWaveSwitchSptrite*) {
    if (stage != Stage::StoveRunning) return;
    stage = Stage::Boiling;
    startRepeating(boilSound);
    steamSprite->runAction(engine::FadeIn::create(1.0f));
    steamSprite->runAction(engine::RepeatForever::create(
        YogurtLine::framesOf({"jrnn_rq_1.png", "jrnn_rq_2.png", "jrnn_rq_3.png"}, 0.4f)));
    // The wait is an action on the Next item, and nextVision shows the button when it ends.
    nextItem->runAction(engine::Sequence::create(
        engine::DelayTime::create(kNextDelaySeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&HeatMilkScene::nextVision))));
}

void HeatMilkScene::soundHotWaterSchedule(float) { repeatSound(boilSound); }

void HeatMilkScene::nextVision() { showNextSceneButton(); }

// The boiling sound has no end of its own: started in didStopRunnin, it repeats until the player
// leaves through here.
void HeatMilkScene::swapToNextScene(engine::Ref* sender) {
    stopRepeating(boilSound);
    LineStepScene::swapToNextScene(sender);
}
