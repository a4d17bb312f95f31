// CK_ChargingHandleScene: flour, milk, sugar, eggs and cheese into the bowl, then stirring.
#include "recipes/cheesecake/CK_ChargingHandleScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/common/StepPictures.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs the mixing as a chain of stages, from flour to stirring. A stage's tool slides in, becomes
// usable when its arrival callback runs, reacts to dragging, tilting or shaking, and the end of an
// action sequence then leads on to the next stage. The stage field makes the drag, pour and shake
// handlers ignore input that comes at the wrong time. Tool members are plain pointers to nodes
// owned by the scene graph and are set to null when a tool is used up; the eggs and cheese depend
// on this, because the whisk comes once all three are null.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }

// Opacity steps of the stirring, kept within a byte.
uint8_t raised(uint8_t opacity) { return static_cast<uint8_t>(std::min(255, opacity + 2)); }
// The opacity is promoted to int before the subtraction, so 1 gives -1 and is held at 0; without
// std::max the cast would wrap it to 255.
uint8_t lowered(uint8_t opacity) { return static_cast<uint8_t>(std::max(0, opacity - 2)); }

}  // namespace

const MixingLook CK_ChargingHandleScene::kCheesecakeMixing = {
    &QBUtilities::scaleLayerToMiddleTop, 0.8f, {0.35f, 0.55f}, {0.53f, 0.91f}, 0.75f, 1.8f};

engine::Scene* CK_ChargingHandleScene::scene() { return sceneOf<CK_ChargingHandleScene>(); }

CK_ChargingHandleScene* CK_ChargingHandleScene::create() {
    return engine::createObject<CK_ChargingHandleScene>();
}

void CK_ChargingHandleScene::addSubLayers(engine::Scene* scene) {
    // The tip bubble sits in the button layer at z 3, above the main layer at z 2, so a tool
    // dragged across the screen does not cover it.
    scene->addChild(adLayer.get(), 3);
    scene->addChild(mainLayer.get(), 2);
    scene->addChild(buttonLayer.get(), 3);
}

bool CK_ChargingHandleScene::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showInmobi();
    // One finished sugar stream is enough to end the sugar stage; stopShakeOutFlour counts towards
    // this number.
    shakesNeeded = 1;
    shakesDone = 0;
    sugarSoundCount = 0;
    flourSoundCount = 0;
    mixSoundIdle = true;
    stirringPending = true;
    loadGameUI();
    // adLayer is created inside loadGameUI, so the advert can only be added after it.
    QBUtilities::addAdvert(adLayer.get());
    return true;
}

void CK_ChargingHandleScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showInmobi();
}

void CK_ChargingHandleScene::onExit() {
    // The stirring sound and its repeat stop with the step, also while it is covered; the
    // next move over the bowl starts them again.
    mixSoundIdle = true;
    unschedule(engine::scheduleSelector(&CK_ChargingHandleScene::soundJiaoBanchedule));
    RecipeStepScene::onExit();
}

engine::Scene* CK_ChargingHandleScene::nextStepScene() { return CK_FillingMoldScene::scene(); }

// --- building -------------------------------------------------------------------------

void CK_ChargingHandleScene::loadGameUI() {
    QBUtilities::scaleLayerToLeftbottom(this, size);
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);
    adLayer = makeSubLayer(look.adAnchoring);
    buttonLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);

    tipBubble = makeTipBubble(buttonLayer.get(), "move_flour_to_towl", at(0.5f, 0.1f), kTipZ, true);

    mixingBowl = StepPictures::sprite(ui("cl_wan.png"));
    mixingBowl->setPosition(at(0.5f, 0.4f));
    mainLayer->addChild(mixingBowl, 1);

    // Made at the start and kept transparent. The pour fades it in, and later its falling opacity
    // measures how far the stirring has come.
    flourInBowl = StepPictures::childOf(mixingBowl, ui("cl_mf.png"), 1, {0.48f, 0.515f});
    flourInBowl->setOpacity(0);

    readyToAddFlour(nullptr, nullptr);
}

// Touch starts off so that the tool cannot be caught while it slides in; its arrival callback
// turns it on. The tag is what the drag handlers use to tell the tools apart. Returns null when
// the sprite could not be made, and callers check for that.
KRTouchableSprite* CK_ChargingHandleScene::makeDragTool(const char* picture, int tag,
                                                        engine::Point start, int z) {
    KRTouchableSprite* tool = KRTouchableSprite::spriteWithFileName(picture);
    if (!tool) return nullptr;
    tool->setTouchEnabled(false);
    tool->setDelegate(this);
    tool->setPosition(start);
    mainLayer->addChild(tool, z, tag);
    return tool;
}

void CK_ChargingHandleScene::setTouchIfPresent(KRTouchableSprite* sprite, bool enabled) {
    if (sprite) sprite->setTouchEnabled(enabled);
}

// --- stage 1: flour -------------------------------------------------------------------

void CK_ChargingHandleScene::readyToAddFlour(engine::Node*, void*) {
    stage = Stage::Flour;
    flourBag = KRTouchableSprite::spriteWithFileName(ui("cl_cl.png"));
    if (!flourBag) return;
    flourBag->setScale(0.7f);
    flourBag->setTouchEnabled(false);
    flourBag->setDelegate(this);
    // Starts beyond the right edge: with a design width of 1000 and a bag 200 wide, x is 1400.
    flourBag->setPosition(
        engine::Point(1.2f * size.width + flourBag->getContentSize().width, look.flourY * size.height));
    mainLayer->addChild(flourBag, 2, kFlourBagTag);
    toolMoveInOrOutToHandel(flourBag, at(0.5f, look.flourY),
                            engine::callfuncNDSelector(&CK_ChargingHandleScene::readyToAddFlourCallFunc));
}

void CK_ChargingHandleScene::readyToAddFlourCallFunc(engine::Node*, void*) {
    setTouchIfPresent(flourBag, true);
}

void CK_ChargingHandleScene::pourFlourBag(KRTouchableSprite* bag) {
    // A plain picture does the pouring in place of the touchable bag. The bag's position has to be
    // read before it is removed, and with flourBag null a late move of the old bag no longer
    // passes the check in didMoveSprite.
    pouringFlourBag = StepPictures::sprite(ui("cl_cl.png"));
    pouringFlourBag->setPosition(bag->getPosition());
    mainLayer->addChild(pouringFlourBag, 3);
    bag->removeFromParent();
    flourBag = nullptr;
    hideTip();
    // The bag takes 0.5 s to rise and 0.5 s to tip, so the stream starts one second after the
    // drop.
    pouringFlourBag->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, at(0.5f, 0.7f)), engine::RotateBy::create(0.5f, -135),
        engine::CallFunc::create(
            this, engine::callfuncSelector(&CK_ChargingHandleScene::startPoourOutFlourCallFun))));
}

void CK_ChargingHandleScene::startPoourOutFlourCallFun() {
    schedule(engine::scheduleSelector(&CK_ChargingHandleScene::updateFlourSchedule), 0.5f);
    engine::Sprite* stream = StepPictures::sprite(ui("cl_cl_1.png"));
    stream->setPosition(at(0.47f, 0.48f));
    stream->setScale(0.7f);
    mainLayer->addChild(stream, 2);
    stream->runAction(engine::Sequence::create(
        streamAnimation(ui("cl_cl_1.png"), ui("cl_cl_2.png"), 4),
        engine::CallFuncN::create(
            this, engine::callfuncNSelector(&CK_ChargingHandleScene::endPoourOutFlourCallFun))));
    // The fade runs alongside the falling stream, so the flour appears in the bowl while it is
    // being poured.
    flourInBowl->setOpacity(0);
    flourInBowl->runAction(engine::FadeIn::create(1.5f));
}

// Runs every 0.5 s and unschedules itself on the third call, so the sound plays at 0.5, 1.0 and
// 1.5 s, the last one as the flour's 1.5 s fade ends.
void CK_ChargingHandleScene::updateFlourSchedule(float) {
    playStepEffect("shake_salt.mp3");
    if (++flourSoundCount == 3)
        unschedule(engine::scheduleSelector(&CK_ChargingHandleScene::updateFlourSchedule));
}

void CK_ChargingHandleScene::endPoourOutFlourCallFun(engine::Node* stream) {
    stream->removeFromParent();
    if (!pouringFlourBag) return;
    // RotateTo 0 undoes the tipping before the bag leaves. Its target lies half a picture beyond
    // the edge: with a width of 1000 and a bag 200 wide, x is 1100 and the bag's left side is at
    // 1000, just out of view.
    pouringFlourBag->runAction(engine::Sequence::create(
        engine::RotateTo::create(0.5f, 0),
        engine::MoveTo::create(0.5f, engine::Point(size.width + 0.5f * pouringFlourBag->getContentSize().width,
                                                   pouringFlourBag->getPositionY())),
        engine::CallFunc::create(this, engine::callfuncSelector(&CK_ChargingHandleScene::readyToPourOut))));
}

// --- stage 2: milk --------------------------------------------------------------------

void CK_ChargingHandleScene::readyToPourOut() {
    stage = Stage::Milk;
    if (pouringFlourBag) {
        pouringFlourBag->removeFromParent();
        pouringFlourBag = nullptr;
    }
    showMilkTip();

    milkPourSprite = StepPictures::sprite(ui("tool_gj_5.png"));
    milkPourSprite->setPosition(at(look.milkPour.x, look.milkPour.y));
    // Visibility doubles as a flag: startPourOut shows this stream and ignores further reports
    // while it is visible.
    milkPourSprite->setVisible(false);
    mainLayer->addChild(milkPourSprite, 2);

    milkCarton = KRPourOutAccelerateSprite::spriteWithFileName(ui("tool_gj_4.png"));
    if (!milkCarton) return;
    milkCarton->setPosition(
        engine::Point(size.width + 0.5f * milkCarton->getContentSize().width, 0.7f * size.height));
    milkCarton->setDelegate(this);
    cartonRestRotation = -30;
    milkCarton->setPourOutAngleRange(-30, -110, -30);
    // Both inputs stay off while the carton slides in; readyToPourOutMilkCallFunc arms it on
    // arrival.
    milkCarton->setAccelerometerEnabled(false);
    milkCarton->setTouchEnabled(false);
    mainLayer->addChild(milkCarton, 3);
    toolMoveInOrOutToHandel(milkCarton, at(0.5f, 0.7f),
                            engine::callfuncNDSelector(&CK_ChargingHandleScene::readyToPourOutMilkCallFunc));
}

void CK_ChargingHandleScene::showMilkTip() { showTip("tilt_milk"); }

void CK_ChargingHandleScene::readyToPourOutMilkCallFunc(engine::Node*, void*) { armAccelerateTool(milkCarton); }

void CK_ChargingHandleScene::startPourOut(KRPourOutAccelerateSprite* carton) {
    // Tilting can report repeatedly, so only a report from the current carton, in the milk stage
    // and before the stream shows, starts a pour. Otherwise a second milk picture would be added
    // to the bowl.
    if (stage != Stage::Milk || carton != milkCarton || milkPourSprite->isVisible()) return;
    playStepEffect("milk.mp3");
    hideTip();
    disarmAccelerateTool(carton);
    milkPourSprite->setVisible(true);
    milkPourSprite->runAction(engine::Sequence::create(
        streamAnimation(ui("tool_gj_5.png"), ui("tool_gj_6.png"), 5),
        engine::CallFunc::create(this, engine::callfuncSelector(&CK_ChargingHandleScene::stopMilkPourOutFlour))));
    milkInBowl = StepPictures::childOf(mixingBowl, ui("cl_water.png"), 1, {0.48f, 0.515f});
    milkInBowl->setOpacity(0);
    milkInBowl->runAction(engine::FadeIn::create(1.5f));
}

void CK_ChargingHandleScene::stopMilkPourOutFlour() {
    milkPourSprite->removeFromParent();
    milkPourSprite = nullptr;
    // The carton stays alive until it has left the screen; readyToAddSugarFlour, called at the end
    // of that move, removes it and opens the sugar stage.
    sendToolOutRight(milkCarton, cartonRestRotation,
                     engine::callfuncNSelector(&CK_ChargingHandleScene::readyToAddSugarFlour));
}

// --- stage 3: sugar -------------------------------------------------------------------

void CK_ChargingHandleScene::readyToAddSugarFlour(engine::Node* carton) {
    carton->removeFromParent();
    milkCarton = nullptr;
    stage = Stage::Sugar;
    sugarShaker = KRShakeAccelerateSprite::spriteWithFileName(ui("cl_bt.png"));
    if (!sugarShaker) return;
    sugarShaker->setPosition(
        engine::Point(size.width + sugarShaker->getContentSize().width, 0.77f * size.height));
    sugarShaker->setRotation(180);
    sugarShaker->setDelegate(this);
    sugarShaker->setAccelerometerEnabled(false);
    sugarShaker->setTouchEnabled(false);
    mainLayer->addChild(sugarShaker, 2);
    toolMoveInOrOutToHandel(sugarShaker, at(0.5f, 0.77f),
                            engine::callfuncNDSelector(&CK_ChargingHandleScene::readyToShakeSugarFlour));
}

void CK_ChargingHandleScene::readyToShakeSugarFlour(engine::Node*, void*) {
    // The tip is shown only if arming succeeded, so the player is not told to shake a bottle that
    // cannot respond.
    if (armAccelerateTool(sugarShaker)) showTip("shake_sugar_bottle");
}

void CK_ChargingHandleScene::startOrResumeShakeOutFlour(KRShakeAccelerateSprite* shaker) {
    if (stage != Stage::Sugar || shaker != sugarShaker) return;
    // Once the needed shakes are counted, a further shake just switches the accelerometer off and
    // starts no new stream.
    if (shakesDone == shakesNeeded) {
        shaker->setAccelerometerEnabled(false);
        return;
    }
    // This test relies on the stream being the shaker's only child; a permanent child added to the
    // shaker would block the sugar for good.
    if (shaker->getChildrenCount() > 0) return;  // a stream is running
    hideTip();
    playStepEffect("shake_salt.mp3");
    schedule(engine::scheduleSelector(&CK_ChargingHandleScene::updateStatus), 0.5f);
    shaker->stopAccelerateTipAction();
    shaker->setTouchEnabled(false);
    engine::Sprite* stream = StepPictures::childOf(shaker, ui("cl_bt_1.png"), 0, look.sugarStream);
    stream->setAnchorPoint(engine::Point(0.5f, 1));
    // The shaker itself is turned by 180 degrees, so another 180 makes 360 and the stream is drawn
    // upright, hanging from its top centre.
    stream->setRotation(180);
    stream->runAction(engine::Sequence::create(
        streamAnimation(ui("cl_bt_1.png"), ui("cl_bt_2.png"), 4),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&CK_ChargingHandleScene::stopShakeOutFlour))));
}

// Adds two sounds, at 0.5 and 1.0 s, to the one startOrResumeShakeOutFlour plays at once, then
// unschedules itself.
void CK_ChargingHandleScene::updateStatus(float) {
    playStepEffect("shake_salt.mp3");
    if (++sugarSoundCount == 2)
        unschedule(engine::scheduleSelector(&CK_ChargingHandleScene::updateStatus));
}

void CK_ChargingHandleScene::stopShakeOutFlour(engine::Node* stream) {
    stream->removeFromParent();
    // The sugar picture is made on the first shake and reused by later ones, so raising
    // shakesNeeded would not stack copies in the bowl.
    if (!sugarInBowl) sugarInBowl = StepPictures::childOf(mixingBowl, ui("cl_mf_4.png"), 2, {0.5f, 0.5f});
    sugarInBowl->setOpacity(255);
    // With shakesNeeded at 1, the first stream raises shakesDone from 0 to 1, the comparison fails
    // and the shaker is sent out.
    if (++shakesDone < shakesNeeded) return;
    toolMoveInOrOutToHandel(sugarShaker,
                            engine::Point(size.width + sugarShaker->getContentSize().width,
                                          sugarShaker->getPositionY()),
                            engine::callfuncNDSelector(&CK_ChargingHandleScene::readyToAddEggOther));
}

// --- stage 4: eggs and cheese ---------------------------------------------------------

void CK_ChargingHandleScene::readyToAddEggOther(engine::Node*, void*) {
    if (sugarShaker) {
        sugarShaker->setAccelerometerEnabled(false);
        sugarShaker->stopAllActions();
        sugarShaker->removeFromParent();
        sugarShaker = nullptr;
    }
    stage = Stage::EggsAndCheese;
    const engine::SelCallFuncND arrived =
        engine::callfuncNDSelector(&CK_ChargingHandleScene::readyToAddEggOtherCallFunc);
    const float row = look.eggRowY * size.height;
    struct Item {
        KRTouchableSprite** field;
        const char* picture;
        int tag;
        float startX, restX;
    };
    // The members are given by address so that the loop can store each tool in its own one. An
    // item whose sprite could not be made leaves null there, and readyToRabbling then treats it as
    // already used.
    const Item items[] = {{&firstEgg, ui("cl_jdt.png"), kFirstEggTag, 1.2f, 0.2f},
                          {&secondEgg, ui("cl_jdt.png"), kSecondEggTag, 1.5f, 0.5f},
                          {&cheeseSprite, ui("cl_mf_2.png"), kCheeseTag, look.cheeseStartX, 0.8f}};
    for (const Item& item : items) {
        KRTouchableSprite* tool = makeDragTool(item.picture, item.tag, engine::Point(0, row));
        *item.field = tool;
        if (!tool) continue;
        // The start depends on the picture's width, so x is set only once the sprite exists. With
        // a design width of 1000 and an egg 100 wide, the first egg glides from 1300 to 200 and
        // the second from 1600 to 500.
        tool->setPositionX(item.startX * size.width + tool->getContentSize().width);
        toolMoveInOrOutToHandel(tool, engine::Point(item.restX * size.width, row), arrived);
    }
    showTip("move_eggs_and_cheese");
}

// Shared by the three items, so each becomes draggable on its own arrival without waiting for the
// others.
void CK_ChargingHandleScene::readyToAddEggOtherCallFunc(engine::Node* node, void*) {
    if (auto* tool = dynamic_cast<KRTouchableSprite*>(node)) tool->setTouchEnabled(true);
}

void CK_ChargingHandleScene::openEggToFlour(KRTouchableSprite* egg) {
    const engine::Point p = egg->getPosition();
    const float w = egg->getContentSize().width;
    engine::Sprite* left = StepPictures::sprite(ui("cl_jdk.png"));
    left->setAnchorPoint(engine::Point(1, 0.5f));
    // The left half is anchored by its right side and the right half by its left side, so they
    // overlap at first. For an egg 100 wide at x 300, those sides lie at 320 and 280.
    left->setPosition(engine::Point(p.x + 0.2f * w, p.y));
    mainLayer->addChild(left, 2);
    engine::Sprite* right = StepPictures::sprite(ui("cl_jdk_1.png"));
    right->setAnchorPoint(engine::Point(0, 0.5f));
    right->setPosition(engine::Point(p.x - 0.2f * w, p.y));
    mainLayer->addChild(right, 2);

    // A null pointer is how readyToRabbling knows that an egg is used, so it has to be cleared
    // before the egg white lands.
    if (egg == firstEgg) firstEgg = nullptr;
    if (egg == secondEgg) secondEgg = nullptr;
    egg->removeFromParent();

    left->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Point(-20, 20)),
                              engine::RotateBy::create(0.5f, 30)),
        engine::FadeOut::create(0.3f)));
    // The nested sequence adds the egg white 0.2 s into the 0.5 s opening. CallFuncN hands over
    // this half, whose position at that moment is where the white starts.
    right->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveBy::create(0.5f, engine::Point(20, 20)), engine::RotateBy::create(0.5f, -30),
            engine::Sequence::create(
                engine::DelayTime::create(0.2f),
                engine::CallFuncN::create(
                    this, engine::callfuncNSelector(&CK_ChargingHandleScene::addEggWhiteToFlourCallFunc)))),
        engine::FadeOut::create(0.3f)));
}

// Goes by the order of opening, not by which egg it is: while no child carries the first tag, the
// white gets that tag and the upper spot. The next call finds the tag taken and gives the second,
// so a white has to be added under its tag before another is asked for.
int CK_ChargingHandleScene::eggWhiteLanding(engine::Point& target) const {
    const bool first = mainLayer->getChildByTag(kFirstEggWhiteTag) == nullptr;
    target = first ? at(0.52f, 0.43f) : at(0.48f, 0.38f);
    return first ? kFirstEggWhiteTag : kSecondEggWhiteTag;
}

void CK_ChargingHandleScene::addEggWhiteToFlourCallFunc(engine::Node* half) {
    engine::Point target;
    const int tag = eggWhiteLanding(target);
    engine::Sprite* white = StepPictures::sprite(ui("cl_mf_3.png"));
    white->setScale(0);
    white->setPosition(half->getPosition() - engine::Point(10, 10));
    // The white has the bowl's z but is added later, so it is drawn over the bowl. The tag is how
    // fadeStirredIngredients finds it again.
    mainLayer->addChild(white, 1, tag);
    white->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.5f, 1), engine::MoveTo::create(0.5f, target),
                              engine::FadeIn::create(0.3f)),
        engine::CallFunc::create(this, engine::callfuncSelector(&CK_ChargingHandleScene::readyToRabbling))));
}

void CK_ChargingHandleScene::dropCheeseIntoBowl(KRTouchableSprite* cheese) {
    cheese->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.3f, at(0.525f, 0.45f)),
                              engine::ScaleTo::create(0.3f, 0.8f)),
        engine::CallFuncN::create(
            this, engine::callfuncNSelector(&CK_ChargingHandleScene::addCheeseSpriteEndCallFunc))));
}

void CK_ChargingHandleScene::addCheeseSpriteEndCallFunc(engine::Node* cheese) {
    cheese->removeFromParent();
    // Has to be null before readyToRabbling runs, which would otherwise turn touch on for a
    // removed sprite and keep waiting for the cheese.
    cheeseSprite = nullptr;
    cheeseInBowl = StepPictures::sprite(ui("cl_mf_2.png"));
    cheeseInBowl->setPosition(at(0.55f, 0.45f));
    cheeseInBowl->setScale(0.8f);
    mainLayer->addChild(cheeseInBowl, 2);
    setTouchIfPresent(firstEgg, true);
    setTouchIfPresent(secondEgg, true);
    readyToRabbling();
}

// Runs after each landing and gives touch back to the items still waiting, which were locked while
// another was dragged. With one egg used, the other egg and the cheese are still set and it
// returns; after the third landing all three are null and the whisk comes.
void CK_ChargingHandleScene::readyToRabbling() {
    setTouchIfPresent(cheeseSprite, true);
    setTouchIfPresent(firstEgg, true);
    setTouchIfPresent(secondEgg, true);
    // Only the last item to land starts the stirring, once.
    if (stage != Stage::EggsAndCheese || firstEgg || secondEgg || cheeseSprite) return;
    bringWhisk(2);
}

void CK_ChargingHandleScene::bringWhisk(int z) {
    // Leaving the EggsAndCheese stage here is what keeps readyToRabbling from bringing a second
    // whisk.
    stage = Stage::Stirring;
    hideTip();
    whisk = makeDragTool(ui("cl_jb.png"), kWhiskTag, engine::Point(0, 0.7f * size.height), z);
    if (!whisk) return;
    whisk->setPositionX(size.width + whisk->getContentSize().width);
    toolMoveInOrOutToHandel(whisk, at(0.7f, 0.7f),
                            engine::callfuncNDSelector(&CK_ChargingHandleScene::readyToRabblingCallFunc));
}

// --- stage 5: stirring ----------------------------------------------------------------

void CK_ChargingHandleScene::readyToRabblingCallFunc(engine::Node*, void*) {
    setTouchIfPresent(whisk, true);
    stirArrow = StepPictures::sprite(ui("tool_gj_zsjt_2.png"));
    stirArrow->setPosition(at(0.5f, 0.4f));
    mainLayer->addChild(stirArrow, 20);
    // The two turns cancel out, so the arrow swings by 40 degrees and back once a second without
    // drifting, until the first stir removes it.
    stirArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(0.5f, 40), engine::RotateBy::create(0.5f, -40))));
    showTip("move_stir_stick");
}

// Called for each whisk move over the bowl; the first call only replaces the arrow with the
// transparent swirls. After that, flour at opacity 255 loses 2 per call and reaches 3 after 126
// calls. The next call finds it no longer above 3 and ends the stirring, with both swirls at 254.
void CK_ChargingHandleScene::startRabblingMix() {
    if (!batterSwirl1) {
        if (stirArrow) {
            stirArrow->stopAllActions();
            stirArrow->removeFromParent();
            stirArrow = nullptr;
        }
        makeBatterSwirls();
        return;
    }

    batterSwirl1->setRotation(batterSwirl1->getRotation() + 1);
    if (batterSwirl1->getOpacity() < 253) {
        batterSwirl1->setOpacity(raised(batterSwirl1->getOpacity()));
        batterSwirl2->setRotation(batterSwirl2->getRotation() + 1);
    }
    batterSwirl2->setOpacity(raised(batterSwirl2->getOpacity()));

    if (flourInBowl->getOpacity() > 3) {
        fadeStirredIngredients();
    } else if (stirringPending) {
        // Cleared first so that the ending runs once, even if further moves arrive.
        stirringPending = false;
        rabblingEndCallFunc();
    }
}

void CK_ChargingHandleScene::makeBatterSwirls() {
    batterSwirl1 = StepPictures::childOf(mixingBowl, ui("tool_mfh_1.png"), 2, {0.48f, 0.515f});
    batterSwirl1->setOpacity(0);
    batterSwirl2 = StepPictures::childOf(mixingBowl, ui("tool_mfh_2.png"), 2, {0.48f, 0.515f});
    batterSwirl2->setOpacity(0);
}

void CK_ChargingHandleScene::fadeStirredIngredients() {
    // The flour fades whatever else is in the bowl, because its opacity decides when the stirring
    // ends. The other ingredients wait until both whites and the cheese are found.
    turnAndFade(flourInBowl);
    engine::Node* white1 = mainLayer->getChildByTag(kFirstEggWhiteTag);
    engine::Node* white2 = mainLayer->getChildByTag(kSecondEggWhiteTag);
    if (white1 && white2 && cheeseInBowl) {
        turnAndFade(dynamic_cast<engine::Sprite*>(white1));
        turnAndFade(dynamic_cast<engine::Sprite*>(white2));
        turnAndFade(cheeseInBowl);
        turnAndFade(sugarInBowl);
        turnAndFade(milkInBowl);
    }
}

void CK_ChargingHandleScene::turnAndFade(engine::Sprite* sprite) {
    // Lets callers pass a failed cast or an ingredient that was never made.
    if (!sprite) return;
    sprite->setRotation(sprite->getRotation() + 1);
    sprite->setOpacity(lowered(sprite->getOpacity()));
}

void CK_ChargingHandleScene::soundJiaoBanchedule(float) { mixSoundId = playStepEffect("mix.mp3"); }

// Runs on release, at the end of the stirring and on each whisk move outside the bowl, so repeated
// calls must do no harm. Setting mixSoundIdle lets the next move over the bowl start the sound
// again.
void CK_ChargingHandleScene::stopStirringSound() {
    mixSoundIdle = true;
    engine::SoundEngine::getInstance()->stopAllEffects();
    engine::SoundEngine::getInstance()->stopEffect(mixSoundId);
    unschedule(engine::scheduleSelector(&CK_ChargingHandleScene::soundJiaoBanchedule));
}

void CK_ChargingHandleScene::rabblingEndCallFunc() {
    // Set first because this runs inside didMoveSprite, which checks the stage again once
    // startRabblingMix returns.
    stage = Stage::Done;
    stopStirringSound();
    hideTip();
    if (whisk) {
        whisk->stopAllActions();
        whisk->setTouchEnabled(false);
    }
    showNextSceneButton();
}

// --- drag handling --------------------------------------------------------------------

bool CK_ChargingHandleScene::checkToolAndSalverDistance(engine::Node* tool) const {
    if (!tool || !mixingBowl) return false;
    const float r = 0.9f * mixingBowl->getContentSize().width * 0.5f;
    const engine::Point t = tool->getPosition();
    const engine::Point b = mixingBowl->getPosition();
    const float dy = tool->getTag() == kWhiskTag ? 0.7f * t.y - b.y : t.y - b.y;
    return std::sqrt((t.x - b.x) * (t.x - b.x) + dy * dy) <= r;
}

// Only one of the three items can be on its way at a time: picking one up locks the other two, and
// its landing unlocks them through readyToRabbling. This keeps two whites from landing at once.
void CK_ChargingHandleScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (stage != Stage::EggsAndCheese) return;
    switch (sprite->getTag()) {
        case kFirstEggTag:
            setTouchIfPresent(cheeseSprite, false);
            setTouchIfPresent(secondEgg, false);
            break;
        case kSecondEggTag:
            setTouchIfPresent(cheeseSprite, false);
            setTouchIfPresent(firstEgg, false);
            break;
        case kCheeseTag:
            setTouchIfPresent(firstEgg, false);
            setTouchIfPresent(secondEgg, false);
            break;
        default:
            break;
    }
}

void CK_ChargingHandleScene::didMoveSprite(KRTouchableSprite* tool) {
    const int tag = tool->getTag();
    if (!checkToolAndSalverDistance(tool)) {
        // A whisk leaving the bowl is treated like a release, so the sound stops although the
        // finger is still down.
        if (tag == kWhiskTag) didEndMovingSprite(tool);
        return;
    }
    if (tag == kWhiskTag) {
        if (stage != Stage::Stirring) return;
        startRabblingMix();
        // The stirring may just have ended: its sound must not start again.
        if (stage == Stage::Stirring && mixSoundIdle) {
            // The schedule first fires after 4 s, so the sound is played directly here and
            // repeated from there.
            playStepEffect("mix.mp3");
            schedule(engine::scheduleSelector(&CK_ChargingHandleScene::soundJiaoBanchedule), 4.0f);
            mixSoundIdle = false;
        }
        return;
    }
    const bool eggsStage = stage == Stage::EggsAndCheese;
    // An item goes in as soon as a drag brings it within range, without waiting for release. Touch
    // is turned off before each drop so that further moves of the same drag do not start it twice.
    switch (tag) {
        case kFirstEggTag:
        case kSecondEggTag:
            if (!eggsStage) return;
            tool->setTouchEnabled(false);
            openEggToFlour(tool);
            break;
        case kCheeseTag:
            if (!eggsStage) return;
            tool->setTouchEnabled(false);
            dropCheeseIntoBowl(tool);
            break;
        case kFlourBagTag:
            if (stage != Stage::Flour || tool != flourBag) return;
            tool->setTouchEnabled(false);
            pourFlourBag(tool);
            break;
        default:
            break;
    }
}

// Releasing an egg, the cheese or the flour bag has no effect here; their drops are decided in
// didMoveSprite.
void CK_ChargingHandleScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    if (sprite->getTag() != kWhiskTag) return;
    stopStirringSound();
}
