// DT_ChargingHandleScene: the mixing model with a salt stage and three eggs.
#include "recipes/donut/DT_ChargingHandleScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"
#include "recipes/donut/DT_RollingPinScene.h"

namespace {

// Extends the inherited mixing step with a round of salt after the sugar and a third egg before
// the whisk. The sugar's end and the salt's end both arrive at readyToAddEggOther, which tells
// them apart by which shaker still exists. The salt round runs with the stage still at Sugar and
// reuses the sugar's shake and sound counters. The eggs may be opened in any order, and
// readyToRabbling holds back the whisk while thirdEgg is set.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }

// The sound counter's values at which a shaker's repeat ends: the sugar's at 2, the salt's at 5.
constexpr int kSugarSoundsEnd = 2;
constexpr int kSaltSoundsEnd = 5;
// The salt stream's place in the shaker, fractions of its size.
const engine::Point kSaltStream(0.5f, 0.9f);

}  // namespace

const MixingLook DT_ChargingHandleScene::kDonutMixing = {
    &QBUtilities::scaleLayerToLeftTop, 0.8f, {0.37f, 0.53f}, {0.5f, 0.9f}, 0.73f, 1.8f};

engine::Scene* DT_ChargingHandleScene::scene() { return sceneOf<DT_ChargingHandleScene>(); }

DT_ChargingHandleScene* DT_ChargingHandleScene::create() {
    return engine::createObject<DT_ChargingHandleScene>();
}

engine::Scene* DT_ChargingHandleScene::nextStepScene() { return DT_RollingPinScene::scene(); }

void DT_ChargingHandleScene::onEnter() {
    CK_ChargingHandleScene::onEnter();
    // Each time the scene is entered with a whisk present, the whisk is handled as if it had just
    // been let go.
    if (whisk) didEndMovingSprite(whisk);
}

// --- the milk's hint: a new bubble once the carton has arrived ----------------------

void DT_ChargingHandleScene::readyToPourOutMilkCallFunc(engine::Node* node, void* data) {
    CK_ChargingHandleScene::readyToPourOutMilkCallFunc(node, data);
    // The faded bubble of the flour stays in the layer.
    tipBubble = makeTipBubble(buttonLayer.get(), "tilt_milk", at(0.5f, 0.1f), kTipZ, true);
}

// --- the salt -------------------------------------------------------------------------

void DT_ChargingHandleScene::readyToAddEggOther(engine::Node*, void*) {
    // First arrival: the sugar is done, so the salt takes its turn. readyToAddSaltFlour clears
    // sugarShaker, which is why the next arrival passes this test and goes on to the eggs.
    if (sugarShaker) {
        readyToAddSaltFlour(sugarShaker);
        return;
    }
    if (saltShaker) {
        saltShaker->setAccelerometerEnabled(false);
        saltShaker->stopAllActions();
        saltShaker->removeFromParent();
        saltShaker = nullptr;
    }
    // Set only after the salt is gone; from here the drag handlers accept eggs and
    // startOrResumeShakeOutFlour no longer treats a shake as salt.
    stage = Stage::EggsAndCheese;
    const engine::SelCallFuncND arrived =
        engine::callfuncNDSelector(&DT_ChargingHandleScene::readyToAddEggOtherCallFunc);
    const float row = look.eggRowY * size.height;
    struct Egg {
        KRTouchableSprite** field;
        int tag;
        float startX, restX;
    };
    const Egg eggs[] = {{&firstEgg, kFirstEggTag, 1.2f, 0.2f},
                        {&secondEgg, kSecondEggTag, 1.5f, 0.5f},
                        {&thirdEgg, kThirdEggTag, 1.8f, 0.8f}};
    for (const Egg& egg : eggs) {
        KRTouchableSprite* tool = makeDragTool(ui("cl_jdt.png"), egg.tag, engine::Point(0, row));
        *egg.field = tool;
        if (!tool) continue;
        // The egg's own width is known only once it is made, so it is created at x 0 and then
        // moved past the right edge. Each egg starts one screen width plus its own width from its
        // resting place. With a width of 320, the first goes from 384 plus its width to 64, the
        // third from 576 plus its width to 256.
        tool->setPositionX(egg.startX * size.width + tool->getContentSize().width);
        toolMoveInOrOutToHandel(tool, engine::Point(egg.restX * size.width, row), arrived);
    }
    showTip("move_eggs");
}

void DT_ChargingHandleScene::readyToAddSaltFlour(engine::Node* sugarShakerLeft) {
    if (auto* shaker = dynamic_cast<KRShakeAccelerateSprite*>(sugarShakerLeft)) {
        shaker->setAccelerometerEnabled(false);
        shaker->stopAllActions();
        shaker->removeFromParent();
    }
    sugarShaker = nullptr;
    // The salt counts its shakes from zero in the sugar's counter. Left at the sugar's total, it
    // would already equal shakesNeeded, and the first shake would only switch the shaker off.
    shakesDone = 0;
    saltShaker = KRShakeAccelerateSprite::spriteWithFileName(ui("cl_salt.png"));
    if (!saltShaker) return;
    mainLayer->addChild(saltShaker, 2);
    saltShaker->setPosition(
        engine::Point(size.width + saltShaker->getContentSize().width, 0.77f * size.height));
    saltShaker->setRotation(180);
    saltShaker->setDelegate(this);
    // Shaking and touch stay off while the shaker slides in; readyToShakeSaltFlour arms it on
    // arrival.
    saltShaker->setAccelerometerEnabled(false);
    saltShaker->setTouchEnabled(false);
    toolMoveInOrOutToHandel(saltShaker, at(0.5f, 0.77f),
                            engine::callfuncNDSelector(&DT_ChargingHandleScene::readyToShakeSaltFlour));
}

void DT_ChargingHandleScene::readyToShakeSaltFlour(engine::Node*, void*) {
    // The hint appears only if the shaker could be armed.
    if (armAccelerateTool(saltShaker)) showTip("shake_salt_bottle");
}

void DT_ChargingHandleScene::startOrResumeShakeOutFlour(KRShakeAccelerateSprite* shaker) {
    if (stage != Stage::Sugar || !saltShaker || shaker != saltShaker) {
        CK_ChargingHandleScene::startOrResumeShakeOutFlour(shaker);
        return;
    }
    // Enough salt is in and the shaker is on its way out, so a late shake only switches it off.
    if (shakesDone == shakesNeeded) {
        shaker->setAccelerometerEnabled(false);
        return;
    }
    if (shaker->getChildrenCount() > 0) return;  // the salt stream is running
    hideTip();
    playStepEffect("shake_salt.mp3");
    schedule(engine::scheduleSelector(&DT_ChargingHandleScene::updateStatus), 0.5f);
    shaker->stopAccelerateTipAction();
    shaker->setTouchEnabled(false);
    engine::Sprite* stream = StepPictures::childOf(shaker, ui("cl_salt_1.png"), 0, kSaltStream);
    stream->setAnchorPoint(engine::Point(0.5f, 1));
    // The shaker itself is turned by 180 degrees, so this second half turn brings the stream
    // picture upright on the screen.
    stream->setRotation(180);
    // stopShakeOutSalt runs when the animation ends; it removes the stream, and with it the child
    // that blocks the next shake above.
    stream->runAction(engine::Sequence::create(
        streamAnimation(ui("cl_salt_1.png"), ui("cl_salt_2.png"), 4),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&DT_ChargingHandleScene::stopShakeOutSalt))));
}

void DT_ChargingHandleScene::updateStatus(float dt) {
    // The sugar's repeat is the model's (it ends the count at 2); one more makes the salt's
    // count run 3, 4, 5.
    if (sugarSoundCount < kSugarSoundsEnd) {
        CK_ChargingHandleScene::updateStatus(dt);
        if (sugarSoundCount == kSugarSoundsEnd) ++sugarSoundCount;
        return;
    }
    playStepEffect("shake_salt.mp3");
    // From a count of 3, the first tick plays and makes it 4, the second plays and makes it 5,
    // which ends the repeat. With the sound played at the start of the shake, that is three in
    // all.
    if (++sugarSoundCount == kSaltSoundsEnd)
        unschedule(engine::scheduleSelector(&DT_ChargingHandleScene::updateStatus));
}

void DT_ChargingHandleScene::stopShakeOutSalt(engine::Node* stream) {
    stream->removeFromParent();
    // The salt in the bowl is made by the first shake and reused by later ones.
    if (!saltInBowl) {
        saltInBowl = StepPictures::childOf(mixingBowl, ui("cl_yf.png"), 2, {0.5f, 0.5f});
        saltInBowl->setRotation(30);
    }
    saltInBowl->setOpacity(255);
    // Earlier shakes end here and leave the shaker in place. The last one sends it back off the
    // right edge at its own height, and its arrival there calls readyToAddEggOther a second time.
    if (++shakesDone != shakesNeeded || !saltShaker) return;
    toolMoveInOrOutToHandel(saltShaker,
                            engine::Point(size.width + saltShaker->getContentSize().width,
                                          saltShaker->getPositionY()),
                            engine::callfuncNDSelector(&DT_ChargingHandleScene::readyToAddEggOther));
}

// --- the three eggs -------------------------------------------------------------------

void DT_ChargingHandleScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::EggsAndCheese) return;
    KRTouchableSprite* eggs[] = {firstEgg, secondEgg, thirdEgg};
    bool isEgg = false;
    for (KRTouchableSprite* egg : eggs) isEgg = isEgg || egg == sprite;
    if (!isEgg) return;
    // Until an egg white has landed, only the egg in hand can be moved.
    for (KRTouchableSprite* egg : eggs)
        if (egg != sprite) setTouchIfPresent(egg, false);
}

void DT_ChargingHandleScene::didMoveSprite(KRTouchableSprite* sprite) {
    // The third egg is handled here and everything else goes to the base. Once it is opened,
    // thirdEgg is null, so further moves of the same sprite fail the test below.
    if (sprite->getTag() != kThirdEggTag) {
        CK_ChargingHandleScene::didMoveSprite(sprite);
        return;
    }
    if (stage != Stage::EggsAndCheese || sprite != thirdEgg || !checkToolAndSalverDistance(sprite)) return;
    sprite->setTouchEnabled(false);
    openEggToFlour(sprite);
}

void DT_ChargingHandleScene::openEggToFlour(KRTouchableSprite* egg) {
    // Cleared before the base call because readyToRabbling reads this field to learn whether the
    // third egg is still waiting.
    if (egg == thirdEgg) thirdEgg = nullptr;
    CK_ChargingHandleScene::openEggToFlour(egg);
}

// The place depends on how many whites have landed, not on which egg was opened. If the third egg
// goes first, neither white is there yet and the base chooses; the extra place is used once both
// of its whites are present.
int DT_ChargingHandleScene::eggWhiteLanding(engine::Point& target) const {
    if (mainLayer->getChildByTag(kFirstEggWhiteTag) && mainLayer->getChildByTag(kSecondEggWhiteTag)) {
        target = at(0.45f, 0.5f);
        return kThirdEggWhiteTag;
    }
    return CK_ChargingHandleScene::eggWhiteLanding(target);
}

void DT_ChargingHandleScene::readyToRabbling() {
    // The whisk comes only when the third egg is in as well.
    if (thirdEgg) {
        // Undoes the locking from didStartMovingSprite, so that the remaining eggs can be dragged
        // again.
        setTouchIfPresent(firstEgg, true);
        setTouchIfPresent(secondEgg, true);
        setTouchIfPresent(thirdEgg, true);
        return;
    }
    CK_ChargingHandleScene::readyToRabbling();
}

void DT_ChargingHandleScene::fadeStirredIngredients() {
    turnAndFade(flourInBowl);
    engine::Node* whites[] = {mainLayer->getChildByTag(kFirstEggWhiteTag),
                              mainLayer->getChildByTag(kSecondEggWhiteTag),
                              mainLayer->getChildByTag(kThirdEggWhiteTag)};
    // The flour fades on any call, but the sugar, salt and milk wait until all three whites are in
    // the layer.
    if (!whites[0] || !whites[1] || !whites[2]) return;
    for (engine::Node* white : whites) turnAndFade(dynamic_cast<engine::Sprite*>(white));
    turnAndFade(sugarInBowl);
    turnAndFade(saltInBowl);
    turnAndFade(milkInBowl);
}
