// MakeYogurtSolidScene: the bouncing signal, the lever pulled by a finger, the cup filling on
// its own, and the serving built for the decorate step.
#include "recipes/yogurt/MakeYogurtSolidScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"
#include "recipes/yogurt/DecorateScene.h"
#include "recipes/yogurt/YogurtLine.h"

namespace {

// The pictures that follow the yogurt's taste (0 plain, 1 strawberry).
struct DispenseLook {
    // Fills the cup during dispensing.
    const char* cupYogurt;
    // Also the picture the stream sprite is built with in init, before it starts to alternate with
    // streamSecond.
    const char* streamFirst;
    const char* streamSecond;
    // Not used while dispensing; nextStepScene stands it on the serving table.
    const char* swirl;
};

// Row order matters: dispenseLook takes row 0 for plain and row 1 for strawberry.
constexpr DispenseLook kDispenseLooks[] = {
    {"nyj_yw_1.png", "nyj_yw_2.png", "nyj_yw_3.png", "zl_zb_zb_33.png"},
    {"nyj_cm_1.png", "nyj_cm_2.png", "nyj_cm_3.png", "zl_zb_zb_34.png"},
};

const DispenseLook& dispenseLook() {
    // The comparison keeps the index inside the table: a taste other than 0 or 1 gets the plain
    // row.
    return kDispenseLooks[GameSharedService::getGameInstance()->yogurtTaste == 1 ? 1 : 0];
}

const char* yogurt(const char* file) { return YogurtLine::yogurt(file); }

const StepSkeleton kSkeleton = YogurtLine::skeleton(
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top}, StepAd::BannerOnEntering);

// The stream's times add up to the step's length: 0.2 delay + 0.5 fade in + 2 pictures x 0.2 x 8
// loops + 0.5 fade out = 4.4 s.
constexpr float kStreamDelay = 0.2f;
constexpr float kStreamFade = 0.5f;
constexpr float kStreamFrame = 0.2f;
constexpr unsigned int kStreamLoops = 8;
// Ends 0.2 s before the stream's 4.4 s, so the cup is full before stopMakeYogurtSolid runs; keep
// it below that sum.
constexpr float kRiseSeconds = 4.2f;
constexpr float kCupFadeSeconds = 1.0f;

}  // namespace

engine::Scene* MakeYogurtSolidScene::scene() { return sceneOf<MakeYogurtSolidScene>(); }

MakeYogurtSolidScene* MakeYogurtSolidScene::create() { return engine::createObject<MakeYogurtSolidScene>(); }

const StepSkeleton& MakeYogurtSolidScene::skeleton() const { return kSkeleton; }

bool MakeYogurtSolidScene::init() {
    if (!LineStepScene::init()) return false;
    engine::Layer* bottom = mainLayer.get();

    auto place = [bottom](const char* file, engine::Point position, engine::Point anchor, int z) {
        return YogurtLine::place(bottom, file, position, anchor, z);
    };
    machineBackSprite = place(yogurt("nyj_nyj_1.png"), at(0.5f, 0), {0.5f, 0}, 1);
    place(yogurt("nyj_zb_2.png"), at(0.5f, 0.05f), {0.5f, 0}, 2);
    machineFrontSprite = place(yogurt("nyj_nyj_2.png"), at(0.5f, 0.52f), {0.5f, 0}, 3);
    const engine::Size front = machineFrontSprite->getContentSize();
    // The lever's y is worked out in the layer from the front's base plus 0.82 of its height. On a
    // design 960 high with a front 300 tall that is 499.2 + 246 = 745.2.
    leverSprite = place(yogurt("nyj_nyj_4.png"),
                        {0.5f * size.width, machineFrontSprite->getPositionY() + 0.82f * front.height}, {0.5f, 0}, 5);
    place(yogurt("nyj_zb_1.png"), at(0.5f, 0.05f), {0.5f, 0}, 6);
    signalSprite = StepPictures::sprite(QBUtilities::getUICommonPath("signal.png"));
    // The height matches the top of the bounce in updatePicture, so the first bounce starts
    // without a jump.
    signalSprite->setPosition(0.5f * size.width + 0.3f * signalSprite->getContentSize().width, 0.73f * size.height);
    bottom->addChild(signalSprite, 8);

    yogurtStream = StepPictures::sprite(yogurt(dispenseLook().streamFirst));
    // A child of the front, placed in its coordinates: 5% of the stream's height reaches up behind
    // the front's lower edge and the rest hangs below it.
    yogurtStream->setAnchorPoint(engine::Point(0.5f, 0.95f));
    yogurtStream->setPosition(0.5f * front.width, 0);
    yogurtStream->setOpacity(0);
    machineFrontSprite->addChild(yogurtStream, -1);

    setTouchEnabled(true);
    tipBubble = makeTipBubble(bottom, "press_button_to_start", at(0.5f, 0.33f), kTipZ, false);
    // A bounce takes 0.7 + 0.2 = 0.9 s, so at this 1 s interval the signal rests about 0.1 s
    // between bounces.
    schedule(engine::scheduleSelector(&MakeYogurtSolidScene::updatePicture), kSignalInterval);
    return true;
}

// Expects the lever's position to be its bottom middle, as init anchors it. For a lever at (320,
// 700), 100 x 80, on a design 640 wide, the box runs from x 238 to 402 and from y 700 to 780.
engine::Rect MakeYogurtSolidScene::leverRect(engine::Point lever, engine::Size leverSize, float designWidth) {
    return engine::Rect(lever.x - 0.5f * leverSize.width - 0.05f * designWidth, lever.y,
                        leverSize.width + 0.1f * designWidth, leverSize.height);
}

// One bounce at a time: a call while the last bounce still runs leaves it alone.
void MakeYogurtSolidScene::updatePicture(float) {
    if (stage != Stage::Waiting || !signalSprite || signalSprite->getActionByTag(kBounceTag)) return;
    // Both moves go to fixed heights rather than by distances, so repeated bounces cannot drift.
    const float x = signalSprite->getPositionX();
    engine::Action* bounce = engine::Sequence::create(
        engine::MoveTo::create(kSignalDownSeconds, engine::Point(x, 0.5f * size.height)),
        engine::MoveTo::create(kSignalUpSeconds, engine::Point(x, 0.73f * size.height)));
    // The tag is what the check at the top finds; it goes away with the action, which lets the
    // next call bounce again.
    bounce->setTag(kBounceTag);
    signalSprite->runAction(bounce);
}

void MakeYogurtSolidScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (stage != Stage::Waiting || touches.empty()) return;
    // The lever's position is in the layer's space, so the touch is brought there before the
    // comparison.
    const engine::Point at = mainLayer->convertToNodeSpace(touches.front()->getLocation());
    if (!leverRect(leverSprite->getPosition(), leverSprite->getContentSize(), size.width).containsPoint(at)) return;
    if (tipBubble) tipBubble->setVisible(false);
    // Taking the lever only arms the pull; ccTouchesMoved does the rest.
    leverGrabbed = true;
}

void MakeYogurtSolidScene::ccTouchesMoved(const engine::TouchSet& touches) {
    if (stage != Stage::Waiting || !leverGrabbed || touches.empty()) return;
    const engine::Point previous = mainLayer->convertToNodeSpace(touches.front()->getPreviousLocation());
    // Looks at where the finger was before this move. With the base at 700, a move from 705 to 690
    // does nothing yet; the next one, from 690, pulls the lever.
    if (previous.y >= leverSprite->getPositionY()) return;
    // Anchored by its top now, the lever hangs down from the same point it stood on, so its
    // position needs no change.
    showLever("nyj_nyj_5.png", {0.5f, 1});
    startDispensing();
}

// Letting go before the pull means the lever must be taken again. After the pull it changes
// nothing: the dispensing runs on its own.
void MakeYogurtSolidScene::ccTouchesEnded(const engine::TouchSet&) { leverGrabbed = false; }

// Treated as a release, so an interrupted touch does not leave the lever held.
void MakeYogurtSolidScene::ccTouchesCancelled(const engine::TouchSet&) { leverGrabbed = false; }

void MakeYogurtSolidScene::showLever(const char* picture, engine::Point anchor) {
    // If the picture does not load the old one stays, while the anchor below still changes.
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(yogurt(picture)))
        leverSprite->setTextureWithFullRect(texture);
    leverSprite->setAnchorPoint(anchor);
}

void MakeYogurtSolidScene::startDispensing() {
    // Leaving Waiting first shuts out further touches, so one pull starts one dispensing.
    stage = Stage::Dispensing;
    unschedule(engine::scheduleSelector(&MakeYogurtSolidScene::updatePicture));
    if (signalSprite) {
        signalSprite->stopAllActions();
        signalSprite->removeFromParent();
        // The layer owned the sprite, so the pointer is cleared with its removal; updatePicture
        // tests it for null.
        signalSprite = nullptr;
    }

    const DispenseLook& look = dispenseLook();
    cupYogurtSprite = StepPictures::sprite(yogurt(look.cupYogurt));
    cupYogurtSprite->setAnchorPoint(engine::Point(0.5f, 0));
    cupYogurtSprite->setPosition(at(0.5f, 0.05f));
    cupYogurtSprite->setOpacity(0);
    // Starts at 0.9 in width alone; the ScaleTo below widens it to full size as the yogurt rises.
    cupYogurtSprite->setScaleX(0.9f);
    // This z lies between the two nyj_zb pictures at 2 and 6, which stand on the same spot, so the
    // yogurt appears inside them.
    mainLayer->addChild(cupYogurtSprite, kCupYogurtZ);
    // The machine's back stands on the layer's bottom edge, so a fifth of its height is also a
    // height in the layer: 180 for a back 900 tall.
    const float top = 0.2f * machineBackSprite->getContentSize().height;
    cupYogurtSprite->runAction(engine::Spawn::create(
        engine::ScaleTo::create(kRiseSeconds, 1), engine::FadeIn::create(kCupFadeSeconds),
        engine::MoveTo::create(kRiseSeconds, engine::Point(cupYogurtSprite->getPositionX(), top))));

    // The end of the step hangs on this sequence, so the stream must not be removed or have its
    // actions stopped before the callback.
    yogurtStream->runAction(engine::Sequence::create(
        engine::DelayTime::create(kStreamDelay), engine::FadeIn::create(kStreamFade),
        YogurtLine::framesOf({look.streamFirst, look.streamSecond}, kStreamFrame, kStreamLoops), engine::FadeOut::create(kStreamFade),
        engine::CallFunc::create(this, engine::callfuncSelector(&MakeYogurtSolidScene::stopMakeYogurtSolid))));

    if (dispenseSoundArmed) {
        dispenseSoundArmed = false;
        startRepeating(dispenseSound);
    }
}

void MakeYogurtSolidScene::soundYogurtSchedule(float) { repeatSound(dispenseSound); }

void MakeYogurtSolidScene::stopMakeYogurtSolid() {
    stage = Stage::Done;
    leverGrabbed = false;
    setTouchEnabled(false);
    engine::SoundEngine::getInstance()->stopAllEffects();
    // Ends the repeats as well; silencing the effects alone would let the next repeat start the
    // sound again.
    stopRepeating(dispenseSound);
    // The wait runs on the lever, which stays on the scene; the change of picture and anchor below
    // does not disturb it.
    leverSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(kNextDelaySeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&MakeYogurtSolidScene::nextMenuVision))));
    yogurtStream->setVisible(false);
    // Undoes the pull: upright picture, anchored by its base on the same point.
    showLever("nyj_nyj_4.png", {0.5f, 0});
}

void MakeYogurtSolidScene::nextMenuVision() { showNextSceneButton(); }

// The serving stands on this scene while it slides away; the decorate step takes the cup
// front and the spoon from it.
engine::Scene* MakeYogurtSolidScene::nextStepScene() {
    // More than a getter: it adds the serving to this scene before the next one is made.
    engine::Sprite* table = StepPictures::sprite(QBUtilities::getUICommonPath("ui_bg_3.png"));
    table->setAnchorPoint(engine::Point(0.5f, 0));
    table->setPosition(at(0.5f, 0));
    mainLayer->addChild(table, 1);
    auto onTable = [table](const char* file, engine::Point fraction, engine::Point anchor, int z) {
        engine::Sprite* sprite = StepPictures::sprite(yogurt(file));
        const engine::Size t = table->getContentSize();
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(fraction.x * t.width, fraction.y * t.height);
        table->addChild(sprite, z);
        return sprite;
    };
    // The z values nest the serving: this picture 1, spoon 2, swirl 3, cup front 4.
    // SelectCupAndScoopScene::init uses the same places and order, so keep the two alike.
    onTable("zl_zb_zb_31.png", {0.5f, 0.5f}, {0.5f, 0}, 1);
    engine::Sprite* cupFront = onTable("zl_zb_zb_32.png", {0.5f, 0.5f}, {0.5f, 0}, 4);
    onTable(dispenseLook().swirl, {0.5f, 1}, {0.5f, 0}, 3);
    engine::Sprite* spoon = onTable("zl_sz_sz_7.png", {0.6f, 1.2f}, {0.2f, 0.2f}, 2);
    return DecorateScene::scene(cupFront, spoon);
}
