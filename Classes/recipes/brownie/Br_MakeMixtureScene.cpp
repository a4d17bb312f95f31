// Br_MakeMixtureScene: flour, the three ingredients, the chocolate, the granules, stirring.
#include "recipes/brownie/Br_MakeMixtureScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_FillContainerWithJamScene.h"
#include "recipes/brownie/Br_TastePictures.h"
#include "recipes/brownie/BrownieLine.h"
#include "recipes/common/LayerSpace.h"
#include "recipes/common/StepPictures.h"

#include <algorithm>

namespace {

const StepSkeleton kSkeleton = {
    BrownieLine::kBackground,
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
    &QBUtilities::scaleLayerToLeftTop,
    StepAd::Banner,
    true,
    &BrownieLine::kNext,
};

const char* ui(const char* file) { return BrownieLine::uicommon(file); }
const char* brownie(const char* file) { return BrownieLine::brownie(file); }

// A share of the layer's height, used for the egg, the vanilla, the sugar and the granules alike;
// a missed drop goes back to the same height.
constexpr float kRowY = 0.7f;

// A missing bubble and a fully faded one both count as not showing. The three ingredients can be
// used in any order, and this check lets the first one hide the tip and the later ones leave it
// alone.
bool tipShows(const KRMessageSprite* tip) { return tip && tip->getOpacity() != 0; }

}  // namespace

engine::Scene* Br_MakeMixtureScene::scene() { return sceneOf<Br_MakeMixtureScene>(); }

Br_MakeMixtureScene* Br_MakeMixtureScene::create() { return engine::createObject<Br_MakeMixtureScene>(); }

const StepSkeleton& Br_MakeMixtureScene::skeleton() const { return kSkeleton; }

engine::Scene* Br_MakeMixtureScene::nextStepScene() { return Br_FillContainerWithJamScene::scene(); }

// Begins the chain of stages: flour, three ingredients, chocolate, granules for some tastes, then
// stirring. Each stage slides its tool in, enables it in the arrival callback, and is followed by
// the next from the callback that ends it.
bool Br_MakeMixtureScene::init() {
    if (!LineStepScene::init()) return false;
    bowlSprite = StepPictures::sprite(ui("cl_wan.png"));
    const float bw = bowlSprite->getContentSize().width;
    // The height is worked out from the bowl's width: with a layer 1000 high and a bowl 500 wide,
    // the centre is at 100 + 230 = 330.
    bowlSprite->setPosition(0.5f * size.width, 0.1f * size.height + 0.46f * bw);
    getBottomLayer()->addChild(bowlSprite, 1);
    // Must be set before readyToPourPowder, whose offRight call reads it.
    winSize = engine::Director::getInstance()->getWinSize();
    tipHideArmed = true;
    mixSoundArmed = true;
    // Only a placeholder; readyToPourJam reads the chosen taste when the chocolate is due.
    taste = 0;
    readyToPourPowder();
    return true;
}

// Half the bowl's width, so a bowl 500 wide accepts drops less than 250 from it. Stirring uses
// four fifths of this, 200.
float Br_MakeMixtureScene::dropRadius() const { return 0.5f * bowlSprite->getContentSize().width; }

engine::Point Br_MakeMixtureScene::bowlIn(const engine::Node* layer) const {
    return LayerSpace::positionIn(bowlSprite, layer);
}

engine::Point Br_MakeMixtureScene::offRight(const engine::Node* sprite, float y) const {
    return engine::Point(winSize.width + sprite->getContentSize().width, y);
}

// The way out shared by the tools: first the given action, then a level slide to the right. The
// callback receives the sprite and is left to remove it, so a sprite sent off with no removal in
// its callback stays in its layer.
void Br_MakeMixtureScene::slideOutRight(engine::Node* sprite, engine::FiniteTimeAction* before,
                                        engine::SelCallFuncN done) {
    sprite->runAction(engine::Sequence::create(
        before, engine::MoveTo::create(kMaterialMoveSeconds, offRight(sprite, sprite->getPositionY())),
        engine::CallFuncN::create(this, done)));
}

// The picture is laid over the bowl as its sibling, not its child, so z is compared with the
// bowl's 1 and with the other contents: flour 4, egg, vanilla and sugar 5, batter and granules 7,
// chocolate splash 8. Tools stand above them at 10. An opacity of 0 lets a pour fade it in later.
engine::Sprite* Br_MakeMixtureScene::addToBowl(const char* picture, int z, uint8_t opacity) {
    engine::Sprite* in = StepPictures::sprite(picture);
    in->setPosition(bowlSprite->getPosition());
    in->setOpacity(opacity);
    getBottomLayer()->addChild(in, z);
    return in;
}

// --- flour ----------------------------------------------------------------------------------

void Br_MakeMixtureScene::readyToPourPowder() {
    stage = Stage::Flour;
    const engine::Point bowl = bowlSprite->getPosition();
    const engine::Size bs = bowlSprite->getContentSize();
    flourBag = BrownieLine::pourContainer(ui("cl_cl.png"), this, -90);
    if (!flourBag) return;
    flourBag->setPosition(offRight(flourBag, bowl.y + 0.6f * bs.height));
    getBottomLayer()->addChild(flourBag, 10);

    // At z -1 the stream is drawn behind the bag, so it seems to come out of it.
    flourStream = StepPictures::childOf(flourBag, ui("cl_cl_1.png"), -1, {0.2f, 1.0f});
    flourStream->setAnchorPoint(engine::Point(0, 0.9f));
    // The opposite of the bag's -90: a stream turned 90 inside a bag turned -90 hangs straight.
    // The vanilla pairs 130 with -130 in the same way.
    flourStream->setRotation(90);
    flourStream->setVisible(false);

    flourInBowl = addToBowl(ui("cl_mf.png"), 4, 0);
    // The bubble is made once here; the later stages change it through showTip.
    tipBubble = makeTipBubble(getBottomLayer(), "tilt_milk", bowl + engine::Point(0, 0.1f * bs.height), 8, true);
    materialMoveinOrMoveout(flourBag, engine::Point(0.7f * size.width, flourBag->getPositionY()),
                            engine::callfuncNSelector(&Br_MakeMixtureScene::readyToPourPowderCallfun));
}

void Br_MakeMixtureScene::readyToPourPowderCallfun(engine::Node*) {
    if (stage == Stage::Flour) armAccelerateTool(flourBag);
}

// The repeating sound is stopped first, then the finished stream is removed and its pointer
// cleared, which also keeps startPourOut from taking the flour branch again. The bag turns back by
// 90 and slides out.
void Br_MakeMixtureScene::stopToPourPowder(engine::Node* stream) {
    stopRepeating(flourSound);
    stream->removeFromParentAndCleanup(true);
    flourStream = nullptr;
    slideOutRight(flourBag, engine::RotateBy::create(0.5f, 90),
                  engine::callfuncNSelector(&Br_MakeMixtureScene::readyToAddThreeMaterial));
}

// --- egg, vanilla and sugar -------------------------------------------------------------------

KRTouchableSprite* Br_MakeMixtureScene::makeRowItem(const char* picture, float x, int z, float scale) {
    // Returns null when the sprite can't be made, which the row's other methods allow for. Items
    // start untouchable and go into the top layer, while the bowl is in the bottom one, so
    // distances between them must go through LayerSpace.
    KRTouchableSprite* item = KRTouchableSprite::spriteWithFileName(picture);
    if (!item) return nullptr;
    item->setTouchEnabled(false);
    item->setDelegate(this);
    item->setScale(scale);
    item->setPosition(x, kRowY * size.height);
    getTopLayer()->addChild(item, z);
    return item;
}

// The egg, the vanilla and the sugar start 0.3 of the layer's width apart, the same spacing as
// their places at 0.2, 0.5 and 0.8, so they come in as one row.
void Br_MakeMixtureScene::readyToAddThreeMaterial(engine::Node* bag) {
    bag->removeFromParentAndCleanup(true);
    flourBag = nullptr;
    stage = Stage::ThreeMaterials;
    eggDrag = makeRowItem(ui("cl_jdt.png"), winSize.width, 11, 1.0f);
    vanillaDrag = makeRowItem(ui("zzyl_xcj.png"), winSize.width + 0.3f * size.width, 10, 0.8f);
    sugarDrag = makeRowItem(ui("cl_bt.png"), winSize.width + 0.6f * size.width, 10, 0.8f);
    moveToScreen();
}

void Br_MakeMixtureScene::moveToScreen() {
    const float y = kRowY * size.height;
    for (auto [item, x] : {std::pair{eggDrag, 0.2f}, std::pair{vanillaDrag, 0.5f}})
        if (item) item->runAction(engine::MoveTo::create(kMaterialMoveSeconds, engine::Point(x * size.width, y)));
    // Only the sugar carries the callback, so the row is opened to touch once and not three times.
    materialMoveinOrMoveout(sugarDrag, engine::Point(0.8f * size.width, y),
                            engine::callfuncNSelector(&Br_MakeMixtureScene::readyToAddThreeMaterialCallfun));
}

void Br_MakeMixtureScene::readyToAddThreeMaterialCallfun(engine::Node*) {
    showTip("three_material");
    setRowTouch(true);
}

// Items already used are null and are skipped. The exception keeps its current touch state, which
// lets the egg go on being dragged while the others are locked.
void Br_MakeMixtureScene::setRowTouch(bool enabled, const KRTouchableSprite* except) {
    for (KRTouchableSprite* item : {eggDrag, vanillaDrag, sugarDrag})
        if (item && item != except) item->setTouchEnabled(enabled);
}

// Called when an ingredient is finished with, and also after a missed egg. If the egg goes in
// first, the vanilla and the sugar are unlocked again; once all three pointers are null the
// chocolate follows. The vanilla and sugar pointers are cleared at the touch, but this runs only
// after their tools have left, so the chocolate can't come in during a pour.
void Br_MakeMixtureScene::rowFreed() {
    if (!eggDrag && !vanillaDrag && !sugarDrag) {
        readyToPourJam();
        return;
    }
    setRowTouch(true);
}

void Br_MakeMixtureScene::dropEgg(KRTouchableSprite* egg) {
    // A drop exactly at the radius counts as a miss, and the egg returns to its place in the row.
    if (LayerSpace::distanceTo(egg, bowlSprite) < dropRadius()) {
        if (tipShows(tipBubble)) hideTip();
        egg->removeFromParentAndCleanup(true);
        eggDrag = nullptr;
        eggInBowl = addToBowl(ui("cl_mf_3.png"), 5, 255);
    } else {
        egg->setPosition(0.2f * size.width, kRowY * size.height);
    }
    // Needed after a miss too, because taking up the egg locked the other two.
    rowFreed();
}

// Takes the pointer by reference so that the member itself becomes null, which is how rowFreed
// knows the item is used. The others are locked first and stay locked until the tool that replaces
// the item has left.
void Br_MakeMixtureScene::takeFromRow(KRTouchableSprite*& item) {
    setRowTouch(false, item);
    item->removeFromParentAndCleanup(true);
    item = nullptr;
}

// The point is worked out in the bottom layer, at the bowl's upper edge, then converted because
// the tools live in the top layer. A bowl centred at 330 and 400 high gives 330 + 200 = 530 before
// the conversion, plus whatever is asked for above it.
engine::Point Br_MakeMixtureScene::overBowlInRow(float x, float above) const {
    const engine::Point bowl = bowlSprite->getPosition();
    return LayerSpace::convert(engine::Point(x, bowl.y + 0.5f * bowlSprite->getContentSize().height + above),
                               getBottomLayer(), getTopLayer());
}

// The bottle takes the place of the touched vanilla at once, over the bowl.
void Br_MakeMixtureScene::takeVanilla() {
    takeFromRow(vanillaDrag);
    vanillaBottle = BrownieLine::pourContainer(ui("zzyl_xcj.png"), this, -130);
    if (!vanillaBottle) return;
    vanillaBottle->setPosition(overBowlInRow(0.7f * size.width, 0));
    getTopLayer()->addChild(vanillaBottle, 12);
    armAccelerateTool(vanillaBottle);

    vanillaStream = StepPictures::childOf(vanillaBottle, ui("zzyl_xcj_1.png"), -1, {0.5f, 1.0f});
    vanillaStream->setAnchorPoint(engine::Point(0.55f, 0.8f));
    vanillaStream->setRotation(130);
    vanillaStream->setVisible(false);
    vanillaInBowl = addToBowl(brownie("zzyl_zzyl_4.png"), 5, 0);
    // Starts at no size and no opacity; startPourOut grows and fades it in together.
    vanillaInBowl->setScale(0);
}

void Br_MakeMixtureScene::stopPourVanillaExtract(engine::Node* stream) {
    stream->removeFromParentAndCleanup(true);
    vanillaStream = nullptr;
    slideOutRight(vanillaBottle, engine::RotateBy::create(0.5f, 130),
                  engine::callfuncNSelector(&Br_MakeMixtureScene::stopPourVanillaExtractCallfun));
}

// The bottle is gone only now, so this is the moment to unlock the rest of the row.
void Br_MakeMixtureScene::stopPourVanillaExtractCallfun(engine::Node* bottle) {
    bottle->removeFromParentAndCleanup(true);
    vanillaBottle = nullptr;
    rowFreed();
}

// The shaker, upside down, takes the place of the touched sugar at once, over the bowl.
void Br_MakeMixtureScene::takeSugar() {
    takeFromRow(sugarDrag);
    sugarShaker = KRShakeAccelerateSprite::spriteWithFileName(ui("cl_bt.png"));
    if (!sugarShaker) return;
    // Cleared before the shaker is armed, so that its first shake is accepted.
    sugarShaken = false;
    sugarShaker->setRotation(180);
    // Raised by 0.3 of the shaker's own height to leave room for the stream below it.
    sugarShaker->setPosition(overBowlInRow(0.5f * size.width, 0.3f * sugarShaker->getContentSize().height));
    sugarShaker->setDelegate(this);
    getTopLayer()->addChild(sugarShaker, 12);
    armAccelerateTool(sugarShaker);
}

// The stage stays ThreeMaterials during the whole shake, so sugarShaken is what marks it as begun.
// The sugar in the bowl and the stream are both created here, and a second pass would add them
// twice.
void Br_MakeMixtureScene::startOrResumeShakeOutFlour(KRShakeAccelerateSprite* sprite) {
    if (stage != Stage::ThreeMaterials || sprite != sugarShaker || sugarShaken) return;
    sugarShaken = true;
    startRepeating(sugarSound);
    if (tipShows(tipBubble)) hideTip();
    disarmAccelerateTool(sugarShaker);
    sugarInBowl = addToBowl(ui("cl_mf_4.png"), 5, 0);
    sugarInBowl->runAction(engine::FadeIn::create(1.2f));

    const engine::Size shaker = sugarShaker->getContentSize();
    sugarStream = StepPictures::sprite(brownie("zzyl_bt_1.png"));
    // The shaker is itself turned by 180, so the stream's 180 makes a full turn and it appears
    // upright.
    sugarStream->setRotation(180);
    sugarStream->setAnchorPoint(engine::Point(0.5f, 0.9f));
    // In the shaker's own coordinates its full height is the top, which is the lower end on screen
    // while it is upside down.
    sugarStream->setPosition(0.46f * shaker.width, shaker.height);
    sugarShaker->addChild(sugarStream, 1);
    sugarStream->runAction(engine::Sequence::create(
        streamAnimation(brownie("zzyl_bt_1.png"), brownie("zzyl_bt_2.png"), 3, kShakeFrameSeconds),
        engine::DelayTime::create(0.5f),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&Br_MakeMixtureScene::stopShakeSugar))));
}

// The turn back and the short wait are wrapped in one sequence because slideOutRight takes a
// single action to run before the slide.
void Br_MakeMixtureScene::stopShakeSugar(engine::Node* stream) {
    stopRepeating(sugarSound);
    stream->removeFromParentAndCleanup(true);
    sugarStream = nullptr;
    slideOutRight(sugarShaker,
                  engine::Sequence::create(engine::RotateBy::create(1.0f, -180), engine::DelayTime::create(0.1f)),
                  engine::callfuncNSelector(&Br_MakeMixtureScene::stopShakeSugarCallfun));
}

void Br_MakeMixtureScene::stopShakeSugarCallfun(engine::Node* shaker) {
    shaker->removeFromParentAndCleanup(true);
    sugarShaker = nullptr;
    rowFreed();
}

// --- melted chocolate -------------------------------------------------------------------------

void Br_MakeMixtureScene::readyToPourJam() {
    // Reached from rowFreed once the row is empty. The taste is read here, and the chocolate
    // number taken from it picks the pictures for the pan, the stream, the splash and the batter.
    stage = Stage::Chocolate;
    taste = GameSharedService::getGameInstance()->brownieTaste;
    chocolateNumber = Br_TastePictures::chocolateNumber(taste);
    const int k = chocolateNumber;
    const engine::Point bowl = bowlSprite->getPosition();
    const engine::Size bs = bowlSprite->getContentSize();

    chocolatePan = BrownieLine::pourContainer(ui("zzyl_pdg_1.png"), this, -50);
    if (!chocolatePan) return;
    chocolatePan->setPosition(offRight(chocolatePan, bowl.y + 0.6f * bs.height));
    getBottomLayer()->addChild(chocolatePan, 10);

    // The pan's front, the chocolate inside and the stream.
    StepPictures::onOrigin(chocolatePan, ui("zzyl_pdg_2.png"), 2);
    // The chocolate at z 1 lies behind the pan's front at z 2, and the stream at z 3 runs over
    // both.
    panChocolate =
        StepPictures::onOrigin(chocolatePan, Br_TastePictures::numbered("zzyl_qkl_jam_%d.png", k).c_str(), 1);
    chocolateStream =
        StepPictures::onOrigin(chocolatePan, Br_TastePictures::numbered("zzyl_chocolate_%d.png", k).c_str(), 3);
    // Hidden rather than transparent, because startPourOut reads its visibility to tell whether
    // the pour has begun.
    chocolateStream->setVisible(false);

    chocolateSplash = addToBowl(Br_TastePictures::numbered("zzyl_cover_jam_%d.png", k).c_str(), 8, 0);
    chocolateSplash->setScale(0);
    // The batter is invisible for now: pouring brings it to kBatterStartOpacity and stirring does
    // the rest.
    batterSprite = addToBowl(Br_TastePictures::numbered("zzyl_jamMixture_%d.png", k).c_str(), 7, 0);
    materialMoveinOrMoveout(chocolatePan, engine::Point(0.75f * size.width, chocolatePan->getPositionY()),
                            engine::callfuncNSelector(&Br_MakeMixtureScene::readyToPourJamCallfun));
}

void Br_MakeMixtureScene::readyToPourJamCallfun(engine::Node*) {
    // Without a pan there is nothing to arm, and both the tip and the arming belong to this stage
    // alone.
    if (stage != Stage::Chocolate || !chocolatePan) return;
    showTip("tilt_milk");
    armAccelerateTool(chocolatePan);
    // The hint may be null; for a pan 200 wide it moves 30 to the left.
    if (engine::Sprite* hint = chocolatePan->getTipSprite())
        hint->setPositionX(hint->getPositionX() - 0.15f * chocolatePan->getContentSize().width);
}

void Br_MakeMixtureScene::stopToPourJam(engine::Node* stream) {
    stream->removeFromParentAndCleanup(true);
    chocolateStream = nullptr;
    slideOutRight(chocolatePan, engine::RotateBy::create(0.5f, 50),
                  engine::callfuncNSelector(&Br_MakeMixtureScene::afterChocolate));
}

// Tastes 1 to 4 go straight to stirring, any other value gets granules first. The pan is not
// removed here: readyToStir does that on both paths, so it waits beyond the right edge while
// granules are added.
void Br_MakeMixtureScene::afterChocolate(engine::Node*) {
    if (taste >= 1 && taste <= 4)
        readyToStir();
    else
        readyToAddGranule();
}

// --- granules ---------------------------------------------------------------------------------

void Br_MakeMixtureScene::readyToAddGranule() {
    stage = Stage::Granules;
    // The two granule pictures are numbered differently: taste 5 uses number 6 for the one to drag
    // and, in readyToAddGranuleCallfun, number 1 for the one in the bowl.
    granuleDrag = KRTouchableSprite::spriteWithFileName(Br_TastePictures::numbered("zzyl_zzyl_%d.png", taste + 1).c_str());
    if (!granuleDrag) return;
    granuleDrag->setTouchEnabled(false);
    granuleDrag->setDelegate(this);
    granuleDrag->setPosition(offRight(granuleDrag, kRowY * size.height));
    getTopLayer()->addChild(granuleDrag, 10);
    materialMoveinOrMoveout(granuleDrag, at(0.5f, kRowY),
                            engine::callfuncNSelector(&Br_MakeMixtureScene::readyToAddGranuleCallfun));
}

void Br_MakeMixtureScene::readyToAddGranuleCallfun(engine::Node*) {
    if (stage != Stage::Granules || !granuleDrag) return;
    showTip("move_particles");
    granuleDrag->setTouchEnabled(true);
    // Made while still invisible, on the same z as the batter; dropGranules only has to raise its
    // opacity.
    granulesInBowl = addToBowl(Br_TastePictures::numbered("zzyl_qkltd_%d.png", taste - 4).c_str(), 7, 0);
}

void Br_MakeMixtureScene::dropGranules(KRTouchableSprite* granules) {
    // A miss puts the granules back and leaves them touchable, with the tip still showing, so the
    // player can try again.
    if (LayerSpace::distanceTo(granules, bowlSprite) >= dropRadius()) {
        granules->setPosition(at(0.5f, kRowY));
        return;
    }
    hideTip();
    granules->removeFromParentAndCleanup(true);
    granuleDrag = nullptr;
    // The granule picture takes the batter's place.
    if (granulesInBowl) granulesInBowl->setOpacity(kBatterStartOpacity);
    // The batter's pointer is cleared along with the sprite because stirOnce compares against it
    // and would otherwise go on using a removed sprite.
    if (batterSprite) {
        batterSprite->removeFromParentAndCleanup(true);
        batterSprite = nullptr;
    }
    readyToStir();
}

// --- stirring ---------------------------------------------------------------------------------

void Br_MakeMixtureScene::readyToStir() {
    // Both paths end here, with or without granules, so the pan is checked for null and cleared
    // away before the stick comes in.
    stage = Stage::Stirring;
    if (chocolatePan) {
        chocolatePan->removeFromParentAndCleanup(true);
        chocolatePan = nullptr;
    }
    const engine::Point bowl = bowlSprite->getPosition();
    stirStick = KRTouchableSprite::spriteWithFileName(ui("cl_jb.png"));
    if (!stirStick) return;
    // The stick's position is now a point a fifth of the way in from its lower left corner, so
    // that point, not its middle, is set at the bowl.
    stirStick->setAnchorPoint(engine::Point(0.2f, 0.2f));
    // The size used outside the bowl; stirOnce enlarges the stick to 1 inside it and returns it to
    // 0.8 when it leaves.
    stirStick->setScale(0.8f);
    stirStick->setTouchEnabled(false);
    stirStick->setDelegate(this);
    stirStick->setPosition(offRight(stirStick, bowl.y + 0.5f * bowlSprite->getContentSize().height));
    getBottomLayer()->addChild(stirStick, 10);
    materialMoveinOrMoveout(stirStick, engine::Point(0.5f * size.width, stirStick->getPositionY()),
                            engine::callfuncNSelector(&Br_MakeMixtureScene::readyToStirCallfun));
}

void Br_MakeMixtureScene::readyToStirCallfun(engine::Node*) {
    if (!stirStick) return;
    showTip("move_stir_stick");
    stirStick->setTouchEnabled(true);
}

// Runs on every reported move of the stick. The batter's opacity doubles as the progress of the
// stirring: each move inside the bowl adds 1 to it and 3 degrees to the turn, so holding the stick
// still does nothing.
void Br_MakeMixtureScene::stirOnce(KRTouchableSprite* stick) {
    // The stirring area is tighter than the drop area: for a bowl 500 wide it ends at 200, not
    // 250. Leaving it shrinks the stick, quiets the sound and lets the next entry hide the tip
    // again.
    if (LayerSpace::distanceTo(stick, bowlSprite) >= 0.8f * dropRadius()) {
        stick->setScale(0.8f);
        tipHideArmed = true;
        engine::SoundEngine::getInstance()->pauseEffect(mixSound.id);
        unschedule(mixSound.selector);
        return;
    }
    stick->setScale(1.0f);
    // Done once on each entry into the bowl, not on every move; leaving the bowl sets the flag
    // again.
    if (tipHideArmed) {
        hideTip();
        if (tipBubble) tipBubble->setVisible(false);
        tipHideArmed = false;
    }
    // Guards against starting the repeated sound on each move; didEndMovingSprite sets the flag
    // again on release.
    if (mixSoundArmed) {
        startRepeating(mixSound);
        mixSoundArmed = false;
    }
    engine::Sprite* batter = stirredBatter();
    if (!batter) return;
    // From 250, three moves bring the opacity to 253 and the fourth finishes the step. It is not
    // raised past that, so the 8-bit value can't wrap round to 0. Further moves come through here
    // too and only turn the batter.
    if (batter->getOpacity() > 252) {
        stage = Stage::Done;
        showNextSceneButton();
        batter->setRotation(batter->getRotation() + 3);
        return;
    }
    batter->setRotation(batter->getRotation() + 3);
    batter->setOpacity(static_cast<uint8_t>(batter->getOpacity() + 1));
    // The flour, the egg and the vanilla turn with the batter by the same 3 degrees, and the sugar
    // joins them only when the plain batter is being stirred, not the granules. An ingredient that
    // was not made is null and is skipped.
    std::vector<engine::Sprite*> turning = {flourInBowl, eggInBowl, vanillaInBowl};
    if (batter == batterSprite) turning.push_back(sugarInBowl);
    for (engine::Sprite* part : turning)
        if (part) part->setRotation(part->getRotation() + 3);
}

void Br_MakeMixtureScene::soundPodwerSchedule(float) { repeatSound(flourSound); }
void Br_MakeMixtureScene::soundSaltchedule(float) { repeatSound(sugarSound); }
void Br_MakeMixtureScene::soundJiaoBanchedule(float) { repeatSound(mixSound); }

// --- the sprites' reports ---------------------------------------------------------------------

void Br_MakeMixtureScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    // All three pouring tools report here, and the stage together with the sprite picks the pour.
    // Each branch disarms its tool, shows the stream and leaves the clearing up to the callback at
    // the end of the stream's sequence.
    if (stage == Stage::Flour && sprite == flourBag && flourStream) {
        disarmAccelerateTool(flourBag);
        hideTip();
        flourStream->setVisible(true);
        flourStream->runAction(engine::Sequence::create(
            streamAnimation(ui("cl_cl_1.png"), ui("cl_cl_2.png"), 3, kPourFrameSeconds),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&Br_MakeMixtureScene::stopToPourPowder))));
        // The flour's fade runs on its own beside the stream; only the stream's sequence moves the
        // stage on.
        flourInBowl->runAction(engine::FadeIn::create(1.8f));
        startRepeating(flourSound);
    } else if (stage == Stage::ThreeMaterials && sprite == vanillaBottle && vanillaStream &&
               !vanillaStream->isVisible()) {
        // The stage does not change when the vanilla starts, so the stream being visible is what
        // keeps a second report from starting it again. The chocolate uses the same mark.
        disarmAccelerateTool(vanillaBottle);
        if (tipShows(tipBubble)) hideTip();
        vanillaStream->setVisible(true);
        vanillaStream->runAction(engine::Sequence::create(
            streamAnimation(ui("zzyl_xcj_1.png"), ui("zzyl_xcj_2.png"), 3, kPourFrameSeconds),
            engine::CallFuncN::create(this,
                                      engine::callfuncNSelector(&Br_MakeMixtureScene::stopPourVanillaExtract))));
        vanillaInBowl->runAction(engine::Spawn::create(engine::FadeIn::create(1.8f), engine::ScaleTo::create(1.8f, 1)));
    } else if (stage == Stage::Chocolate && sprite == chocolatePan && chocolateStream &&
               !chocolateStream->isVisible()) {
        disarmAccelerateTool(chocolatePan);
        hideTip();
        const int k = chocolateNumber;
        chocolateStream->setVisible(true);
        chocolateStream->runAction(engine::Sequence::create(
            streamAnimation(Br_TastePictures::numbered("zzyl_chocolate_%d.png", k).c_str(),
                            Br_TastePictures::numbered("zzyl_chocolate_jam_%d.png", k).c_str(), 3, kPourFrameSeconds),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&Br_MakeMixtureScene::stopToPourJam))));
        // The splash swells to full size at a faint 80, then fades while doubling; its 0.9 + 0.9
        // seconds match the batter's fade of 1.8.
        chocolateSplash->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::FadeTo::create(0.9f, 80), engine::ScaleTo::create(0.9f, 1)),
            engine::Spawn::create(engine::FadeTo::create(0.9f, 0), engine::ScaleTo::create(0.9f, 2))));
        // Stops at the starting opacity on purpose: the remaining rise up to 253 is what stirOnce
        // counts.
        batterSprite->runAction(engine::FadeTo::create(1.8f, kBatterStartOpacity));
    }
}

void Br_MakeMixtureScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    // The egg is dragged itself, with the others locked meanwhile. The vanilla and the sugar are
    // not dragged: the touch replaces them at once with a tool over the bowl.
    if (stage == Stage::ThreeMaterials) {
        if (sprite == eggDrag)
            setRowTouch(false, eggDrag);
        else if (sprite == vanillaDrag)
            takeVanilla();
        else if (sprite == sugarDrag)
            takeSugar();
    }
}

void Br_MakeMixtureScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (stage == Stage::ThreeMaterials && sprite == eggDrag) {
        // The same test as in dropEgg, so the changed picture shows exactly while letting go would
        // put the egg in the bowl.
        const bool over = LayerSpace::distanceTo(eggDrag, bowlSprite) < dropRadius();
        eggDrag->setTouchPicture(ui(over ? "zzyl_jdk.png" : "cl_jdt.png"));
    } else if ((stage == Stage::Stirring || stage == Stage::Done) && sprite == stirStick) {
        stirOnce(stirStick);
    }
}

void Br_MakeMixtureScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    // Every release quiets the stirring until the stick is taken up again.
    engine::SoundEngine::getInstance()->pauseAllEffects();
    // Lets the next drag of the stick start the sound again, since stirOnce starts it only while
    // this is set.
    mixSoundArmed = true;
    // Pausing alone is not enough: the repeat has to be stopped too, or its next turn could sound
    // after the release.
    stopRepeating(mixSound);
    // Only the egg and the granules are dropped; a released stick stays where it is and can be
    // picked up again.
    if (stage == Stage::ThreeMaterials && sprite == eggDrag)
        dropEgg(eggDrag);
    else if (stage == Stage::Granules && sprite == granuleDrag)
        dropGranules(granuleDrag);
}
