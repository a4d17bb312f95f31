// Choc_PourChocolateMixtureScene: the bowl in, the pour into the mould, the bowl out.
#include "recipes/chocolate/Choc_PourChocolateMixtureScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/chocolate/Choc_BakeChocolateMixtureScene.h"
#include "recipes/common/StepPictures.h"

namespace {

// Runs the tilt pour from a table of pictures and angles, so that derived scenes can reuse the
// flow with another look. init() builds the stage and sends the bowl in; its arrival arms the
// input, a report from the bowl starts the stream, and the stream's end sends the bowl out and
// leads to the Next button. The callbacks are bound to virtual methods, so an override of any step
// is the one that runs. The stage value keeps a step from being started twice, and the stream's
// length sets how fast the batter rises.
constexpr StepSkeleton kSkeleton{
    "Uicommon/bjt_bjt_3.jpg",
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
    &QBUtilities::scaleLayerToMiddleTop, StepAd::Banner, true, &ChocolateLine::kNext};

// Swaps the picture in place, keeping the sprite's position, children and running actions. If the
// texture can't be loaded, the old picture stays.
void showPicture(engine::Sprite* sprite, const char* picture) {
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture))
        sprite->setTextureWithFullRect(texture);
}

}  // namespace

// The scene stores a reference to its look, not a copy, so a look passed by a derived class must
// live as long as the scene, as this static one does. The return turn has to undo the pour limit:
// -80 + 80 = 0 leaves the bowl upright.
const TiltPourLook Choc_PourChocolateMixtureScene::kChocolatePour = {
    "Chocolate/qd_qd_4.png", "Chocolate/qd_qd_5.png", "Chocolate/qd_qd_6.png", "Chocolate/qd_qd_7.png",
    {0.12f, 0.82f}, {0, 1}, 90, -80, 80, 0.6f, 3};

engine::Scene* Choc_PourChocolateMixtureScene::scene() { return sceneOf<Choc_PourChocolateMixtureScene>(); }

Choc_PourChocolateMixtureScene* Choc_PourChocolateMixtureScene::create() {
    return engine::createObject<Choc_PourChocolateMixtureScene>();
}

const StepSkeleton& Choc_PourChocolateMixtureScene::skeleton() const { return kSkeleton; }

engine::Scene* Choc_PourChocolateMixtureScene::nextStepScene() { return Choc_BakeChocolateMixtureScene::scene(); }

bool Choc_PourChocolateMixtureScene::init() {
    if (!LineStepScene::init()) return false;
    // Read before the two calls below, which use it for the table's stretch and the bowl's
    // starting place.
    winSize = engine::Director::getInstance()->getWinSize();
    buildStage();
    readyToPourOuMaterial();
    return true;
}

void Choc_PourChocolateMixtureScene::buildStage() {
    tableSprite = StepPictures::sprite(ChocolateLine::uicommon("bj_bj_4.png"));
    tableSprite->setAnchorPoint(engine::Point(0.5f, 0));
    tableSprite->setPosition(160, 0);
    // The cast drops the fraction: a window 1024 wide gives 3.2, so the table is stretched 3
    // times.
    tableSprite->setScaleX(static_cast<float>(static_cast<int>(winSize.width / 320)));
    mainLayer->addChild(tableSprite, 1);

    mouldSprite = StepPictures::sprite(QBUtilities::getCheeseCakePath("mj_mj1.png"));
    mouldSprite->setPosition(tableSprite->getPositionX(), 0.28f * tableSprite->getContentSize().height);
    mainLayer->addChild(mouldSprite, 2);

    // In front of the mould, its batter and the bowl.
    engine::Sprite* front = StepPictures::sprite(QBUtilities::getCheeseCakePath("mj_mj2.png"));
    // Anchored at its bottom centre and set on the mould's lower edge: a mould centred at y = 100
    // and 80 high puts it at 60. Its layer 4 is above the mould's 2 and the bowl's 3.
    front->setAnchorPoint(engine::Point(0.5f, 0));
    front->setPosition(mouldSprite->getPositionX(),
                       mouldSprite->getPositionY() - mouldSprite->getContentSize().height / 2);
    mainLayer->addChild(front, 4);
}

float Choc_PourChocolateMixtureScene::bowlY() const {
    // Falls back to 0 when an overriding buildStage() makes no table.
    return 0.6f * (tableSprite ? tableSprite->getContentSize().height : 0);
}

void Choc_PourChocolateMixtureScene::readyToPourOuMaterial() {
    stage = Stage::Arriving;
    bowlSprite = KRPourOutAccelerateSprite::spriteWithFileName(look.bowl);
    if (!bowlSprite) return;
    const float y = bowlY();
    bowlSprite->setPosition(winSize.width + bowlSprite->getContentSize().width, y);
    bowlSprite->setDelegate(this);
    bowlSprite->setPourOutAngleRange(0, look.pourLimit, 0);
    bowlSprite->setTouchEnabled(false);
    bowlSprite->setAccelerometerEnabled(false);
    mainLayer->addChild(bowlSprite, look.bowlZ);

    // As a child of the bowl, the stream moves and tilts with it. It stays transparent until the
    // pour starts.
    streamSprite = StepPictures::childOf(bowlSprite, look.streamFirst, 0, look.streamAt);
    streamSprite->setAnchorPoint(look.streamAnchor);
    streamSprite->setRotation(look.streamRotation);
    streamSprite->setOpacity(0);

    // The target is counted on a width of 320: 0.6 gives x = 192.
    materialMoveinOrMoveout(bowlSprite, engine::Point(look.targetX * 320, y),
                            engine::callfuncNSelector(&Choc_PourChocolateMixtureScene::readyToPourOutMaterialCallFunc));
}

void Choc_PourChocolateMixtureScene::readyToPourOutMaterialCallFunc(engine::Node*) {
    if (stage != Stage::Arriving) return;
    stage = Stage::Waiting;
    const engine::Point mould = mouldSprite->getPosition();
    tipBubble = makeTipBubble(mainLayer.get(), "tilt_milk",
                              mould + engine::Point(0, 0.2f * mouldSprite->getContentSize().height), 10, true);
    armAccelerateTool(bowlSprite);
    // Created only now, so batterSprite is null until the bowl has arrived. It starts low in the
    // mould, at 0.4 of its height, and unseen.
    batterSprite = StepPictures::childOf(mouldSprite, ChocolateLine::chocolate("qd_qd_3.png"), 0, {0.5f, 0.4f});
    batterSprite->setOpacity(0);
}

void Choc_PourChocolateMixtureScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    // A touch during the bowl's turn reports a second time.
    if (stage != Stage::Waiting || sprite != bowlSprite) return;
    stage = Stage::Pouring;
    hideTip();
    startRepeating(pourSound);
    disarmAccelerateTool(bowlSprite);
    showPicture(bowlSprite, look.bowlWhilePouring);

    // One sequence, so the fade counts towards the pour: 0.5 s, then 3 rounds of two 0.3 s frames,
    // 2.3 s in all before the callback.
    streamSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kStreamFadeSeconds),
        streamAnimation(look.streamFirst, look.streamSecond, kStreamRepeats, kStreamFrameSeconds),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&Choc_PourChocolateMixtureScene::stopPouroutMaterial))));
    pourIntoStage();
}

void Choc_PourChocolateMixtureScene::pourIntoStage() {
    // An override of the arrival step may leave the batter out; the stream then runs without it.
    if (!batterSprite) return;
    // Must match the stream's sequence, 0.5 + 2 * 0.3 * 3 = 2.3 s, so that the batter stops rising
    // when the stream ends.
    const float pourSeconds = kStreamFadeSeconds + 2 * kStreamFrameSeconds * kStreamRepeats;
    // The batter is opaque after 1 s but goes on climbing: in a mould 200 high it moves from y =
    // 80 to y = 115.
    batterSprite->runAction(engine::Spawn::create(
        engine::FadeIn::create(1.0f),
        engine::MoveTo::create(pourSeconds, engine::Point(batterSprite->getPositionX(),
                                                          0.575f * mouldSprite->getContentSize().height))));
}

void Choc_PourChocolateMixtureScene::stopPouroutMaterial(engine::Node* stream) {
    if (stage != Stage::Pouring) return;
    stage = Stage::Leaving;
    // Ends the repeating started in startPourOut(); the two calls have to stay paired.
    stopRepeating(pourSound);
    showPicture(bowlSprite, look.bowl);
    stream->removeFromParent();
    streamSprite = nullptr;
    bowlSprite->runAction(engine::Sequence::create(
        engine::RotateBy::create(0.5f, look.returnTurn),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(winSize.width + bowlSprite->getContentSize().width, bowlSprite->getPositionY())),
        engine::CallFuncN::create(this,
                                  engine::callfuncNSelector(&Choc_PourChocolateMixtureScene::stopPouroutMaterialCallFunc))));
}

void Choc_PourChocolateMixtureScene::stopPouroutMaterialCallFunc(engine::Node* bowl) {
    // Needs no stage test: the guard in stopPouroutMaterial() lets this sequence be queued only
    // once per pour.
    bowl->removeFromParent();
    bowlSprite = nullptr;
    stage = Stage::Done;
    showNextSceneButton();
}
