// DT_FryDonutScene: the raw donut into the pot, the cross-fade, the jiggle, the fried donut
// onto the plate, the fry sound until Next.
#include "recipes/donut/DT_FryDonutScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/common/StepPictures.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"

#include <cmath>

namespace {

// Runs the frying step as a small state machine driven by drag reports and action callbacks. init
// places the plate, pot, oil and both donuts; releasing the raw donut over the pot starts one long
// action sequence that cross-fades it into the fried one and finally unlocks touch. From then on
// the release point decides between sliding back into the oil and moving to the plate, which
// brings up Next. The stage member guards each drag report, so it has to change before or together
// with the action it belongs to. The fry sound runs on its own schedule beside all this.
const char* donut(const char* file) { return QBUtilities::getDonutPath(file); }

const DoughLayout kFryingLayout = {nullptr, &QBUtilities::scaleLayerToMiddleBottom,
                                   &QBUtilities::scaleLayerToLeftTop, true};

// The pot is added at z 3 and the oil at z 5, so the fried donut at 4 sits in the pot behind the
// oil picture, while the raw one at 6 stays in front of both.
constexpr int kFriedZ = 4;
constexpr int kRawZ = 6;
constexpr float kRawScale = 0.8f;

float pathLength(engine::Point a, engine::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

engine::Scene* DT_FryDonutScene::scene() { return sceneOf<DT_FryDonutScene>(); }

DT_FryDonutScene* DT_FryDonutScene::create() { return engine::createObject<DT_FryDonutScene>(); }

DT_FryDonutScene::DT_FryDonutScene() : DT_DoughStepScene(kFryingLayout) {}

engine::Scene* DT_FryDonutScene::nextStepScene() { return DT_OrnamentDonutScene::scene(); }

const NextButtonLook& DT_FryDonutScene::nextButtonLook() const {
    static const NextButtonLook look = nextLookAt(1.0f, 0.47f, engine::Point(1, 0.5f));
    return look;
}

bool DT_FryDonutScene::init() {
    if (!DT_DoughStepScene::init()) return false;
    loadCommonCB();
    QBUtilities::addAdvert(cornerLayer.get());

    engine::Sprite* plate = StepPictures::sprite(donut("yg_pz.png"));
    plate->setPosition(platePoint());
    mainLayer->addChild(plate, 1);

    // Despite its name this returns nothing: it creates the raw donut and sets rawDonut, which is
    // why the pointer is tested next.
    getDonutName();
    if (!rawDonut) return false;

    potSprite = StepPictures::sprite(donut("yg_ygt.png"));
    potSprite->setAnchorPoint(engine::Point(0, 0));
    potSprite->setPosition(engine::Point(0, 0));
    mainLayer->addChild(potSprite, 3);

    oilSprite = StepPictures::sprite(donut("yg_yg_1.png"));
    oilSprite->setAnchorPoint(engine::Point(0, 0));
    oilSprite->setPosition(engine::Point(0, 0));
    mainLayer->addChild(oilSprite, 5);
    engine::Animation* bubbling = engine::Animation::create();
    // Three frames of 0.3 s each give a loop of 0.9 s.
    for (const char* frame : {"yg_yg_1.png", "yg_yg_2.png", "yg_yg_3.png"})
        bubbling->addSpriteFrameWithFileName(donut(frame));
    bubbling->setDelayPerUnit(0.3f);
    oilSprite->runAction(engine::RepeatForever::create(engine::Animate::create(bubbling)));

    makeNextButton(false, mainLayer.get());

    // The fried donut waits in the oil, under it, invisible and untouchable.
    const int number = GameSharedService::getGameInstance()->donutMouldIndex + 1;
    // Uses the same index + 1 as the cutting step's pictures, so the fried donut matches the one
    // that was cut: index 0 gives "Donut/yg_ygt_1.png".
    const std::string fried = std::string("Donut/yg_ygt_") + QBUtilities::convertIntToString(number) + ".png";
    friedDonut = makeDragSprite(mainLayer.get(), fried.c_str(), oilPoint(), kFriedZ);
    if (!friedDonut) return false;
    friedDonut->setTouchEnabled(false);
    friedDonut->setOpacity(0);

    // Played once by hand so that the sound starts with the step instead of after the first
    // interval.
    frySoundId = playStepEffect("fry.mp3");
    schedule(engine::scheduleSelector(&DT_FryDonutScene::soundFrySchedule), kFrySoundInterval);

    tipBubble = makeTipBubble(mainLayer.get(), "move_donut_to_oil", at(0.5f, 0.47f), 20, true);
    return true;
}

// On the first entry init has already scheduled the repeat, and the check keeps it from being
// scheduled a second time.
void DT_FryDonutScene::onEnter() {
    DT_DoughStepScene::onEnter();
    const engine::SelSchedule repeat = engine::scheduleSelector(&DT_FryDonutScene::soundFrySchedule);
    if (!isScheduled(repeat)) schedule(repeat, kFrySoundInterval);
}

void DT_FryDonutScene::soundFrySchedule(float) { frySoundId = playStepEffect("fry.mp3"); }

// The position serves as the box's lower left corner only because init gives the pot the anchor
// (0, 0); with another anchor this box, getStoveRect and oilPoint would all be off.
engine::Rect DT_FryDonutScene::getRect() const {
    const engine::Point p = potSprite->getPosition();
    const engine::Size s = potSprite->getContentSize();
    return engine::Rect(p.x, p.y, s.width, s.height);
}

// Leaves a margin of 20 % on each side: a pot of 600 x 400 at the origin gives a box from (120,
// 80) measuring 360 x 240.
engine::Rect DT_FryDonutScene::getStoveRect() const {
    const engine::Point p = potSprite->getPosition();
    const engine::Size s = potSprite->getContentSize();
    return engine::Rect(p.x + 0.2f * s.width, p.y + 0.2f * s.height, 0.6f * s.width, 0.6f * s.height);
}

// Slightly below the pot's centre: a pot of 600 x 400 at the origin gives (300, 184).
engine::Point DT_FryDonutScene::oilPoint() const {
    const engine::Point p = potSprite->getPosition();
    const engine::Size s = potSprite->getContentSize();
    return engine::Point(p.x + 0.5f * s.width, p.y + 0.46f * s.height);
}

// --- the raw donut --------------------------------------------------------------------

void DT_FryDonutScene::getDonutName() {
    // The picture name comes from the cutting step's static getDonutName, which reads the shared
    // mould index, so no donut object has to be passed between the scenes.
    rawDonut = makeDragSprite(mainLayer.get(), DT_MakeDonutShapeScene::getDonutName().c_str(), platePoint(), kRawZ);
    if (rawDonut) rawDonut->setScale(kRawScale);
}

// Only the sprite's position is tested against the boxes, not its outline, so a donut that merely
// overlaps the pot with its edge counts as released outside. Reports that don't fit the current
// stage fall through without effect.
void DT_FryDonutScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    if (sprite == rawDonut && stage == Stage::RawOnPlate) {
        if (getRect().containsPoint(sprite->getPosition())) {
            intoTheOil();
            return;
        }
        // Back on the plate as a fresh donut; the dispatcher keeps this one alive until its
        // report returns.
        sprite->removeFromParent();
        // Cleared before the replacement is made, so that a picture that fails to load leaves null
        // here and not a pointer to the removed sprite.
        rawDonut = nullptr;
        getDonutName();
        return;
    }
    if (sprite != friedDonut || stage != Stage::FriedInOil) return;
    sprite->setTouchEnabled(true);
    // The stage stays FriedInOil on this path, so the donut can be picked up again, even while it
    // is still sliding back; didStartMovingSprite then cancels the slide together with its
    // callback.
    if (getStoveRect().containsPoint(sprite->getPosition())) {
        const engine::Size s = potSprite->getContentSize();
        const engine::Point potCentre = potSprite->getPosition() + engine::Point(0.5f * s.width, 0.5f * s.height);
        sprite->runAction(engine::Sequence::create(
            engine::MoveTo::create(pathLength(sprite->getPosition(), potCentre) / kFriedPointsPerSecond, oilPoint()),
            engine::CallFunc::create(this, engine::callfuncSelector(&DT_FryDonutScene::backToTheOil))));
        return;
    }
    // Set before the slide starts, so that a further drag report can't send the donut back to the
    // oil or start a second slide to the plate.
    stage = Stage::ToPlate;
    // Travel time is distance over speed: 400 points at 200 points per second take 2 s. Next
    // appears only once the donut has arrived.
    sprite->runAction(engine::Sequence::create(
        engine::MoveTo::create(pathLength(sprite->getPosition(), platePoint()) / kFriedPointsPerSecond, platePoint()),
        engine::CallFunc::create(this, engine::callfuncSelector(&DT_FryDonutScene::stopEffect_Fry)),
        engine::CallFunc::create(this, engine::callfuncSelector(&DT_FryDonutScene::showBtn))));
    sprite->setTouchEnabled(false);
    hideTip();
}

// Leaving RawOnPlate first makes later reports of the raw donut harmless. Counted from its arrival
// in the oil, the sequence hides the tip and starts the cross-fade at 0 s, starts the jiggle at 3
// s, and unlocks the fried donut and shows the new tip at 4 s.
void DT_FryDonutScene::intoTheOil() {
    stage = Stage::Frying;
    rawDonut->setTouchEnabled(false);
    auto call = [this](void (DT_FryDonutScene::*step)()) {
        return engine::CallFunc::create(this, engine::callfuncSelector(step));
    };
    rawDonut->runAction(engine::Sequence::create(
        engine::MoveTo::create(pathLength(rawDonut->getPosition(), potSprite->getPosition()) / kRawPointsPerSecond,
                               oilPoint()),
        call(&DT_FryDonutScene::disappearPrompt), call(&DT_FryDonutScene::donutFry_1),
        engine::DelayTime::create(kFrySeconds), call(&DT_FryDonutScene::donutFry_2), engine::DelayTime::create(1.0f),
        call(&DT_FryDonutScene::setTouch), call(&DT_FryDonutScene::showPrompt)));
}

void DT_FryDonutScene::disappearPrompt() { hideTip(); }

// Both fades last kFrySeconds, the same as the delay that follows in intoTheOil, so the jiggle
// begins just as the cross-fade ends. Changing one duration alone would break that.
void DT_FryDonutScene::donutFry_1() {
    friedDonut->runAction(engine::FadeIn::create(kFrySeconds));
    rawDonut->runAction(engine::FadeOut::create(kFrySeconds));
    rawDonut->setTouchEnabled(false);
}

// Swings the donut between 48 % and 52 % of the width, 0.1 s each way: for a width of 1000,
// between x 480 and 520. The height is read once at the start, so call this only when the donut is
// at rest in the oil. It repeats until stopAllActions.
void DT_FryDonutScene::donutFry_2() {
    const float y = friedDonut->getPositionY();
    friedDonut->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(0.1f, engine::Point(0.52f * size.width, y)),
        engine::MoveTo::create(0.1f, engine::Point(0.48f * size.width, y)))));
}

// Stage and touch are switched together: the drag handlers ignore the fried donut in any stage but
// FriedInOil.
void DT_FryDonutScene::setTouch() {
    stage = Stage::FriedInOil;
    friedDonut->setTouchEnabled(true);
}

void DT_FryDonutScene::showPrompt() {
    // The bubble hidden by disappearPrompt is used again with a new text rather than a second one
    // being made.
    if (tipBubble) tipBubble->setText("move_donut_to_plate");
    if (tipBubble) tipBubble->fadeIn();
    friedDonut->setTouchEnabled(true);
}

// --- the fried donut ------------------------------------------------------------------

void DT_FryDonutScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (sprite != friedDonut || stage != Stage::FriedInOil) return;
    mainLayer->reorderChild(sprite, kFriedZ);
    // Ends the endless jiggle, or a slide back to the oil, which would otherwise keep moving the
    // donut against the player's finger.
    sprite->stopAllActions();
    sprite->setTouchEnabled(true);
}

// Runs at the end of the slide back and restarts the jiggle that picking the donut up had stopped.
void DT_FryDonutScene::backToTheOil() {
    mainLayer->reorderChild(friedDonut, kFriedZ);
    donutFry_2();
}

// Stops only the play last started. The repeat stays scheduled, so the sound returns at the next
// tick and goes on until swapToNextScene.
void DT_FryDonutScene::stopEffect_Fry() { engine::SoundEngine::getInstance()->stopEffect(frySoundId); }

void DT_FryDonutScene::showBtn() {
    stage = Stage::Done;
    showNextSceneButton();
}

void DT_FryDonutScene::swapToNextScene(engine::Ref* sender) {
    engine::SoundEngine::getInstance()->stopAllEffects();
    engine::SoundEngine::getInstance()->stopEffect(frySoundId);
    // Unscheduled before the base class changes the scene, so that no later tick can start the
    // sound again after it was stopped.
    unschedule(engine::scheduleSelector(&DT_FryDonutScene::soundFrySchedule));
    DT_DoughStepScene::swapToNextScene(sender);
}
