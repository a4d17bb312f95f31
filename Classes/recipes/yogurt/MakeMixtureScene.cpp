// MakeMixtureScene: the juice (strawberry only), the starter and the milk powder in either
// order, and the stirring counted by the swirl's loops.
#include "recipes/yogurt/MakeMixtureScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/common/StepPictures.h"
#include "recipes/yogurt/MakeYogurtMaterialScene.h"
#include "recipes/yogurt/YogurtLine.h"

#include <algorithm>
#include <cmath>

namespace {

const char* yogurt(const char* file) { return YogurtLine::yogurt(file); }

const StepSkeleton kSkeleton = YogurtLine::skeleton(
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top}, StepAd::Banner);

// How the stirring looks for each taste (0 plain, 1 strawberry).
struct StirLook {
    bool pinkMilk;           // the pink milk swirls, not the plain one
    const char* frames[3];
    bool countAtLoopStart;   // the count comes with each loop's first frame, else after its last
};

// Indexed by the strawberry flag, 0 or 1, both in stirredMilk and in didMoveSprite, so the order
// of the rows matters.
constexpr StirLook kStirLooks[] = {
    {false, {"jrnn_milk_1.png", "jrnn_milk_2.png", "jrnn_milk_3.png"}, true},
    {true, {"jrnn_cm_1.png", "jrnn_cm_2.png", "jrnn_cm_3.png"}, false},
};

// The two powders: the item on the table, the packet's stream frames and the tip it shows.
struct PowderLook {
    // The same picture serves twice: small on the table, then larger as the packet that
    // didStartMovingSprite asks makePacket for.
    const char* item;
    const char* streamFirst;
    const char* streamSecond;
    const char* tip;
};

constexpr PowderLook kStarter = {"tjyl_rsj_1.png", "tjyl_rsj_2.png", "tjyl_rsj_3.png", "tilt_yogurt"};
constexpr PowderLook kMilkPowder = {"tjyl_tznn_1.png", "tjyl_tznn_2.png", "tjyl_tznn_3.png", "tilt_milkPower"};

constexpr float kPacketTipped = -120;
// Its negative, +100, is the juice stream's rotation, which cancels the carton's full tilt, and
// also the turn back before the carton leaves.
constexpr float kJuiceTipped = -100;
constexpr float kMilkFadeSeconds = 1.5f;
constexpr float kJuiceFadeInSeconds = 1.0f;
constexpr unsigned int kJuiceLoops = 4;

}  // namespace

engine::Scene* MakeMixtureScene::scene() { return sceneOf<MakeMixtureScene>(); }

MakeMixtureScene* MakeMixtureScene::create() { return engine::createObject<MakeMixtureScene>(); }

const StepSkeleton& MakeMixtureScene::skeleton() const { return kSkeleton; }

engine::Scene* MakeMixtureScene::nextStepScene() { return MakeYogurtMaterialScene::scene(); }

bool MakeMixtureScene::init() {
    if (!LineStepScene::init()) return false;
    // Only taste 1 is strawberry; any other value takes the plain path.
    strawberry = GameSharedService::getGameInstance()->yogurtTaste == 1;
    engine::Layer* bottom = getBottomLayer();
    auto place = [bottom](const char* file, engine::Point position, engine::Point anchor, int z) {
        return YogurtLine::place(bottom, file, position, anchor, z);
    };
    engine::Sprite* table = place(YogurtLine::uicommon("ui_bg_3.png"), at(0.5f, 0), {0.5f, 0}, 1);
    table->setScaleX(std::floor(engine::Director::getInstance()->getWinSize().width / size.width));
    potSprite = place(yogurt("jrnn_ng_1.png"), at(0.5f, 0.4f), {0.33f, 0.5f}, 2);
    place(yogurt("jrnn_ng_2.png"), at(0.5f, 0.4f), {0.328f, 0.5f}, 6);
    // The plain milk at z 4 covers the pink one at z 3, and both lie between the pot's pictures at
    // 2 and 6. The juice can therefore change the color by a crossfade in place.
    milkSprite = place(yogurt("jrnn_nn_1.png"), at(0.5f, 0.42f), {0.5f, 0.5f}, 4);
    strawberryMilkSprite = place(yogurt("jrnn_cm_1.png"), at(0.5f, 0.42f), {0.5f, 0.5f}, 3);
    strawberryMilkSprite->setOpacity(0);

    // The strawberry path takes a detour through the juice and comes back to readyToAddMaterial in
    // strawberryJuiceLeft; from there both paths are the same.
    if (strawberry)
        readyToPourOutStrawberryJuice();
    else
        readyToAddMaterial();
    return true;
}

// --- the strawberry juice ---------------------------------------------------------------

void MakeMixtureScene::readyToPourOutStrawberryJuice() {
    // The stage member starts as ItemsArriving, so it has to be set here, or the arrival callback
    // would ignore the carton and never arm it.
    stage = Stage::JuiceArriving;
    tipBubble = makeTipBubble(getBottomLayer(), "tilt_strawberryJuice", at(0.5f, 0.15f), YogurtLine::kTipZ, false);
    juiceCarton = KRPourOutAccelerateSprite::spriteWithFileName(yogurt("tjyl_cmz_1.png"));
    if (!juiceCarton) return;
    juiceCarton->setPosition(size.width + juiceCarton->getContentSize().width, 0.7f * size.height);
    getBottomLayer()->addChild(juiceCarton, 5);
    juiceCarton->setDelegate(this);
    juiceCarton->setTouchEnabled(false);
    juiceCarton->setAccelerometerEnabled(false);
    juiceCarton->setPourOutAngleRange(0, kJuiceTipped, 0);
    materialMoveinOrMoveout(juiceCarton, at(0.6f, 0.7f),
                            engine::callfuncNSelector(&MakeMixtureScene::readyToPourOutStrawberryJuiceCallFunc));
}

void MakeMixtureScene::readyToPourOutStrawberryJuiceCallFunc(engine::Node*) {
    if (stage != Stage::JuiceArriving) return;
    stage = Stage::JuiceArmed;
    armAccelerateTool(juiceCarton);
}

// Called by the stream's own action when its frames are over. The stream is dropped and its
// pointer cleared before the carton turns back and slides out.
void MakeMixtureScene::stopPouroutStrawberryJuice() {
    if (stage != Stage::JuicePouring) return;
    stage = Stage::JuiceLeaving;
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(pourSound);
    juiceStream->removeFromParent();
    juiceStream = nullptr;
    juiceCarton->runAction(engine::Sequence::create(
        engine::RotateBy::create(kPacketTurnSeconds, -kJuiceTipped),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(size.width + juiceCarton->getContentSize().width, juiceCarton->getPositionY())),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&MakeMixtureScene::strawberryJuiceLeft))));
}

// The carton itself is removed in readyToAddMaterial, not here.
void MakeMixtureScene::strawberryJuiceLeft(engine::Node*) {
    if (stage == Stage::JuiceLeaving) readyToAddMaterial();
}

// --- the two powders ----------------------------------------------------------------------

void MakeMixtureScene::readyToAddMaterial() {
    // Null on the plain path, where init comes straight here; on the strawberry path this is the
    // carton that has just slid out.
    if (juiceCarton) {
        juiceCarton->removeFromParent();
        juiceCarton = nullptr;
    }
    stage = Stage::ItemsArriving;
    // Items stay deaf to touches until readyToAddMaterialCallFunc, so none can be picked while
    // still sliding. A picture that fails to load gives null.
    auto makeItem = [this](const char* picture) {
        KRTouchableSprite* item = KRTouchableSprite::spriteWithFileName(yogurt(picture));
        if (!item) return item;
        item->setScale(kItemScale);
        item->setDelegate(this);
        item->setTouchEnabled(false);
        return item;
    };
    starterItem = makeItem(kStarter.item);
    milkPowderItem = makeItem(kMilkPowder.item);
    if (!starterItem || !milkPowderItem) return;
    const float starterHalf = 0.5f * starterItem->getContentSize().width;
    starterItem->setPosition(size.width + starterHalf, 0.68f * size.height);
    // The powder starts a quarter of the width behind the starter, plus half of each item. With a
    // width of 640 and items 200 and 160 wide, the starter begins at 740 and the powder at 740 +
    // 160 + 80 = 980.
    milkPowderItem->setPosition(
        size.width + starterHalf + 0.25f * size.width + 0.5f * milkPowderItem->getContentSize().width, 0.68f * size.height);
    getBottomLayer()->addChild(starterItem, 4);
    getBottomLayer()->addChild(milkPowderItem, 4);
    starterItem->runAction(engine::MoveTo::create(kMaterialMoveSeconds, at(0.25f, 0.68f)));
    // Only this slide has a callback; its end opens the choice for both items.
    materialMoveinOrMoveout(milkPowderItem, at(0.75f, 0.68f),
                            engine::callfuncNSelector(&MakeMixtureScene::readyToAddMaterialCallFunc));
}

void MakeMixtureScene::readyToAddMaterialCallFunc(engine::Node*) {
    if (stage != Stage::ItemsArriving) return;
    stage = Stage::ChoosingItem;
    // The strawberry path already made a bubble for the juice, so only its text changes; the plain
    // path has none yet and makes it here.
    if (tipBubble) {
        showTip("tilt_yogurtOrmilk");
    } else {
        tipBubble = makeTipBubble(getBottomLayer(), "tilt_yogurtOrmilk", at(0.5f, 0.15f), YogurtLine::kTipZ, false);
    }
    starterItem->setTouchEnabled(true);
    milkPowderItem->setTouchEnabled(true);
}

void MakeMixtureScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    // The null test is needed because a picked item's member is null too, and a null sprite would
    // otherwise match it. Leaving ChoosingItem just below keeps a second item from being picked
    // while a packet is out.
    if (stage != Stage::ChoosingItem || !sprite || (sprite != starterItem && sprite != milkPowderItem)) return;
    const bool starter = sprite == starterItem;
    const PowderLook& look = starter ? kStarter : kMilkPowder;
    stage = Stage::PacketArmed;
    playStepEffect("sub_button.wav");
    if (tipBubble) {
        // The tip was hidden when the last tool poured, so for a later pick it has to be faded in
        // again before its new text can be seen.
        if (tipBubble->getOpacity() == 0) tipBubble->fadeIn();
        tipBubble->setText(look.tip);
    }
    // The other item waits until this packet has gone; stopPouroutPowerCallFunc gives its touch
    // back. For the second pick there is no other item, and this is null.
    if (KRTouchableSprite* other = starter ? milkPowderItem : starterItem) other->setTouchEnabled(false);
    // The touched item leaves at once; the sprite stops its own drag when it finds itself
    // without a parent.
    sprite->removeFromParent();
    (starter ? starterItem : milkPowderItem) = nullptr;
    (starter ? starterPour : milkPowderPour) = makePacket(look.item);
}

// Unlike the juice carton, a packet does not slide in: it appears over the pot, ready to tilt. The
// caller has set PacketArmed beforehand, so startPourOut accepts it from the first moment.
KRPourOutAccelerateSprite* MakeMixtureScene::makePacket(const char* picture) {
    KRPourOutAccelerateSprite* packet = KRPourOutAccelerateSprite::spriteWithFileName(yogurt(picture));
    if (!packet) return nullptr;
    packet->setPosition(at(0.55f, 0.65f));
    getBottomLayer()->addChild(packet, 5);
    packet->setDelegate(this);
    packet->setScale(kPacketScale);
    packet->startAccelerateTipAction();
    packet->setPourOutAngleRange(0, kPacketTipped, 0);
    return packet;
}

// One handler for three tools, told apart by stage and pointer together. Null is turned away
// first, since the members of absent tools are null and would compare equal.
void MakeMixtureScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    if (!sprite) return;
    if (stage == Stage::JuiceArmed && sprite == juiceCarton) {
        stage = Stage::JuicePouring;
        disarmAccelerateTool(sprite);
        hideTip();
        startRepeating(pourSound);
        // The crossfade takes 1.5 s. The stream lasts 2 frames of 0.2 s for 4 loops, 1.6 s, as its
        // 1 s fade-in runs alongside, so the milk is fully pink before the carton turns back.
        milkSprite->runAction(engine::FadeOut::create(kMilkFadeSeconds));
        strawberryMilkSprite->runAction(engine::FadeIn::create(kMilkFadeSeconds));
        juiceStream = StepPictures::sprite(yogurt("tjyl_cmz_2.png"));
        juiceStream->setPosition(0, sprite->getContentSize().height);
        juiceStream->setAnchorPoint(engine::Point(0.55f, 0.8f));
        juiceStream->setRotation(-kJuiceTipped);
        juiceStream->setOpacity(0);
        sprite->addChild(juiceStream, -1);
        juiceStream->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::FadeIn::create(kJuiceFadeInSeconds),
                                  YogurtLine::framesOf({"tjyl_cmz_2.png", "tjyl_cmz_3.png"}, 0.2f, kJuiceLoops)),
            engine::CallFunc::create(this, engine::callfuncSelector(&MakeMixtureScene::stopPouroutStrawberryJuice))));
        return;
    }
    if (stage != Stage::PacketArmed || (sprite != starterPour && sprite != milkPowderPour)) return;
    stage = Stage::PacketPouring;
    const PowderLook& look = sprite == starterPour ? kStarter : kMilkPowder;
    disarmAccelerateTool(sprite);
    hideTip();
    startRepeating(saltSound);
    powderStream = StepPictures::sprite(yogurt(look.streamFirst));
    powderStream->setPosition(0, 0.88f * sprite->getContentSize().height);
    powderStream->setAnchorPoint(engine::Point(0.85f, 1));
    // With the packet at -120, this leaves the powder 15 degrees off the upright, not straight
    // down like the juice.
    powderStream->setRotation(135);
    sprite->addChild(powderStream, -1);
    // Two frames of 0.3 s for 2 loops make 1.2 s of pouring. CallFuncN passes the stream on, and
    // stopPouroutPower finds the packet through it.
    powderStream->runAction(engine::Sequence::create(
        YogurtLine::framesOf({look.streamFirst, look.streamSecond}, kPowderFrameSeconds, kPowderLoops),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&MakeMixtureScene::stopPouroutPower))));
}

// Serves both powders without asking which one: the packet is the stream's parent, so a stream
// that has lost its parent is ignored.
void MakeMixtureScene::stopPouroutPower(engine::Node* stream) {
    if (stage != Stage::PacketPouring || !stream->getParent()) return;
    stage = Stage::PacketLeaving;
    stopRepeating(saltSound);
    // Hidden, not removed: it stays a child of the packet and goes when the packet is removed.
    stream->setVisible(false);
    engine::Node* packet = stream->getParent();
    packet->runAction(engine::Sequence::create(
        engine::RotateBy::create(kPacketTurnSeconds, -kPacketTipped),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(size.width + packet->getContentSize().width, packet->getPositionY())),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&MakeMixtureScene::stopPouroutPowerCallFunc))));
}

void MakeMixtureScene::stopPouroutPowerCallFunc(engine::Node* packet) {
    if (stage != Stage::PacketLeaving) return;
    // Compared before the packet is removed and its member cleared, as the rest of the method
    // depends on which powder this was.
    const bool starter = packet == starterPour;
    packet->removeFromParent();
    (starter ? starterPour : milkPowderPour) = nullptr;
    // The stream went with its packet, so the pointer must not outlive it.
    powderStream = nullptr;
    // Decides between another powder and stirring. Starter first: milkPowderItem is still set, so
    // the stage returns to ChoosingItem. When the powder's packet then leaves, starterItem is
    // null, both items are gone and the stirring begins.
    if (KRTouchableSprite* waiting = starter ? milkPowderItem : starterItem) {
        stage = Stage::ChoosingItem;
        waiting->setTouchEnabled(true);
        return;
    }
    if (!starterItem && !milkPowderItem) readyTostirMixture();
}

// --- stirring ------------------------------------------------------------------------------

void MakeMixtureScene::readyTostirMixture() {
    stage = Stage::Stirring;
    showTip("move_stir_stick");
    if (tipBubble) tipBubble->setPosition(at(0.5f, 0.15f));
    stirStick = KRTouchableSprite::spriteWithFileName(yogurt("tjyl_sz_1.png"));
    if (!stirStick) return;
    stirStick->setPosition(at(0.5f, 0.5f));
    // The anchor is a fifth of the way up the stick, so the position that didMoveSprite holds in
    // the pot is a point near its lower end, not its middle.
    stirStick->setAnchorPoint(engine::Point(0.5f, 0.2f));
    stirStick->setRotation(20);
    stirStick->setDelegate(this);
    getBottomLayer()->addChild(stirStick, 5);
}

// The box reaches 0.16 of the width left of the pot's position and 0.22 right of it, because the
// pot's anchor is at 0.33 and not in the middle. For a pot at (320, 400) sized 300 by 200, x runs
// from 272 to 386 and y from 374 to 424.
engine::Rect MakeMixtureScene::stirZone(engine::Point pot, engine::Size potSize) {
    return engine::Rect(pot.x - 0.16f * potSize.width, pot.y - 0.13f * potSize.height, 0.38f * potSize.width,
                        0.25f * potSize.height);
}

// Each axis is held on its own, so a stick dragged past one side still slides along it. In a box
// with x from 272 to 386 and y from 374 to 424, (400, 380) becomes (386, 380).
engine::Point MakeMixtureScene::clampToZone(engine::Point point, const engine::Rect& zone) {
    return engine::Point(std::clamp(point.x, zone.getMinX(), zone.getMaxX()),
                         std::clamp(point.y, zone.getMinY(), zone.getMaxY()));
}

// Starting and stopping the swirl both go through here, so they act on the same sprite.
engine::Sprite* MakeMixtureScene::stirredMilk() const {
    return kStirLooks[strawberry ? 1 : 0].pinkMilk ? strawberryMilkSprite : milkSprite;
}

void MakeMixtureScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::Stirring || sprite != stirStick) return;
    const engine::Rect zone = stirZone(potSprite->getPosition(), potSprite->getContentSize());
    // A move that leaves the box is only pulled back: it starts neither sound nor swirl, though a
    // swirl already running goes on.
    if (!zone.containsPoint(sprite->getPosition())) {
        sprite->setPosition(clampToZone(sprite->getPosition(), zone));
        return;
    }
    if (tipBubble) tipBubble->setVisible(false);
    if (stirSoundArmed) {
        stirSoundArmed = false;
        startRepeating(mixSound);
    }
    // Moves come many times in one stroke. The flag lets only the first one inside the box start
    // the swirl; otherwise every move would put one more endless action on the milk and the counts
    // would pile up.
    if (stirAnimationArmed) {
        stirAnimationArmed = false;
        const StirLook& look = kStirLooks[strawberry ? 1 : 0];
        // One round of three frames, 0.6 s; the endless repeat around it does the looping.
        engine::FiniteTimeAction* swirl =
            YogurtLine::framesOf({look.frames[0], look.frames[1], look.frames[2]}, kStirFrameSeconds);
        engine::FiniteTimeAction* count =
            engine::CallFunc::create(this, engine::callfuncSelector(&MakeMixtureScene::countTotal));
        // Spawn fires the count as a loop begins, Sequence once it is over. In one unbroken stroke
        // the plain milk counts at 0, 0.6, 1.2 and 1.8 s, and the pink milk at 0.6, 1.2, 1.8 and
        // 2.4 s.
        stirredMilk()->runAction(engine::RepeatForever::create(
            look.countAtLoopStart ? static_cast<engine::FiniteTimeAction*>(engine::Spawn::create(swirl, count))
                                  : engine::Sequence::create(swirl, count)));
    }
}

// The fourth count is the first above 3. Stirring may go on after that, and each further loop
// calls showNextSceneButton again, so that call has to bear repeating.
void MakeMixtureScene::countTotal() {
    ++stirCount;
    if (stirCount > kCountsBeforeNext) showNextSceneButton();
}

// Lifting the stick ends the swirl and the sound and arms both for the next stroke. stirCount is
// kept, so the loops of several short strokes add up. For the pink milk, a loop cut off here has
// not been counted.
void MakeMixtureScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::Stirring || sprite != stirStick) return;
    stirSoundArmed = true;
    stirAnimationArmed = true;
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(mixSound);
    // This clears everything running on the milk; the juice's crossfade is long over by now, so
    // only the swirl is lost.
    stirredMilk()->stopAllActions();
}

// The three RepeatingSound members in the header name these methods as their selectors, so each
// must stay paired with its own sound.
void MakeMixtureScene::soundSaltSchedule(float) { repeatSound(saltSound); }
void MakeMixtureScene::soundWaterschedule(float) { repeatSound(pourSound); }
void MakeMixtureScene::soundJiaoBanchedule(float) { repeatSound(mixSound); }
