// Br_SelectTasteToBoilScene: the pieces into the pan, the stove up, the switch, the melting.
#include "recipes/brownie/Br_SelectTasteToBoilScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_MakeMixtureScene.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/brownie/Br_TastePictures.h"
#include "recipes/brownie/BrownieLine.h"
#include "recipes/common/StepPictures.h"

namespace {

// Runs the melting step as a chain of stages; the drag, switch and Next handlers return at once
// unless `stage` is the one they belong to. A landing removes the counter piece and shows its twin
// inside the pan; the second landing calls raiseStove, whose timed action calls switchRotate,
// which frees the knob. The switch then reports through its delegate: its start fades the solid
// pieces out and the melted chocolate in, its stop begins the frying and, after a delay, brings
// Next.
const StepSkeleton kSkeleton = {
    BrownieLine::kBackground,
    {StepLayer::Scene, StepLayer::RightBottom, StepLayer::Top, StepLayer::Bottom},
    &QBUtilities::scaleLayerToLeftTop,
    StepAd::Inmobi,
    true,
    &BrownieLine::kNext,
};

// Sizes on the counter; inside the drop zone a piece grows to 1.0, which shows that letting go
// will land it.
constexpr float kChocolateScale = 0.6f;
constexpr float kButterScale = 0.8f;

}  // namespace

engine::Scene* Br_SelectTasteToBoilScene::scene() { return sceneOf<Br_SelectTasteToBoilScene>(); }

Br_SelectTasteToBoilScene* Br_SelectTasteToBoilScene::create() {
    return engine::createObject<Br_SelectTasteToBoilScene>();
}

const StepSkeleton& Br_SelectTasteToBoilScene::skeleton() const { return kSkeleton; }

engine::Scene* Br_SelectTasteToBoilScene::nextStepScene() { return Br_MakeMixtureScene::scene(); }

bool Br_SelectTasteToBoilScene::init() {
    if (!LineStepScene::init()) return false;
    engine::Layer* bottom = getBottomLayer();
    const int k = Br_TastePictures::chocolateNumber(GameSharedService::getGameInstance()->brownieTaste);
    const std::string chocolate = Br_TastePictures::numbered("jr_qkl_%d.png", k);

    timerSwitch = Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        BrownieLine::brownie("jr_mqz_2.png"), BrownieLine::brownie("jr_mqz_3.png"), BrownieLine::uicommon("kx_jt.png"),
        90, 1);
    if (!timerSwitch) return false;
    // Switch, stove and pan are all placed one switch height too low, and raiseStove adds the same
    // height back. A switch 120 high starts 120 below its final place.
    const float switchHeight = timerSwitch->getContentSize().height;
    timerSwitch->setAnchorPoint(engine::Point(0.5f, 0));
    timerSwitch->setPosition(at(0.5f, 0) - engine::Point(0, switchHeight));
    bottom->addChild(timerSwitch, 1);
    timerSwitch->setDelegate(this);
    // Hint and knob stay off until switchRotate, so the switch cannot be started before both
    // pieces are in the pan.
    timerSwitch->getHintSprite()->setVisible(false);
    timerSwitch->getKnobSprite()->setTouchEnabled(false);

    stoveSprite = StepPictures::sprite(BrownieLine::uicommon("gz_gz_2.png"));
    stoveSprite->setPosition(at(0.5f, 0.42f) - engine::Point(0, switchHeight));
    bottom->addChild(stoveSprite, 2);

    panSprite = StepPictures::sprite(BrownieLine::uicommon("xz_gz_1.png"));
    // The pan is held by a point 57% across its width: a picture 300 wide reaches 171 to the left
    // of the stove's position and 129 to the right.
    panSprite->setAnchorPoint(engine::Point(0.57f, 0.5f));
    panSprite->setPosition(stoveSprite->getPosition());
    bottom->addChild(panSprite, 4);

    chocolateInPan = StepPictures::childOf(panSprite, chocolate.c_str(), 3, {0.6f, 0.6f});
    chocolateInPan->setVisible(false);
    butterInPan = StepPictures::childOf(panSprite, BrownieLine::uicommon("cl_mf_2.png"), 3, {0.6f, 0.6f});
    butterInPan->setVisible(false);
    meltedChocolate = StepPictures::childOf(
        panSprite, Br_TastePictures::numbered("jr_qkl_liquid_%d.png", k).c_str(), 1, {0.6f, 0.62f});
    // Hidden by opacity, since a FadeIn brings it up later; the solid pieces are hidden by
    // visibility and keep their full opacity for the FadeOut.
    meltedChocolate->setOpacity(0);

    chocolateDrag = KRTouchableSprite::spriteWithFileName(chocolate.c_str());
    butterDrag = KRTouchableSprite::spriteWithFileName(BrownieLine::uicommon("cl_mf_2.png"));
    if (!chocolateDrag || !butterDrag) return false;
    chocolateDrag->setScale(kChocolateScale);
    chocolateDrag->setDelegate(this);
    chocolateDrag->setPosition(at(0.3f, 0.71f));
    bottom->addChild(chocolateDrag, 6);
    butterDrag->setScale(kButterScale);
    butterDrag->setDelegate(this);
    butterDrag->setPosition(at(0.75f, 0.71f));
    bottom->addChild(butterDrag, 6);

    const float chocolateHeight = chocolateDrag->getContentSize().height;
    tipBubble = makeTipBubble(bottom, "move_chocolate_and_butter",
                              engine::Point(0.5f * size.width, chocolateDrag->getPositionY() - 0.2f * chocolateHeight),
                              5, false);
    if (tipBubble) {
        tipBubble->setAnchorPoint(engine::Point(0.5f, 1));
        tipBubble->fadeIn();
    }
    overPan = false;
    nextPanZ = 3;
    stage = Stage::Loading;
    return true;
}

// --- the two pieces -----------------------------------------------------------------------

engine::Point Br_SelectTasteToBoilScene::dropZoneCentre() const {
    // Taken from the stove's current place, which during Loading is still the lowered one. For a
    // stove 200 wide and 100 high the zone is centred 15 above its position, with a radius of 70.
    return stoveSprite->getPosition() + engine::Point(0, 0.15f * stoveSprite->getContentSize().height);
}

float Br_SelectTasteToBoilScene::dropZoneRadius() const { return 0.35f * stoveSprite->getContentSize().width; }

void Br_SelectTasteToBoilScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::Loading) return;
    // One piece moves at a time because both share overPan; the other is locked until the drag
    // ends. It is null if it has already landed.
    KRTouchableSprite* other = sprite == chocolateDrag ? butterDrag : chocolateDrag;
    if (other) other->setTouchEnabled(false);
}

void Br_SelectTasteToBoilScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::Loading) return;
    // Piece and stove lie in the same layer, so their positions compare directly. With a radius of
    // 70, a distance of 69 is inside and 70 is not.
    overPan = sprite->getPosition().distance(dropZoneCentre()) < dropZoneRadius();
    if (overPan)
        sprite->setScale(1.0f);
    else
        sprite->setScale(sprite == chocolateDrag ? kChocolateScale : kButterScale);
}

void Br_SelectTasteToBoilScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::Loading) return;
    // Worked out before the pointer is cleared below, after which the comparison would no longer
    // hold.
    const bool chocolate = sprite == chocolateDrag;
    if (overPan) {
        if (tipBubble && tipBubble->getOpacity() != 0) hideTip();
        sprite->removeFromParentAndCleanup(true);
        (chocolate ? chocolateDrag : butterDrag) = nullptr;
        engine::Sprite* inPan = chocolate ? chocolateInPan : butterInPan;
        inPan->setVisible(true);
        // The first piece to land gets 3 and the second 4, so the later one lies on top whichever
        // it is.
        QBUtilities::changZOrderForNode(inPan, nextPanZ++);
    } else {
        // Back on the counter a little higher than it first lay.
        sprite->setPosition(at(chocolate ? 0.3f : 0.75f, 0.74f));
    }
    for (KRTouchableSprite* left : {chocolateDrag, butterDrag})
        if (left) left->setTouchEnabled(true);
    if (!chocolateDrag && !butterDrag) raiseStove();
}

void Br_SelectTasteToBoilScene::raiseStove() {
    stage = Stage::Rising;
    const engine::Point up(0, timerSwitch->getContentSize().height);
    // The casts give the braced list a single element type, which the loop needs. The pan is the
    // stove's sibling and needs its own move; the pieces inside it ride along as its children.
    for (engine::Node* part : {static_cast<engine::Node*>(stoveSprite), static_cast<engine::Node*>(timerSwitch),
                               static_cast<engine::Node*>(panSprite)})
        part->runAction(engine::Sequence::create(engine::DelayTime::create(kRiseDelay),
                                                 engine::MoveTo::create(kRiseSeconds, part->getPosition() + up)));
    // Runs beside the move: the rise ends after 0.3 + 1.0 = 1.3 s and the knob is freed at 1.5 s,
    // when the switch already stands still.
    timerSwitch->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSwitchReadyDelay),
        engine::CallFunc::create(this, engine::callfuncSelector(&Br_SelectTasteToBoilScene::switchRotate))));
}

// --- the switch -----------------------------------------------------------------------------

void Br_SelectTasteToBoilScene::switchRotate() {
    if (stage != Stage::Rising) return;
    stage = Stage::SwitchReady;
    if (tipBubble) {
        // The bubble hung from its top edge below the pieces; now it stands on its bottom edge.
        // The switch is anchored at its foot, so its y plus its height is its top.
        tipBubble->setAnchorPoint(engine::Point(0.5f, 0));
        tipBubble->setPosition(0.5f * size.width,
                               timerSwitch->getPositionY() + timerSwitch->getContentSize().height);
        showTip("move_switch");
    }
    timerSwitch->getKnobSprite()->setTouchEnabled(true);
    timerSwitch->getHintSprite()->setVisible(true);
}

void Br_SelectTasteToBoilScene::didStartRunning(Br_MicroWaveSwitchSptrite*) {
    if (stage != Stage::SwitchReady) return;
    stage = Stage::Melting;
    hideTip();
    playStepEffect("oven_start.mp3");
    timerSwitch->getKnobSprite()->setTouchEnabled(false);
    timerSwitch->getHintSprite()->setVisible(false);
    // Chocolate and melted picture cross over in the same 2.5 s; the butter takes half a second
    // longer.
    chocolateInPan->runAction(engine::FadeOut::create(2.5f));
    meltedChocolate->runAction(engine::FadeIn::create(2.5f));
    butterInPan->runAction(engine::FadeOut::create(3.0f));

    // The heat hangs from the stove's top edge and flickers until the step is left.
    const engine::Size stove = stoveSprite->getContentSize();
    heatSprite = StepPictures::sprite(BrownieLine::uicommon("gz_gz_3.png"));
    heatSprite->setAnchorPoint(engine::Point(0.5f, 1));
    // In the stove's own coordinates, as the heat is its child.
    heatSprite->setPosition(0.5f * stove.width, stove.height);
    heatSprite->setOpacity(0);
    stoveSprite->addChild(heatSprite);
    // Started as two separate actions so that the flicker already runs during the fade.
    heatSprite->runAction(engine::FadeIn::create(0.3f));
    heatSprite->runAction(engine::RepeatForever::create(streamAnimation(
        BrownieLine::uicommon("gz_gz_3.png"), BrownieLine::uicommon("gz_gz_4.png"), 1, 0.3f)));
}

void Br_SelectTasteToBoilScene::didStopRunnin(Br_MicroWaveSwitchSptrite*) {
    if (stage != Stage::Melting) return;
    stage = Stage::Done;
    startRepeating(frySound);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kNextDelay),
        engine::CallFunc::create(this, engine::callfuncSelector(&Br_SelectTasteToBoilScene::showNextMenu))));
}

void Br_SelectTasteToBoilScene::soundFrychedule(float) { repeatSound(frySound); }

void Br_SelectTasteToBoilScene::showNextMenu() { showNextSceneButton(); }

void Br_SelectTasteToBoilScene::swapToNextScene(engine::Ref* sender) {
    if (stage != Stage::Done) return;
    // Silences what is sounding now; stopRepeating then keeps the fry sound from being started
    // again.
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(frySound);
    LineStepScene::swapToNextScene(sender);
}
