// Choc_PourChocolateJamOnCake: the pot comes, pours the taste's chocolate over the cake and
// leaves the glaze cover behind.
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/chocolate/Choc_DecorateScene.h"
#include "recipes/common/StepPictures.h"

#include <cmath>

namespace {

// Plays the glaze pour as a chain of stages, where the end of one animation starts the next.
// init() lays out the table, plate and cake, then builds the pot, the stream and two glaze
// pictures, all invisible except the pot. The pot's arrival arms it, a report from the pot starts
// the pour, the end of the stream sends the pot away, and its departure brings up the Next button.
// Callbacks test the stage before acting, so a repeated or late call changes nothing. The cake,
// plate and cover outlive the pour because the following scene receives them.
constexpr StepSkeleton kSkeleton{
    "Uicommon/bjt_bjt_3.jpg",
    {StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene},
    &QBUtilities::scaleLayerToMiddleTop,
    StepAd::Banner,
    true,
    &ChocolateLine::kNext};

}  // namespace

engine::Scene* Choc_PourChocolateJamOnCake::scene() { return sceneOf<Choc_PourChocolateJamOnCake>(); }

Choc_PourChocolateJamOnCake* Choc_PourChocolateJamOnCake::create() {
    return engine::createObject<Choc_PourChocolateJamOnCake>();
}

const StepSkeleton& Choc_PourChocolateJamOnCake::skeleton() const { return kSkeleton; }

// By the time Next is shown, the growing glaze has been taken off the cake, so the cover passed
// here is the only glaze picture the decorate step gets.
engine::Scene* Choc_PourChocolateJamOnCake::nextStepScene() {
    return Choc_DecorateScene::scene(cakeSprite, plateSprite, coverSprite);
}

bool Choc_PourChocolateJamOnCake::init() {
    if (!LineStepScene::init()) return false;
    winSize = engine::Director::getInstance()->getWinSize();
    engine::Layer* bottom = getBottomLayer();

    // Layers in the bottom layer run upwards from here: table 1, plate 2, cake 3, cover 4, pot 5.
    // The cover must stay above the cake and below the pot.
    tableSprite = StepPictures::sprite(ChocolateLine::uicommon("bj_bj_4.png"));
    tableSprite->setAnchorPoint({0.5f, 0});
    tableSprite->setPosition(at(0.5f, 0));
    // The stretch is a whole number: a window 2.4 times as wide as size gives a scale of 2.
    tableSprite->setScaleX(std::floor(winSize.width / size.width));
    bottom->addChild(tableSprite, 1);
    plateSprite = StepPictures::sprite(ChocolateLine::chocolate("tj_pz.png"));
    plateSprite->setPosition(at(0.5f, 0.22f));
    bottom->addChild(plateSprite, 2);
    cakeSprite = StepPictures::sprite(ChocolateLine::chocolate("tj_dgp.png"));
    cakeSprite->setPosition(at(0.5f, 0.27f));
    bottom->addChild(cakeSprite, 3);
    const float cakeHeight = cakeSprite->getContentSize().height;
    // Made now, while the cake's position is at hand, but faded in only when the pot has arrived.
    tipBubble = makeTipBubble(bottom, "tilt_milk",
                              {cakeSprite->getPositionX(), cakeSprite->getPositionY() + 0.45f * cakeHeight}, kTipZ,
                              false);
    // Has to follow the cake, whose position and size place the pot and the cover. It returns
    // early if the pot can't be made, and the null potSprite then makes init() fail.
    readyToPourChocolateJam();
    return potSprite != nullptr;
}

void Choc_PourChocolateJamOnCake::readyToPourChocolateJam() {
    potSprite = KRPourOutAccelerateSprite::spriteWithFileName(ChocolateLine::uicommon("zzyl_pdg_1.png"));
    if (!potSprite) return;
    const engine::Size pot = potSprite->getContentSize();
    const engine::Size cake = cakeSprite->getContentSize();
    // Starts beyond the right edge: a 320 wide window and a 100 wide pot give x = 420. The slide
    // in keeps this y, so the pot moves level.
    potSprite->setPosition(winSize.width + pot.width, cakeSprite->getPositionY() + 1.1f * cake.height);
    potSprite->setDelegate(this);
    potSprite->setPourOutAngleRange(0, kPourLimitDegrees, 0);
    // Both inputs stay off during the slide; the arrival callback arms the pot.
    potSprite->setTouchEnabled(false);
    potSprite->setAccelerometerEnabled(false);
    getBottomLayer()->addChild(potSprite, 5);

    StepPictures::childOf(potSprite, ChocolateLine::uicommon("zzyl_pdg_2.png"), 2, {0, 0})->setAnchorPoint({0, 0});
    // Kept for the whole step, so that the jam, stream, glaze and cover pictures all show the same
    // taste.
    glazeTaste = GameSharedService::getGameInstance()->chocolateTaste;
    engine::Sprite* inPot = StepPictures::childOf(
        potSprite, ChocolateLine::chocolateNumbered("tj_jam_%d.png", glazeTaste), 1, {0.56f, 0.67f});
    inPot->setRotation(50);
    glazeStream = StepPictures::childOf(
        potSprite, ChocolateLine::chocolateNumbered("tj_jam_juice_%d.png", glazeTaste), 3, {0.17f, 0.71f});
    glazeStream->setAnchorPoint({0.2f, 1});
    // Cancels the pot's tilt: at the limit of -60 degrees the child's 60 brings the stream to 0,
    // so it falls straight down.
    glazeStream->setRotation(60);
    glazeStream->setOpacity(0);

    // A child of the cake, starting at scale 0 so that it can spread from a point while pouring.
    cakeGlaze = StepPictures::childOf(
        cakeSprite, ChocolateLine::chocolateNumbered("tj_jam_jam_%d.png", glazeTaste), 0, {0.5f, 0.73f});
    cakeGlaze->setOpacity(0);
    cakeGlaze->setScale(0);
    // A sibling of the cake, not its child, so it can be handed over as a sprite of its own.
    coverSprite = StepPictures::sprite(ChocolateLine::chocolateNumbered("tj_jam_cover_%d.png", glazeTaste));
    coverSprite->setPosition(cakeSprite->getPositionX(), cakeSprite->getPositionY() + 0.05f * cake.height);
    coverSprite->setOpacity(0);
    getBottomLayer()->addChild(coverSprite, 4);

    materialMoveinOrMoveout(potSprite, {0.7f * size.width, potSprite->getPositionY()},
                            engine::callfuncNSelector(&Choc_PourChocolateJamOnCake::readyToPourChocolateJamCallfun));
}

void Choc_PourChocolateJamOnCake::readyToPourChocolateJamCallfun(engine::Node*) {
    if (stage != Stage::PotArriving || !potSprite) return;
    stage = Stage::Waiting;
    if (tipBubble) tipBubble->fadeIn();
    armAccelerateTool(potSprite);
    // The hint points at the pot's spout rather than its middle.
    if (engine::Sprite* hint = potSprite->getTipSprite()) {
        // Moves the hint by fractions of the pot's size: a 200 by 100 pot shifts it 30 to the left
        // and 10 down.
        const engine::Size pot = potSprite->getContentSize();
        hint->setPosition(hint->getPositionX() - 0.15f * pot.width, hint->getPositionY() - 0.1f * pot.height);
    }
}

void Choc_PourChocolateJamOnCake::startPourOut(KRPourOutAccelerateSprite* pot) {
    // Only the first report counts, since the stage has left Waiting by the time another one
    // comes.
    if (stage != Stage::Waiting || pot != potSprite) return;
    stage = Stage::Pouring;
    hideTip();
    disarmAccelerateTool(potSprite);

    // The fade runs beside the frame animation, not before it, so it adds nothing to the pouring
    // time.
    glazeStream->runAction(engine::FadeIn::create(0.5f));
    glazeStream->runAction(engine::Sequence::create(
        streamAnimation(ChocolateLine::chocolateNumbered("tj_jam_juice_%d.png", glazeTaste),
                        ChocolateLine::chocolateNumbered("tj_jam_juicer_%d.png", glazeTaste), kPourLoops,
                        kPourFrameSeconds),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_PourChocolateJamOnCake::stopPourChocolateJam))));
    // Two frames of 0.3 s, five times over, make 3 s. This has to equal the stream animation's
    // length, because the end of that animation removes the glaze.
    const float pourSeconds = 2 * kPourFrameSeconds * kPourLoops;
    cakeGlaze->runAction(
        engine::Spawn::create(engine::FadeIn::create(pourSeconds), engine::ScaleTo::create(pourSeconds, 1.5f)));
    // 1 s of delay and 2 s of fade also end at 3 s. If the loops or frame time change, these two
    // must follow, or the cover won't be complete when the growing glaze goes.
    coverSprite->runAction(engine::Sequence::create(engine::DelayTime::create(kCoverDelaySeconds),
                                                    engine::FadeIn::create(kCoverFadeSeconds)));
}

void Choc_PourChocolateJamOnCake::stopPourChocolateJam(engine::Node*) {
    if (stage != Stage::Pouring) return;
    stage = Stage::PotLeaving;
    // The cover, fully shown by now, stays as the glaze.
    glazeStream->removeFromParent();
    glazeStream = nullptr;
    cakeGlaze->removeFromParent();
    cakeGlaze = nullptr;
    // RotateBy is relative: 60 degrees back from the full tilt of -60 leaves the pot upright
    // before it slides out to the x it came from.
    potSprite->runAction(engine::Sequence::create(
        engine::RotateBy::create(0.3f, -kPourLimitDegrees),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               {potSprite->getContentSize().width + winSize.width, potSprite->getPositionY()}),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_PourChocolateJamOnCake::nextMenuVision))));
}

void Choc_PourChocolateJamOnCake::nextMenuVision(engine::Node*) {
    if (stage != Stage::PotLeaving) return;
    stage = Stage::Done;
    potSprite->removeFromParent();
    potSprite = nullptr;
    showNextSceneButton();
}
