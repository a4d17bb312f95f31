// Choc_MakeMixtureScene: powders through the sieve, egg and butter, three tools, stirring.
#include "recipes/chocolate/Choc_MakeMixtureScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/chocolate/Choc_PourChocolateMixtureScene.h"
#include "recipes/common/StepPictures.h"

#include <algorithm>

namespace {

// Runs the mixing of the chocolate batter as one chain of stages: flour and cocoa pour through the
// sieve, egg and butter are dragged in, sugar, vanilla and water follow in the player's own order,
// and the stick stirs until Next shows. The stage field decides which sprite reports count, and
// the callback closing an animation usually starts the next stage. Each ingredient in the bowl is
// a separate sprite in the main layer. Pouring the water cross-fades them into one raw mixture,
// which stirring then fades into the finished one.
const char* ui(const char* file) { return ChocolateLine::uicommon(file); }
const char* choc(const char* file) { return ChocolateLine::chocolate(file); }

constexpr StepSkeleton kSkeleton{
    "Uicommon/bj_bj_1.jpg",
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
    &QBUtilities::scaleLayerToMiddleTop, StepAd::Inmobi, true, &ChocolateLine::kNext};

// Places are worked out on a 320 by 480 base: the bags stop at x 224, and egg and butter rest at y
// 336.
constexpr float kBagTargetX = 0.7f * 320;
constexpr float kEggAndButterY = 0.7f * 480;
// Egg and butter rest at x 96 and 224, which is 128 apart. touchToAddEggAndButter starts them with
// the same gap, so they slide in side by side.
constexpr float kEggHomeX = 0.3f * 320;
constexpr float kButterHomeX = 0.7f * 320;
constexpr float kButterRestScale = 0.8f;
// The contents of the bowl lie at z 2 to 6 and the sieve at 8. Waiting materials come above those,
// then the tool at work, then the tip, so a tool is not hidden by what it fills.
constexpr int kMaterialZ = 10;
constexpr int kWorkingToolZ = 12;
constexpr int kBatterTipZ = 16;

}  // namespace

engine::Scene* Choc_MakeMixtureScene::scene() { return sceneOf<Choc_MakeMixtureScene>(); }

Choc_MakeMixtureScene* Choc_MakeMixtureScene::create() {
    return engine::createObject<Choc_MakeMixtureScene>();
}

const StepSkeleton& Choc_MakeMixtureScene::skeleton() const { return kSkeleton; }

engine::Scene* Choc_MakeMixtureScene::nextStepScene() { return Choc_PourChocolateMixtureScene::scene(); }

bool Choc_MakeMixtureScene::init() {
    // The base goes first, since mainLayer is used right below.
    if (!LineStepScene::init()) return false;
    winSize = engine::Director::getInstance()->getWinSize();
    // Piles, tools, tips and the distance tests are placed from this point and from bowlSize, so
    // both must be set before readyToPourPowder starts the chain.
    bowlCentre = at(0.5f, 0.3f);

    mixingBowl = StepPictures::sprite(ui("cl_wan.png"));
    mixingBowl->setPosition(bowlCentre);
    mainLayer->addChild(mixingBowl, 1);
    bowlSize = mixingBowl->getContentSize();

    sieveSprite = StepPictures::sprite(ui("cl_sz.png"));
    sieveSprite->setPosition(bowlCentre);
    // At z 8 the sieve covers the piles in the bowl, which lie at 3 and 4 while it is there, and
    // stays under the bags at 10.
    mainLayer->addChild(sieveSprite, 8);
    sieveFlour = StepPictures::childOf(sieveSprite, ui("cl_mf.png"), 0, {0.5f, 0.5f});
    sieveCocoa = StepPictures::childOf(sieveSprite, choc("cl_kkf.png"), 0, {0.5f, 0.5f});
    // Both powders start with no size and no opacity, so the sieve looks empty until pourPowder
    // grows one of them.
    for (engine::Sprite* powder : {sieveFlour, sieveCocoa}) {
        powder->setScale(0);
        powder->setOpacity(0);
    }
    stirTipShown = true;
    stirSoundArmed = true;

    // This starts the chain. The later stages follow from animation callbacks and the player's
    // actions.
    readyToPourPowder();
    return true;
}

// --- flour and cocoa ------------------------------------------------------------------

KRPourOutAccelerateSprite* Choc_MakeMixtureScene::makeBag(const char* picture, const char* streamPicture,
                                                          engine::Sprite*& stream,
                                                          engine::SelCallFuncN arrived) {
    // `stream` is an out parameter: it is set only when the bag could be made, and it belongs to
    // the bag as its child.
    KRPourOutAccelerateSprite* bag = KRPourOutAccelerateSprite::spriteWithFileName(picture);
    if (!bag) return nullptr;
    const engine::Size bagSize = bag->getContentSize();
    const float y = bowlCentre.y + 0.6f * bowlSize.height;
    // The bag starts a whole bag width past the right edge, out of sight, at the height it will
    // pour from.
    bag->setPosition(winSize.width + bagSize.width, y);
    bag->setDelegate(this);
    bag->setPourOutAngleRange(0, -90, 0);
    // The bag must not report a pour while it is still sliding in. The `arrived` callback arms it.
    bag->setTouchEnabled(false);
    bag->setAccelerometerEnabled(false);
    mainLayer->addChild(bag, kMaterialZ);

    stream = StepPictures::childOf(bag, streamPicture, -1, {0.2f, 1.0f});
    stream->setAnchorPoint(engine::Point(0, 0.9f));
    // The stream is turned by 90 to cancel the bag's tilt: with the bag at -90 the sum is 0 and
    // the powder falls straight down. The vanilla and water streams use the same trick with 130
    // and 90.
    stream->setRotation(90);
    stream->setVisible(false);

    materialMoveinOrMoveout(bag, engine::Point(kBagTargetX, y), arrived);
    return bag;
}

engine::Sprite* Choc_MakeMixtureScene::makePile(const char* picture, int z) {
    engine::Sprite* pile = StepPictures::sprite(picture);
    pile->setPosition(bowlCentre);
    // A pile is placed at once but unseen; whoever pours the ingredient fades it in later.
    pile->setOpacity(0);
    mainLayer->addChild(pile, z);
    return pile;
}

void Choc_MakeMixtureScene::readyToPourPowder() {
    stage = Stage::FlourArriving;
    flourPile = makePile(ui("cl_mf.png"), 3);
    flourBag = makeBag(ui("cl_cl.png"), ui("cl_cl_1.png"), flourStream,
                       engine::callfuncNSelector(&Choc_MakeMixtureScene::readyToPourPowderCallfun));
}

void Choc_MakeMixtureScene::readyToPourPowderCallfun(engine::Node*) {
    // The callback counts only in the stage that asked for it, so a late or repeated one cannot
    // arm the bag again.
    if (stage != Stage::FlourArriving) return;
    stage = Stage::FlourWaiting;
    armAccelerateTool(flourBag);
    // The one tip bubble is made here. Later stages move it with moveTipTo and change its text
    // through showTip.
    tipBubble = makeTipBubble(mainLayer.get(), "tilt_milk",
                              bowlCentre + engine::Point(0, 0.1f * bowlSize.height), kBatterTipZ, true);
}

void Choc_MakeMixtureScene::pourPowder(KRPourOutAccelerateSprite* bag, const char* firstFrame,
                                       const char* secondFrame, engine::Sprite* pile,
                                       engine::Sprite* inSieve, float scaleHigh, float scaleLow,
                                       engine::SelCallFuncN stopped) {
    // The caller has already moved the stage on to a running one. A second report from the same
    // bag therefore falls through to the early return in startPourOut and cannot start a second
    // pour.
    hideTip();
    disarmAccelerateTool(bag);
    engine::Sprite* stream = bag == flourBag ? flourStream : cocoaStream;
    stream->setVisible(true);
    // The end of the stream's frames ends the pour. `stopped` receives the stream itself as its
    // node, which is why the stop methods can remove their argument.
    stream->runAction(engine::Sequence::create(
        streamAnimation(firstFrame, secondFrame, 3, kStreamFrameSeconds),
        engine::CallFuncN::create(this, stopped)));
    startRepeating(powderSound);

    const float shake = 0.02f * sieveSprite->getContentSize().width;
    // Eleven swings of 0.2 s and a last 0.1 s move take 2.3 s. That last move brings the sieve
    // back exactly to the bowl's centre, so the cocoa pour starts from the same place as the flour
    // pour.
    sieveSprite->runAction(engine::Sequence::create(
        engine::Repeat::create(
            engine::Sequence::create(engine::MoveTo::create(0.1f, bowlCentre + engine::Point(shake, 0)),
                                     engine::MoveTo::create(0.1f, bowlCentre - engine::Point(shake, 0))),
            11),
        engine::MoveTo::create(0.1f, bowlCentre)));
    pile->runAction(engine::FadeIn::create(2.0f));
    // The powder in the sieve pulses between the two scales for 3 × 0.6 = 1.8 s and then shrinks
    // away in 0.4 s. It is gone after 2.2 s, shortly after the pile below has become fully visible
    // at 2.0 s.
    inSieve->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.6f),
                              engine::Repeat::create(
                                  engine::Sequence::create(engine::ScaleTo::create(0.3f, scaleHigh),
                                                           engine::ScaleTo::create(0.3f, scaleLow)),
                                  3)),
        engine::Spawn::create(engine::FadeOut::create(0.4f), engine::ScaleTo::create(0.4f, 0))));
}

void Choc_MakeMixtureScene::sendToolAway(engine::Node* tool, float turnSeconds, float turn, float delay,
                                         engine::SelCallFuncN done) {
    // The tool turns back, waits, and leaves to the right at its own height until it is a full
    // width past the edge. `done` gets the tool as its node and runs only when it is out of sight,
    // so removing it there is not noticed.
    tool->runAction(engine::Sequence::create(
        engine::RotateBy::create(turnSeconds, turn), engine::DelayTime::create(delay),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(winSize.width + tool->getContentSize().width, tool->getPositionY())),
        engine::CallFuncN::create(this, done)));
}

void Choc_MakeMixtureScene::stopPourPowder(engine::Node* stream) {
    stopRepeating(powderSound);
    stream->removeFromParent();
    // The stream has just been removed, so its field is cleared with it. The bag itself stays
    // until it has left the screen.
    flourStream = nullptr;
    // Turning by +90 undoes the bag's full tilt of -90, so it leaves upright.
    sendToolAway(flourBag, 0.5f, 90, 0, engine::callfuncNSelector(&Choc_MakeMixtureScene::readyToPourCocoaPowder));
}

void Choc_MakeMixtureScene::readyToPourCocoaPowder(engine::Node*) {
    // The cocoa repeats the flour's steps with its own pile, bag and stage. Its pile goes to z 4,
    // over the flour at z 3.
    stage = Stage::CocoaArriving;
    if (flourBag) flourBag->removeFromParent();
    flourBag = nullptr;
    cocoaPile = makePile(choc("cl_kkf.png"), 4);
    cocoaBag = makeBag(choc("cl_kk.png"), choc("cl_kk_1.png"), cocoaStream,
                       engine::callfuncNSelector(&Choc_MakeMixtureScene::readyToPourCocoaPowderCallfun));
}

void Choc_MakeMixtureScene::readyToPourCocoaPowderCallfun(engine::Node*) {
    if (stage != Stage::CocoaArriving) return;
    stage = Stage::CocoaWaiting;
    // The bubble made for the flour is reused, so only its text is set.
    showTip("tilt_milk");
    armAccelerateTool(cocoaBag);
}

void Choc_MakeMixtureScene::stopPourCocoaPower(engine::Node* stream) {
    stopRepeating(powderSound);
    stream->removeFromParent();
    cocoaStream = nullptr;
    sendToolAway(cocoaBag, 0.5f, 90, 0, engine::callfuncNSelector(&Choc_MakeMixtureScene::moveOutCheese));
}

void Choc_MakeMixtureScene::moveOutCheese(engine::Node*) {
    // What leaves here is the sieve. Both powders have been poured by now, so their sprites and
    // the last bag go first, and the fields are cleared along with them.
    stage = Stage::SieveLeaving;
    sieveFlour->removeFromParent();
    sieveCocoa->removeFromParent();
    sieveFlour = sieveCocoa = nullptr;
    cocoaBag->removeFromParent();
    cocoaBag = nullptr;
    // The sieve is removed by the callback that ends this sequence, not here, because it still has
    // to slide out.
    sieveSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(winSize.width + sieveSprite->getContentSize().width,
                                             sieveSprite->getPositionY())),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create(this, engine::callfuncSelector(&Choc_MakeMixtureScene::touchToAddEggAndButter))));
}

// --- egg and butter -------------------------------------------------------------------

KRTouchableSprite* Choc_MakeMixtureScene::makeDraggable(const char* picture, engine::Point place, float scale) {
    KRTouchableSprite* sprite = KRTouchableSprite::spriteWithFileName(picture);
    if (!sprite) return nullptr;
    // Touch stays off until the caller allows it, so a sprite cannot be grabbed while it slides
    // in.
    sprite->setTouchEnabled(false);
    sprite->setDelegate(this);
    sprite->setPosition(place);
    sprite->setScale(scale);
    mainLayer->addChild(sprite, kMaterialZ);
    return sprite;
}

void Choc_MakeMixtureScene::touchToAddEggAndButter() {
    stage = Stage::EggAndButterArriving;
    sieveSprite->removeFromParent();
    sieveSprite = nullptr;
    // Both start off to the right with a gap of 0.4f * 320 = 128, the same as between their
    // resting places. They therefore cover equal distances in the same 0.4 s.
    eggSprite = makeDraggable(ui("cl_jdt.png"), engine::Point(winSize.width, kEggAndButterY), 1);
    butterSprite = makeDraggable(ui("cl_mf_2.png"), engine::Point(winSize.width + 0.4f * 320, kEggAndButterY),
                                 kButterRestScale);
    touchToAddEggAndButterCallfun();
}

void Choc_MakeMixtureScene::touchToAddEggAndButterCallfun() {
    if (!eggSprite || !butterSprite) return;
    eggSprite->runAction(engine::MoveTo::create(0.4f, engine::Point(kEggHomeX, kEggAndButterY)));
    // Only the butter carries the callback. The egg's move takes equally long, so one report
    // stands for both.
    butterSprite->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.4f, engine::Point(kButterHomeX, kEggAndButterY)),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_MakeMixtureScene::makeEggAndButterTouch))));
}

void Choc_MakeMixtureScene::makeEggAndButterTouch(engine::Node*) {
    if (stage != Stage::EggAndButterArriving) return;
    stage = Stage::EggAndButter;
    // Both can be dragged from here on, in either order; putInBowl waits for the two of them.
    eggSprite->setTouchEnabled(true);
    butterSprite->setTouchEnabled(true);
    moveTipTo(bowlCentre + engine::Point(0, 0.3f * bowlSize.height));
    showTip("move_eggs_and_butter");
}

KRTouchableSprite* Choc_MakeMixtureScene::homeEgg() {
    // A new egg replaces one dropped outside the bowl, which also brings back the closed picture.
    // It appears at its resting place, so it can be touched at once.
    KRTouchableSprite* egg = makeDraggable(ui("cl_jdt.png"), engine::Point(kEggHomeX, kEggAndButterY), 1);
    if (egg) egg->setTouchEnabled(true);
    return egg;
}

KRTouchableSprite* Choc_MakeMixtureScene::homeButter() {
    // The new butter starts at the resting scale, so the enlargement shown over the bowl does not
    // stick.
    KRTouchableSprite* butter =
        makeDraggable(ui("cl_mf_2.png"), engine::Point(kButterHomeX, kEggAndButterY), kButterRestScale);
    if (butter) butter->setTouchEnabled(true);
    return butter;
}

bool Choc_MakeMixtureScene::nearBowl(const engine::Node* node, float radius) const {
    // Both points are in mainLayer's coordinates. The distance is measured from the sprite's
    // anchor and must be strictly less than the radius: with a bowl 200 wide and half its width as
    // radius, 99 counts and 100 does not.
    return (node->getPosition() - bowlCentre).length() < radius;
}

void Choc_MakeMixtureScene::putInBowl(KRTouchableSprite* dragged) {
    // Which sprite it is and where it was dropped are worked out before it leaves its parent,
    // since the sprite may not outlive the removal.
    const bool isEgg = dragged == eggSprite;
    const bool over = nearBowl(dragged, 0.5f * bowlSize.width);
    dragged->removeFromParent();
    if (!over) {
        if (isEgg)
            eggSprite = homeEgg();
        else
            butterSprite = homeButter();
        // Nothing has been added, so the flags and the tip stay as they are and the player can try
        // again.
        return;
    }
    engine::Sprite* content = StepPictures::sprite(ui(isEgg ? "cl_mf_3.png" : "cl_mf_2.png"));
    content->setPosition(bowlCentre);
    // The contents are tagged because no field holds them; the water pour finds them by tag to
    // fade them out.
    mainLayer->addChild(content, 5, isEgg ? kEggInBowlTag : kButterInBowlTag);
    (isEgg ? eggSprite : butterSprite) = nullptr;
    (isEgg ? eggAdded : butterAdded) = true;
    // The tip goes before the next one comes: fading it after the tools' tip has been
    // asked for would hide that one at once.
    hideTip();
    // Whichever of the two comes second starts the next stage.
    if (eggAdded && butterAdded) readyToAddThreeTools();
}

// --- the three tools ------------------------------------------------------------------

void Choc_MakeMixtureScene::readyToAddThreeTools() {
    // The stage changes before the tools exist, so nothing can be picked until
    // readyToAddThreeToolsCallfun has opened ToolsWaiting.
    stage = Stage::ToolsArriving;
    moveTipTo(bowlCentre + engine::Point(0, 0.1f * bowlSize.height));
    showTip("three_material");

    struct Tool {
        // A reference to the member pointer, so the loop below fills sugarTool, vanillaTool and
        // waterTool themselves even though the table is const.
        KRTouchableSprite*& field;
        const char* picture;
        float x;
        float scale;
    };
    const Tool tools[] = {{sugarTool, ui("cl_bt.png"), 0.2f, 0.8f},
                          {vanillaTool, ui("zzyl_xcj.png"), 0.5f, 0.8f},
                          {waterTool, choc("cl_sh.png"), 0.8f, 0.6f}};
    for (const Tool& tool : tools) {
        // The tool is made at a dummy place first, because its height is needed to work out y.
        tool.field = makeDraggable(tool.picture, engine::Point(), tool.scale);
        if (!tool.field) continue;
        const float y = bowlCentre.y + 0.5f * bowlSize.height + 0.4f * tool.field->getContentSize().height;
        // Each tool starts exactly one screen width to the right of where it will stop. With a
        // width of 320, they go from 384, 480 and 576 to 64, 160 and 256, keeping their spacing.
        tool.field->setPosition(winSize.width + tool.x * 320, y);
    }
    // The raw mixture is prepared unseen at z 2, below the single ingredients, and appears when
    // the water is poured.
    rawMixture = makePile(choc("cl_mf_7.png"), 2);
    moveToScreen();
}

void Choc_MakeMixtureScene::moveToScreen() {
    if (!sugarTool || !vanillaTool || !waterTool) return;
    sugarTool->runAction(engine::MoveTo::create(kMaterialMoveSeconds, engine::Point(64, sugarTool->getPositionY())));
    vanillaTool->runAction(
        engine::MoveTo::create(kMaterialMoveSeconds, engine::Point(160, vanillaTool->getPositionY())));
    // All three moves take the same time, so the water's callback alone reports that the row has
    // arrived.
    waterTool->runAction(engine::Sequence::create(
        engine::MoveTo::create(kMaterialMoveSeconds, engine::Point(256, waterTool->getPositionY())),
        engine::CallFuncN::create(this,
                                  engine::callfuncNSelector(&Choc_MakeMixtureScene::readyToAddThreeToolsCallfun))));
}

void Choc_MakeMixtureScene::readyToAddThreeToolsCallfun(engine::Node*) {
    if (stage != Stage::ToolsArriving) return;
    stage = Stage::ToolsWaiting;
    setWaitingToolsTouch(true);
}

void Choc_MakeMixtureScene::setWaitingToolsTouch(bool enabled) {
    // A tool already taken has a null field and is skipped, so the same call serves however many
    // are left.
    for (KRTouchableSprite* tool : {sugarTool, vanillaTool, waterTool})
        if (tool) tool->setTouchEnabled(enabled);
}

void Choc_MakeMixtureScene::takeTool(KRTouchableSprite* tool) {
    // One tool at a time: the stage and the touch switch keep the others out until toolHasLeft.
    // toolWorking is cleared so that this tool's first pour or shake report is accepted.
    stage = Stage::ToolInUse;
    toolWorking = false;
    setWaitingToolsTouch(false);
    const float y = bowlCentre.y + 0.5f * bowlSize.height;
    if (tool == sugarTool) {
        showTip("shake_sugar_bottle");
        // The null field marks the sugar as used, and toolHasLeft counts on that. The draggable
        // sprite itself is removed at the end of the method.
        sugarTool = nullptr;
        sugarShaker = KRShakeAccelerateSprite::spriteWithFileName(ui("cl_bt.png"));
        if (sugarShaker) {
            // The bottle hangs upside down over the bowl, and its stream is later turned by
            // another 180 so that the sugar falls upright.
            sugarShaker->setRotation(180);
            sugarShaker->setPosition(160, y + 0.3f * sugarShaker->getContentSize().height);
            sugarShaker->setDelegate(this);
            mainLayer->addChild(sugarShaker, kWorkingToolZ);
            armAccelerateTool(sugarShaker);
        }
    } else if (tool == vanillaTool) {
        showTip("tilt_milk");
        vanillaTool = nullptr;
        vanillaBottle = KRPourOutAccelerateSprite::spriteWithFileName(ui("zzyl_xcj.png"));
        if (vanillaBottle) {
            vanillaBottle->setPosition(160, y);
            // The vanilla tips further than the bags do, to -130, so its stream is turned by 130
            // and stopPourVanillaExtract turns the bottle back by the same amount.
            vanillaBottle->setPourOutAngleRange(0, -130, 0);
            vanillaBottle->setDelegate(this);
            mainLayer->addChild(vanillaBottle, kWorkingToolZ);
            vanillaStream = StepPictures::childOf(vanillaBottle, ui("zzyl_xcj_1.png"), -1, {0.5f, 1.0f});
            vanillaStream->setAnchorPoint(engine::Point(0.55f, 0.8f));
            vanillaStream->setRotation(130);
            vanillaStream->setVisible(false);
            armAccelerateTool(vanillaBottle);
        }
    } else {
        showTip("tilt_milk");
        waterTool = nullptr;
        waterJug = KRPourOutAccelerateSprite::spriteWithFileName(choc("cl_sh.png"));
        if (waterJug) {
            waterJug->setPosition(160, y);
            waterJug->setPourOutAngleRange(0, -90, 0);
            waterJug->setDelegate(this);
            mainLayer->addChild(waterJug, kWorkingToolZ);
            // The water stream lies in front of the jug at z 1, unlike the powder and vanilla
            // streams, which lie behind their tools at -1.
            waterStream = StepPictures::childOf(waterJug, choc("cl_sh_1.png"), 1, {0.1f, 0.78f});
            waterStream->setAnchorPoint(engine::Point(0.8f, 0.93f));
            waterStream->setRotation(90);
            waterStream->setVisible(false);
            armAccelerateTool(waterJug);
        }
    }
    // Last: the touched tool's own start report is under way (its sprite checks for a parent).
    tool->removeFromParent();
}

void Choc_MakeMixtureScene::startOrResumeShakeOutFlour(KRShakeAccelerateSprite* shaker) {
    // Shaking can be reported many times. toolWorking lets only the first report through, so one
    // stream and one pile are made.
    if (stage != Stage::ToolInUse || shaker != sugarShaker || toolWorking) return;
    toolWorking = true;
    startRepeating(sugarSound);
    hideTip();
    disarmAccelerateTool(sugarShaker);
    sugarStream = StepPictures::childOf(sugarShaker, ui("cl_bt_1.png"), 1, {0.46f, 1.0f});
    sugarStream->setAnchorPoint(engine::Point(0.5f, 0.9f));
    sugarStream->setRotation(180);
    // The sugar's length is set by its stream: three rounds of frames and a pause of 0.5 s, after
    // which stopShakeSugar clears up.
    sugarStream->runAction(engine::Sequence::create(
        streamAnimation(ui("cl_bt_1.png"), ui("cl_bt_2.png"), 3), engine::DelayTime::create(0.5f),
        engine::CallFunc::create(this, engine::callfuncSelector(&Choc_MakeMixtureScene::stopShakeSugar))));
    sugarPile = makePile(ui("cl_mf_4.png"), 6);
    // Once the water is in, the sugar dissolves unseen: its pile is still made but stays at
    // opacity 0, as it would otherwise lie on top of the mixture.
    if (!waterPoured) sugarPile->runAction(engine::FadeIn::create(1.2f));
}

void Choc_MakeMixtureScene::stopShakeSugar() {
    stopRepeating(sugarSound);
    sugarStream->removeFromParent();
    sugarStream = nullptr;
    // The bottle was placed at 180, so turning by -180 sets it upright before it leaves.
    sendToolAway(sugarShaker, 1.0f, -180, 0.1f, engine::callfuncNSelector(&Choc_MakeMixtureScene::stopShakeSugarCallfun));
}

void Choc_MakeMixtureScene::stopShakeSugarCallfun(engine::Node* shaker) {
    shaker->removeFromParent();
    // The field is cleared as soon as the bottle is gone; ccTouchesBegan and makeMaterialTouch
    // test it before they use the bottle.
    sugarShaker = nullptr;
    toolHasLeft();
}

void Choc_MakeMixtureScene::readyToPourWaterCallfun(engine::Node*) {
    setWaitingToolsTouch(true);
}

void Choc_MakeMixtureScene::readyToPourvanillaExtractCallfun(engine::Node*) {
    setWaitingToolsTouch(true);
}

void Choc_MakeMixtureScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (stage != Stage::ToolInUse || !sugarShaker || touches.empty()) return;
    // The touch is brought into mainLayer's coordinates, which are those of the shaker's bounding
    // box, so the scaling of the layer does not shift the hit area.
    const engine::Point at = mainLayer->convertToNodeSpace(touches.front()->getLocation());
    if (!sugarShaker->boundingBox().containsPoint(at)) return;
    // Touches on the layer are switched off before the turn, so a second tap cannot stack another
    // turn on top of it.
    setTouchEnabled(false);
    sugarShaker->runAction(engine::Sequence::create(
        engine::RotateBy::create(1.0f, -180), engine::DelayTime::create(0.1f),
        engine::CallFunc::create(this, engine::callfuncSelector(&Choc_MakeMixtureScene::makeMaterialTouch))));
}

void Choc_MakeMixtureScene::makeMaterialTouch() {
    // The shaker may have gone with its work done while it was turning.
    if (!sugarShaker) return;
    sugarShaker->startAccelerateTipAction();
    sugarShaker->setTouchEnabled(true);
    if (tipBubble) tipBubble->setText("shake_sugar_bottle");
}

void Choc_MakeMixtureScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    // Flour and cocoa have stages of their own, so each bag is accepted only while it is waiting.
    // The stage moves on before the pour begins, which makes a repeated report harmless.
    if (sprite == flourBag && stage == Stage::FlourWaiting) {
        stage = Stage::FlourRunning;
        pourPowder(flourBag, ui("cl_cl_1.png"), ui("cl_cl_2.png"), flourPile, sieveFlour, 0.4f, 0.35f,
                   engine::callfuncNSelector(&Choc_MakeMixtureScene::stopPourPowder));
    } else if (sprite == cocoaBag && stage == Stage::CocoaWaiting) {
        stage = Stage::CocoaRunning;
        pourPowder(cocoaBag, choc("cl_kk_1.png"), choc("cl_kk_2.png"), cocoaPile, sieveCocoa, 0.5f, 0.45f,
                   engine::callfuncNSelector(&Choc_MakeMixtureScene::stopPourCocoaPower));
    } else if (stage != Stage::ToolInUse || toolWorking) {
        // A second report of a tool that has already started (a touch during its turn).
        return;
    } else if (sprite == vanillaBottle) {
        // The vanilla leaves no pile in the bowl: only its stream plays, and then the bottle goes.
        toolWorking = true;
        hideTip();
        disarmAccelerateTool(vanillaBottle);
        vanillaStream->setVisible(true);
        vanillaStream->runAction(engine::Sequence::create(
            streamAnimation(ui("zzyl_xcj_1.png"), ui("zzyl_xcj_2.png"), 3, kStreamFrameSeconds),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_MakeMixtureScene::stopPourVanillaExtract))));
    } else if (sprite == waterJug) {
        toolWorking = true;
        hideTip();
        disarmAccelerateTool(waterJug);
        // This is remembered for the sugar, which must not show a pile if it comes after the
        // water.
        waterPoured = true;
        startRepeating(waterSound);
        waterStream->setVisible(true);
        waterStream->runAction(engine::Sequence::create(
            streamAnimation(choc("cl_sh_1.png"), choc("cl_sh_2.png"), 3, kStreamFrameSeconds),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_MakeMixtureScene::stopPourWater))));
        // The raw mixture fades in over the same 1.8 s in which the single ingredients fade out,
        // so the bowl does not look empty in between.
        rawMixture->runAction(engine::FadeIn::create(1.8f));
        // The sugar pile is missing when the water is used before the sugar, hence the null test
        // in the loop.
        for (engine::Node* dissolved : {static_cast<engine::Node*>(flourPile), static_cast<engine::Node*>(cocoaPile),
                                        mainLayer->getChildByTag(kEggInBowlTag),
                                        mainLayer->getChildByTag(kButterInBowlTag),
                                        static_cast<engine::Node*>(sugarPile)})
            if (dissolved) dissolved->runAction(engine::FadeOut::create(1.8f));
    }
}

void Choc_MakeMixtureScene::stopPourVanillaExtract(engine::Node* stream) {
    stream->removeFromParent();
    vanillaStream = nullptr;
    // The bottle is turned back by the 130 it was tipped, and the next tool is offered only after
    // it has left.
    sendToolAway(vanillaBottle, 0.5f, 130, 0,
                 engine::callfuncNSelector(&Choc_MakeMixtureScene::stopPourVanillaExtractCallfun));
}

void Choc_MakeMixtureScene::stopPourVanillaExtractCallfun(engine::Node* bottle) {
    bottle->removeFromParent();
    vanillaBottle = nullptr;
    toolHasLeft();
}

void Choc_MakeMixtureScene::stopPourWater(engine::Node* stream) {
    stopRepeating(waterSound);
    stream->removeFromParent();
    waterStream = nullptr;
    sendToolAway(waterJug, 0.5f, 90, 0, engine::callfuncNSelector(&Choc_MakeMixtureScene::stopPourWaterCallfun));
}

void Choc_MakeMixtureScene::stopPourWaterCallfun(engine::Node* jug) {
    jug->removeFromParent();
    waterJug = nullptr;
    toolHasLeft();
}

void Choc_MakeMixtureScene::toolHasLeft() {
    if (stage != Stage::ToolInUse) return;
    // The three fields are cleared one by one as takeTool picks them, so all null means the last
    // tool has finished. Otherwise the remaining ones become touchable again: after sugar and
    // water, only the vanilla is left to take.
    if (!sugarTool && !vanillaTool && !waterTool) {
        readyToStriMixture();
        return;
    }
    stage = Stage::ToolsWaiting;
    setWaitingToolsTouch(true);
}

// --- stirring -------------------------------------------------------------------------

void Choc_MakeMixtureScene::readyToStriMixture() {
    // The finished mixture is a child of the bowl, so it is drawn below the raw one at z 2 and
    // comes through as that one fades.
    stage = Stage::StickArriving;
    const float y = bowlCentre.y + 0.5f * bowlSize.height;
    stirStick = makeDraggable(ui("cl_jb.png"), engine::Point(), 0.8f);
    stirredMixture = StepPictures::childOf(mixingBowl, choc("cl_mf_8.png"), 1, {0.5f, 0.5f});
    stirredMixture->setOpacity(0);
    if (!stirStick) return;
    // The anchor near the lower left corner becomes the point that nearBowl measures, so it is
    // this end of the stick that has to be in the bowl and not its middle.
    stirStick->setAnchorPoint(engine::Point(0.2f, 0.2f));
    stirStick->setPosition(winSize.width + stirStick->getContentSize().width, y);
    stirStick->runAction(engine::Sequence::create(
        engine::MoveTo::create(kMaterialMoveSeconds, engine::Point(160, y)),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_MakeMixtureScene::readyToStirMixtureCallfun))));
}

void Choc_MakeMixtureScene::readyToStirMixtureCallfun(engine::Node*) {
    if (stage != Stage::StickArriving) return;
    stage = Stage::Stirring;
    // Dragging starts only now that the stick has arrived; each move report then goes through
    // didMoveSprite.
    stirStick->setTouchEnabled(true);
    moveTipTo(bowlCentre + engine::Point(0, 0.3f * bowlSize.height));
    showTip("move_stir_stick");
}

void Choc_MakeMixtureScene::stirOnce() {
    stirStick->setScale(1);
    // Each move inside the bowl takes 2 from the raw mixture and gives 2 to the finished one. From
    // 255 it takes 126 moves to come down to 3, with the finished one at 252, and the next move
    // shows Next. Stopping at 3 also keeps the subtraction from wrapping below zero.
    if (rawMixture->getOpacity() > 3) {
        // The tip is hidden once, by the first move that really stirs, and not when the stick is
        // merely picked up.
        if (stirTipShown) {
            hideTip();
            stirTipShown = false;
        }
        rawMixture->setRotation(rawMixture->getRotation() + 3);
        rawMixture->setOpacity(static_cast<uint8_t>(rawMixture->getOpacity() - 2));
        stirredMixture->setRotation(stirredMixture->getRotation() + 3);
        stirredMixture->setOpacity(static_cast<uint8_t>(std::min(255, stirredMixture->getOpacity() + 2)));
    } else {
        showNextSceneButton();
        stirredMixture->setRotation(stirredMixture->getRotation() + 3);
    }
    // Moves are reported far more often than the sound should start. The flag lets it start once
    // and is set again by stopStirringSound.
    if (stirSoundArmed) {
        startRepeating(stirSound);
        stirSoundArmed = false;
    }
}

void Choc_MakeMixtureScene::stopStirringSound() {
    stirSoundArmed = true;
    // This silences every effect that is playing, not just the stirring.
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(stirSound);
}

// --- drags ----------------------------------------------------------------------------

void Choc_MakeMixtureScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    // A tool is used from the moment it is touched, with no need to drag it to the bowl. Egg,
    // butter and stick need nothing at the start of a drag.
    if (stage != Stage::ToolsWaiting) return;
    if (sprite == sugarTool || sprite == vanillaTool || sprite == waterTool) takeTool(sprite);
}

void Choc_MakeMixtureScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (stage == Stage::EggAndButter && (sprite == eggSprite || sprite == butterSprite)) {
        // The same radius is used as in putInBowl, so the opened egg or the enlarged butter shows
        // exactly when letting go would add it.
        const bool over = nearBowl(sprite, 0.5f * bowlSize.width);
        if (sprite == eggSprite)
            sprite->setTouchPicture(ui(over ? "zzyl_jdk.png" : "cl_jdt.png"));
        else
            sprite->setScale(over ? 1 : kButterRestScale);
    } else if (stage == Stage::Stirring && sprite == stirStick) {
        // The stick has to be nearer the centre than an ingredient does: 0.75 of half the width,
        // which is 75 points for a bowl 200 wide.
        if (nearBowl(sprite, 0.75f * 0.5f * bowlSize.width)) {
            stirOnce();
        } else {
            // Outside the bowl the stick shrinks back to its carried size and the sound stops, but
            // the mixing done so far is kept.
            sprite->setScale(0.8f);
            stopStirringSound();
        }
    }
}

void Choc_MakeMixtureScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    // The end of any drag stops the stirring sound, so it does not run on after the finger has
    // lifted inside the bowl.
    stopStirringSound();
    if (sprite == stirStick) engine::SoundEngine::getInstance()->pauseEffect(stirSound.id);
    if (stage == Stage::EggAndButter && (sprite == eggSprite || sprite == butterSprite)) putInBowl(sprite);
}

void Choc_MakeMixtureScene::moveTipTo(engine::Point place) {
    // There is no bubble before the flour bag has arrived, hence the test.
    if (tipBubble) tipBubble->setPosition(place);
}
