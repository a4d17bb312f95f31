// MouldFillingStep: the bowl in, the pour with its stream and rising batter, the bowl out.
#include "recipes/common/MouldFillingStep.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"

namespace {
// The step runs as a chain of callbacks. loadGameUI builds the still picture and ends in
// readyToPourOut, whose slide-in calls readyToPourOutMoveCallFunc to arm the bowl. The armed bowl
// reports through startPourOut, the stream's sequence ends in stopMilkPourOutFlour, and the bowl's
// slide out ends in readyToAddSugarFlour, which shows Next. Each hand-over moves the shared stage
// on by one, and the pour can begin only from Waiting. Pictures, stream position and rise come
// from mouldLook().
const char* cheese(const char* file) { return QBUtilities::getCheeseCakePath(file); }
}  // namespace

// Called after init, which makes these layers. adLayer and buttonLayer share z 3, so the order of
// adding them puts buttons and tip above the advert.
void MouldFillingStep::addSubLayers(engine::Scene* scene) {
    scene->addChild(adLayer.get(), 3);
    scene->addChild(mainLayer.get(), 2);
    scene->addChild(buttonLayer.get(), 3);
}

bool MouldFillingStep::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(true);
    loadGameUI();
    return true;
}

void MouldFillingStep::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
}

void MouldFillingStep::loadGameUI() {
    QBUtilities::scaleLayerToLeftbottom(this, size);
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);
    adLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftTop);
    QBUtilities::addAdvert(adLayer.get());
    buttonLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);
    // Must come before mouldLook() is read: a line that picks its table by game state does so
    // here, and the reference below is used for the rest of the build.
    pickLook();
    const MouldLook& look = mouldLook();

    if (look.table) {
        engine::Sprite* table = StepPictures::sprite(look.table);
        table->setPosition(at(0.5f, 0.5f));
        mainLayer->addChild(table, -1);
    }
    mouldSprite = StepPictures::sprite(cheese("mj_mj1.png"));
    mouldSprite->setPosition(at(0.5f, 0.3f));
    mainLayer->addChild(mouldSprite, 1);
    // The batter at z 2 sits between the mould picture at z 1 and the front picture at z 3, so
    // while it rises the front still covers whatever part overlaps it.
    batterSprite = StepPictures::sprite(look.batter);
    batterSprite->setPosition(at(0.5f, 0.3f));
    batterSprite->setVisible(false);
    mainLayer->addChild(batterSprite, 2);
    engine::Sprite* front = StepPictures::sprite(cheese("mj_mj2.png"));
    front->setPosition(at(0.5f, 0.3f));
    mainLayer->addChild(front, 3);

    readyToPourOut();
}

void MouldFillingStep::readyToPourOut() {
    const MouldLook& look = mouldLook();
    stage = Stage::Entering;
    // Batter, stream and bowl all have z 2 in mainLayer and are added in that order, so the stream
    // draws over the batter and the bowl over the stream.
    streamSprite = StepPictures::sprite(look.streamFirst);
    streamSprite->setPosition(at(look.stream.x, look.stream.y));
    streamSprite->setVisible(false);
    mainLayer->addChild(streamSprite, 2);

    bowlSprite = KRPourOutAccelerateSprite::spriteWithFileName(look.bowl);
    if (!bowlSprite) return;
    if (look.bowlCover)
        StepPictures::childOf(bowlSprite, look.bowlCover, 5, {0.5f, 0.5f});
    if (look.bowlContent)
        StepPictures::childOf(bowlSprite, look.bowlContent, 4, {0.5f, 0.6f});
    // Starts a whole bowl width past the right edge: with a design width of 480 and a bowl 100
    // wide, x is 580. sendToolOutRight uses the same x for the way out.
    bowlSprite->setPosition(
        engine::Point(size.width + bowlSprite->getContentSize().width, 0.7f * size.height));
    bowlSprite->setDelegate(this);
    // Tilt and touch stay off during the slide, so the bowl cannot pour before it stands over the
    // mould; readyToPourOutMoveCallFunc turns them on.
    bowlSprite->setAccelerometerEnabled(false);
    bowlSprite->setTouchEnabled(false);
    bowlRestRotation = 0;
    bowlSprite->setPourOutAngleRange(0, -60, 0);
    mainLayer->addChild(bowlSprite, 2);
    toolMoveInOrOutToHandel(bowlSprite, at(0.65f, 0.7f),
                            engine::callfuncNDSelector(&MouldFillingStep::readyToPourOutMoveCallFunc));
}

void MouldFillingStep::readyToPourOutMoveCallFunc(engine::Node*, void*) {
    stage = Stage::Waiting;
    armAccelerateTool(bowlSprite);
    tipBubble = makeTipBubble(buttonLayer.get(), "tilt_dough_to_mold", at(0.5f, 0.1f), kTipZ, true);
}

void MouldFillingStep::startPourOut(KRPourOutAccelerateSprite* bowl) {
    // The stage changes straight after this test, so a repeated report for the same pour finds
    // Pouring and returns instead of starting a second stream and rise.
    if (stage != Stage::Waiting || bowl != bowlSprite) return;
    stage = Stage::Pouring;
    const MouldLook& look = mouldLook();
    hideTip();
    if (look.bowlWhilePouring) {
        if (engine::Texture2D* poured = engine::TextureCache::instance().addImage(look.bowlWhilePouring))
            bowl->setTextureWithFullRect(poured);
    }
    // From here the timed actions drive the pour; the player's tilt and touch no longer steer the
    // bowl.
    disarmAccelerateTool(bowl);

    streamSprite->setVisible(true);
    // Five rounds of two 0.2 s frames last 2 s, and the delay makes it 2.5 s before the bowl
    // leaves. The batter needs 0.3 + 2 = 2.3 s, so it has settled by then.
    streamSprite->runAction(engine::Sequence::create(
        streamAnimation(look.streamFirst, look.streamSecond, kStreamRepeats),
        engine::DelayTime::create(kAfterStreamSeconds),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&MouldFillingStep::stopMilkPourOutFlour))));

    batterSprite->setOpacity(0);
    batterSprite->setVisible(true);
    // The rise is a share of the batter picture's height, not of the screen: 0.1 of a picture 80
    // high lifts it by 8 points.
    const float rise = look.rise * batterSprite->getContentSize().height;
    batterSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kBatterFadeSeconds),
        engine::MoveBy::create(kRiseSeconds, engine::Point(0, rise))));
}

void MouldFillingStep::stopMilkPourOutFlour(engine::Node*) {
    stage = Stage::Leaving;
    // mainLayer owned the sprite, so the pointer is cleared with the removal and getStreamSprite()
    // returns null from now on.
    streamSprite->removeFromParent();
    streamSprite = nullptr;
    sendToolOutRight(bowlSprite, bowlRestRotation, engine::callfuncNSelector(&MouldFillingStep::readyToAddSugarFlour));
}

void MouldFillingStep::readyToAddSugarFlour(engine::Node* bowl) {
    // The node is the bowl itself, handed over by sendToolOutRight once it is past the edge.
    bowl->removeFromParent();
    bowlSprite = nullptr;
    stage = Stage::Done;
    showNextSceneButton();
}
