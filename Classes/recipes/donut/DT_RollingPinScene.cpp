// DT_RollingPinScene: the pin onto the lump, then two timed stages of rolling, then Next.
#include "recipes/donut/DT_RollingPinScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"

namespace {

// Lets the player start rolling by dragging the pin onto the lump of dough, then plays the rest by
// itself. startRolling runs vertical strokes while the lump fades into the sheet, nextAnimation
// runs horizontal strokes while the sheet grows, and showNext cleans up and offers Next. Each
// stage is ended by a callback at the end of the sheet's own action sequence, so that sequence is
// the step's clock. The pin's strokes and the rolling sound repeat endlessly and have to be
// stopped by hand.
const char* donut(const char* file) { return QBUtilities::getDonutPath(file); }

const DoughLayout kRollingLayout = {nullptr, &QBUtilities::scaleLayerToMiddleTop,
                                    &QBUtilities::scaleLayerToRightbottom, false};

}  // namespace

engine::Scene* DT_RollingPinScene::scene() { return sceneOf<DT_RollingPinScene>(); }

DT_RollingPinScene* DT_RollingPinScene::create() { return engine::createObject<DT_RollingPinScene>(); }

DT_RollingPinScene::DT_RollingPinScene() : DT_DoughStepScene(kRollingLayout) {}

engine::Scene* DT_RollingPinScene::nextStepScene() { return DT_MakeDonutShapeScene::scene(); }

const NextButtonLook& DT_RollingPinScene::nextButtonLook() const {
    static const NextButtonLook look = nextLookAt(0.82f, 0.04f, engine::Point(0.5f, 0.5f));
    return look;
}

bool DT_RollingPinScene::init() {
    if (!DT_DoughStepScene::init()) return false;
    WVAD::showAD(true);

    boardSprite = StepPictures::sprite(donut("bg_gj_gj_gj7.png"));
    boardSprite->setPosition(at(0.5f, 0.5f));
    mainLayer->addChild(boardSprite, 1);

    pinSprite = makeDragSprite(mainLayer.get(), donut("bg_gj_gj_gj10.png"), at(0.5f, 0.73f), 4);
    if (!pinSprite) return false;
    pinSprite->setRotation(90);

    // Lump and sheet are children of the board, with the lump in front, so their positions are in
    // the board's space and not in mainLayer's like the pin's.
    doughLump = StepPictures::childOf(boardSprite, donut("bg_gj_gj_gj8.png"), 3, {0.5f, 0.5f});
    doughSheet = StepPictures::childOf(boardSprite, donut("bg_gj_gj_gj9.png"), 2, {0.5f, 0.5f});
    // The sheet starts at the smaller size at which it replaces the lump; nextAnimation later
    // scales it up to 1.
    doughSheet->setScale(0.58f);

    makeNextButton(false, cornerLayer.get(), 1);
    tipBubble = makeTipBubble(cornerLayer.get(), "roll_dough", at(0.5f, 0.1f), kTipZ, true);
    QBUtilities::addAdvert(mainLayer.get());
    return true;
}

// --- the start ------------------------------------------------------------------------

bool DT_RollingPinScene::pinInLump() const {
    if (!pinSprite || !doughLump) return false;
    const engine::Size lump = doughLump->getContentSize();
    const engine::Point centre = doughLump->getPosition();
    // The lump's position is its centre, so half its size is taken off on each axis: a lump of 200
    // x 100 at (300, 200) gives a box from (200, 150).
    const engine::Rect box(centre.x - lump.width / 2, centre.y - lump.height / 2, lump.width, lump.height);
    // The lump's box is in the board's space, the pin in mainLayer's.
    return pointInBox(pinSprite->getPosition(), mainLayer.get(), box, boardSprite);
}

void DT_RollingPinScene::didMoveSprite(KRTouchableSprite* sprite) {
    // The stage check lets startRolling run only once, although the pin goes on reporting moves
    // over the lump.
    if (sprite != pinSprite || stage != Stage::WaitingForPin || !pinInLump()) return;
    startRolling();
}

void DT_RollingPinScene::startRolling() {
    stage = Stage::VerticalStrokes;
    // The first play comes at once and the schedule supplies the later ones. showNext has to undo
    // that schedule.
    rollSoundId = playStepEffect("roll_flour.mp3");
    schedule(engine::scheduleSelector(&DT_RollingPinScene::soundRollSchedule), kRollSoundInterval);

    // The lump's fade-out and the sheet's fade-in last the same kStageSeconds, so one dissolves
    // into the other while the lump makes a full turn.
    doughLump->runAction(engine::Spawn::create(engine::RotateBy::create(kStageSeconds, 360),
                                               engine::FadeOut::create(kStageSeconds)));
    doughSheet->runAction(engine::Sequence::create(
        engine::FadeIn::create(kStageSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&DT_RollingPinScene::nextAnimation))));
    const engine::Point board = boardSprite->getPosition();
    const float half = boardSprite->getContentSize().height / 2;
    // The strokes run between the board's top and bottom edges: a board 400 high centred at y 300
    // gives 500 and 100.
    strokeBetween(board + engine::Point(0, half), board - engine::Point(0, half));
}

void DT_RollingPinScene::soundRollSchedule(float) { rollSoundId = playStepEffect("roll_flour.mp3"); }

// Each leg takes kStrokeSeconds whatever its length, the first one starting from wherever the pin
// is. The strokes never end by themselves, so stop the pin's actions before calling this again.
void DT_RollingPinScene::strokeBetween(engine::Point a, engine::Point b) {
    pinSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kStrokeSeconds, a), engine::MoveTo::create(kStrokeSeconds, b))));
}

// --- the second stage and the end ----------------------------------------------------

void DT_RollingPinScene::nextAnimation() {
    stage = Stage::HorizontalStrokes;
    // Without this the vertical strokes would go on and pull the pin against the horizontal ones
    // started below.
    pinSprite->stopAllActions();
    // Undoes the quarter turn from init, so that the pin lies across its new direction of travel.
    pinSprite->setRotation(0);
    const engine::Point board = boardSprite->getPosition();
    pinSprite->setPosition(board);
    // The sheet turns once while growing from 0.58 to full size. showNext follows in the same
    // sequence, so it can't run before the growth is complete.
    doughSheet->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateBy::create(kStageSeconds, 360), engine::ScaleTo::create(kStageSeconds, 1.0f)),
        engine::CallFunc::create(this, engine::callfuncSelector(&DT_RollingPinScene::showNext))));
    const float half = boardSprite->getContentSize().width / 2;
    strokeBetween(board + engine::Point(half, 0), board - engine::Point(half, 0));
}

void DT_RollingPinScene::showNext() {
    stage = Stage::Done;
    engine::SoundEngine::getInstance()->stopAllEffects();
    engine::SoundEngine::getInstance()->stopEffect(rollSoundId);
    // Stopping the sounds ends only what is playing now; without this the next tick would start
    // the rolling sound again.
    unschedule(engine::scheduleSelector(&DT_RollingPinScene::soundRollSchedule));
    showNextSceneButton();
    pinSprite->setVisible(false);
    // Hiding the pin doesn't stop its endless strokes, so they are ended here as well.
    pinSprite->stopAllActions();
    hideTip();
}
