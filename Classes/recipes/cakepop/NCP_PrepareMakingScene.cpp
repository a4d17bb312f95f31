// NCP_PrepareMakingScene: the ingredients into the bowl, melting, stirring, Next with the bowl.
#include "recipes/cakepop/NCP_PrepareMakingScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/cakepop/NCP_FillMaterialScene.h"
#include "recipes/common/StepPictures.h"

namespace {

// Lets the player add flour, then egg, butter and sugar in any order, then water, and stir the
// result into batter. The touch callbacks act only when lookOf() finds the dragged tool valid for
// the current stage, and dropIntoBowl() makes the next tools and moves the stage on. Whatever is
// added becomes a child of the bowl, so its pictures belong to the bowl rather than to a layer.
// Stirring runs through two cross-fades, from batterSprite to stirredBatter1 to stirredBatter2,
// before Next appears. The next scene is then created from the bowl itself.
const PopStepLook kBatterLook = {
    true, true, &QBUtilities::scaleLayerToLeftTop,
    {PopLayer::RightBottom, PopLayer::LeftTop, PopLayer::None}, PopLayer::None,
    PopLayer::Step, 3, PopStepScene::kPopNext, PopLayer::RightBottom, 2, "main_button.wav"};

constexpr float kToolRow = 0.72f;
// A fraction above 1 lies beyond the top edge, so tools placed here start out of sight and slide
// down to kToolRow.
constexpr float kOffScreenTop = 1.2f;

}  // namespace

engine::Scene* NCP_PrepareMakingScene::scene() { return sceneOf<NCP_PrepareMakingScene>(); }

NCP_PrepareMakingScene* NCP_PrepareMakingScene::create() {
    return engine::createObject<NCP_PrepareMakingScene>();
}

const PopStepLook& NCP_PrepareMakingScene::popLook() const { return kBatterLook; }

// Uses the live bowl sprite with its batter children, so it must be called while this scene still
// holds the bowl, and after init() has made it.
engine::Scene* NCP_PrepareMakingScene::nextStepScene() { return NCP_FillMaterialScene::scene(bowlSprite); }

bool NCP_PrepareMakingScene::init() {
    if (!PopStepScene::init()) return false;
    engine::Sprite* panel = StepPictures::sprite(ui("ui_bg_2.png"));
    panel->setPosition(at(0.5f, 0.5f));
    addChild(panel, 2);

    // Only the flour exists at first; dropping it creates the next three tools, and each later
    // tool is made when its stage comes.
    flourSprite = makeTool(pop("slxz_slxz_1.png"), at(0.5f, kToolRow), 4);

    bowlSprite = StepPictures::sprite(pop("mj_lp_1.png"));
    bowlSprite->setPosition(at(0.5f, 0.4f));
    rightBottomLayer->addChild(bowlSprite, 1);

    stirredBatter1 = StepPictures::childOf(bowlSprite, ui("tool_mfh_1.png"), 5, {0.5f, 0.52f});
    stirredBatter2 = StepPictures::childOf(bowlSprite, ui("tool_mfh_4.png"), 4, {0.5f, 0.52f});
    // Both stirred pictures are in the bowl from the start but transparent; stir() reveals them
    // one after the other.
    stirredBatter1->setOpacity(0);
    stirredBatter2->setOpacity(0);

    stage = Stage::Flour;
    mixSoundIdle = true;
    eggAdded = butterAdded = sugarAdded = false;
    waterPending = true;
    return true;
}

void NCP_PrepareMakingScene::onExit() {
    // A cover or a leave silences the stirring; the next move over the bowl starts it again
    // at once rather than at the paused repeat's next turn.
    mixSoundIdle = true;
    PopStepScene::onExit();
}

// Builds the rectangle around the position as its centre, in the space of the sprite's parent, so
// a point tested against it must be in that space too. A 200 by 100 sprite at (300, 200) covers x
// from 200 to 400 and y from 150 to 250.
engine::Rect NCP_PrepareMakingScene::getRect(const engine::Node* sprite) {
    const engine::Size size = sprite->getContentSize();
    const engine::Point position = sprite->getPosition();
    return {{position.x - size.width / 2, position.y - size.height / 2}, size};
}

KRTouchableSprite* NCP_PrepareMakingScene::makeTool(const char* picture, engine::Point position, int z) {
    KRTouchableSprite* tool = KRTouchableSprite::spriteWithFileName(picture);
    if (!tool) return nullptr;
    tool->setPosition(position);
    tool->setDelegate(this);
    leftTopLayer->addChild(tool, z);
    return tool;
}

// The homes repeat the points where the tools first come to rest, so a missed drop returns a tool
// to its arrival place. Change a position here together with the matching call to moveToolIn() or
// MoveTo.
const NCP_PrepareMakingScene::ToolLook* NCP_PrepareMakingScene::lookOf(const KRTouchableSprite* tool) const {
    static const ToolLook flour{{0.5f, kToolRow}, "NewCakePop/slxz_slxz_1.png", "NewCakePop/cl_cl_1.png"};
    static const ToolLook egg{{0.85f, kToolRow}, "NewCakePop/slxz_slxz_2.png", "NewCakePop/cl_cl_2.png"};
    static const ToolLook butter{{0.6f, kToolRow}, "NewCakePop/slxz_slxz_14.png", "NewCakePop/cl_cl_5.png"};
    static const ToolLook sugar{{0.25f, kToolRow}, "NewCakePop/slxz_slxz_9.png", "NewCakePop/cl_cl_6.png"};
    static const ToolLook water{{0.5f, kToolRow}, "NewCakePop/slxz_slxz_3.png", "NewCakePop/cl_cl_3.png"};
    static const ToolLook whisk{{0.5f, kToolRow}, "NewCakePop/slxz_slxz_4.png", "Uicommon/cl_jb.png"};
    // Tools of later stages are null until they are made, and a null argument must not match them.
    if (!tool) return nullptr;
    // Only the tools of the stage the step is in answer; a finger held across a stage's end
    // moves nothing afterwards.
    switch (stage) {
        case Stage::Flour: return tool == flourSprite ? &flour : nullptr;
        case Stage::Ingredients:
            // Each added flag retires its tool, so none of the three can go into the bowl twice.
            if (tool == eggSprite && !eggAdded) return &egg;
            if (tool == butterSprite && !butterAdded) return &butter;
            if (tool == sugarSprite && !sugarAdded) return &sugar;
            return nullptr;
        case Stage::Water: return tool == waterSprite ? &water : nullptr;
        case Stage::Stirring: return tool == whiskSprite ? &whisk : nullptr;
        case Stage::Melting:
        case Stage::Done: return nullptr;
    }
    return nullptr;
}

// The tools hang in leftTopLayer and the bowl in rightBottomLayer, so their positions can be
// compared only after going through world space.
engine::Point NCP_PrepareMakingScene::inBowlSpace(const engine::Node* tool) const {
    const engine::Point world = tool->getParent()->convertToWorldSpace(tool->getPosition());
    return bowlSprite->getParent()->convertToNodeSpace(world);
}

// --- dragging -------------------------------------------------------------------------

void NCP_PrepareMakingScene::didMoveSprite(KRTouchableSprite* tool) {
    const ToolLook* look = lookOf(tool);
    if (!look) return;
    const float d = inBowlSpace(tool).distance(bowlSprite->getPosition());
    // While dragging, the bowl counts as a circle of half its height, but a drop is tested against
    // its whole rectangle. With a bowl 300 wide and 200 high, a tool 120 to the side shows its own
    // picture and still goes in when released.
    const float r = bowlSprite->getContentSize().height / 2;
    if (r <= d) {
        stopMixSound();
        tool->setTouchPicture(look->own);
        return;
    }
    tool->setTouchPicture(look->pouring);
    if (tool != whiskSprite) return;
    stir();
    // stir() may just have ended the stage, so it is checked again; otherwise the last move could
    // start the sound under the Next button. The idle flag keeps further moves from starting a
    // second repeat.
    if (stage == Stage::Stirring && mixSoundIdle) {
        startRepeating(mixSound);
        mixSoundIdle = false;
    }
}

void NCP_PrepareMakingScene::stir() {
    auto turn = [](engine::Sprite* sprite) { sprite->setRotation(sprite->getRotation() + kStirDegrees); };
    // The order of the tests matters: stirredBatter1 starts at 0 and only has opacity to give once
    // batterSprite is used up. Stopping at 4 or less keeps the subtraction from wrapping below 0
    // in uint8_t.
    if (batterSprite->getOpacity() > 4) {
        batterSprite->setOpacity(static_cast<uint8_t>(batterSprite->getOpacity() - kStirStep));
        stirredBatter1->setOpacity(static_cast<uint8_t>(stirredBatter1->getOpacity() + kStirStep));
        turn(batterSprite);
        turn(stirredBatter1);
    } else if (stirredBatter1->getOpacity() > 4) {
        stirredBatter1->setOpacity(static_cast<uint8_t>(stirredBatter1->getOpacity() - kStirStep));
        stirredBatter2->setOpacity(static_cast<uint8_t>(stirredBatter2->getOpacity() + kStirStep));
        turn(stirredBatter1);
        turn(stirredBatter2);
    } else {
        // The stirring is over, so its repeat ends with it instead of playing on under Next.
        stage = Stage::Done;
        stopRepeating(mixSound);
        mixSoundIdle = true;
        // Hiding is enough here: at Done lookOf() returns null for the whisk, so the drag in
        // progress has no further effect.
        whiskSprite->setVisible(false);
        showNextSceneButton();
    }
}

void NCP_PrepareMakingScene::stopMixSound() {
    mixSoundIdle = true;
    // Silences every effect now playing, not only the stirring; ending the repeat as well keeps
    // the stirring from coming back by itself.
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(mixSound);
}

void NCP_PrepareMakingScene::soundJiaoBanchedule(float) { repeatSound(mixSound); }

// --- dropping -------------------------------------------------------------------------

void NCP_PrepareMakingScene::didEndMovingSprite(KRTouchableSprite* tool) {
    const ToolLook* look = lookOf(tool);
    if (!look) return;
    // Outside the bowl nothing is used up: the tool goes back to its home and the stage stays as
    // it is.
    if (!getRect(bowlSprite).containsPoint(inBowlSpace(tool))) {
        engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
        tool->setPosition(at(look->home.x, look->home.y));
        return;
    }
    if (tool != whiskSprite) engine::SoundEngine::getInstance()->playEffect("drag_up.mp3");
    dropIntoBowl(tool);
}

void NCP_PrepareMakingScene::dropIntoBowl(KRTouchableSprite* tool) {
    if (tool == flourSprite) {
        stage = Stage::Ingredients;
        flourInBowl = putInBowl(tool, ui("cl_mf.png"), 4);
        // All three start at the right edge and stay hidden until their own slide begins, so they
        // do not show as a pile there.
        const engine::Point start = at(1, kToolRow);
        sugarSprite = makeTool(pop("slxz_slxz_9.png"), start, 6);
        butterSprite = makeTool(pop("slxz_slxz_14.png"), start, 6);
        eggSprite = makeTool(pop("slxz_slxz_2.png"), start, 6);
        for (KRTouchableSprite* arriving : {sugarSprite, butterSprite, eggSprite})
            if (arriving) arriving->setVisible(false);
        // The calls come at 0.3, 0.6 and 0.9 s with slides of 0.8, 0.5 and 0.2 s, so sugar, butter
        // and egg all reach their places at 1.1 s. Changing a delay without its slide breaks that
        // common finish.
        if (eggSprite)
            eggSprite->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.3f),
                 engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingScene::sugarMoveto)),
                 engine::DelayTime::create(0.3f),
                 engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingScene::butterMoveto)),
                 engine::DelayTime::create(0.3f),
                 engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingScene::eggMoveto))}));
    } else if (tool == eggSprite) {
        eggInBowl = putInBowl(tool, ui("cl_mf_3.png"), 5);
        eggAdded = true;
        // Each of the three drops makes this call, because any of them may be the last; it does
        // nothing until all the flags are set.
        bringWaterWhenReady();
    } else if (tool == butterSprite) {
        butterInBowl = putInBowl(tool, ui("cl_mf_2.png"), 5);
        butterAdded = true;
        bringWaterWhenReady();
    } else if (tool == sugarSprite) {
        sugarInBowl = putInBowl(tool, pop("cl_mf_5.png"), 5);
        sugarAdded = true;
        bringWaterWhenReady();
    } else if (tool == waterSprite) {
        // Leaving the Water stage first makes lookOf() ignore every tool during the melt, so the
        // water cannot be dropped again before the whisk comes.
        stage = Stage::Melting;
        runAction(engine::Sequence::create(
            {engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingScene::insideWaterFadein)),
             engine::DelayTime::create(kWaterMeltSeconds),
             engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingScene::stirAppear))}));
    } else if (tool == whiskSprite) {
        tool->setTouchPicture(pop("slxz_slxz_4.png"));
        tool->setPosition(at(0.5f, kToolRow));
        // The picture and place are reset but not the opacities, so a new drag continues the
        // stirring where it stopped.
        stopMixSound();
    }
}

// The tool is only hidden and stays in its layer, which keeps the member pointer valid; what shows
// in the bowl is a separate picture, returned so that the melt can fade it.
engine::Sprite* NCP_PrepareMakingScene::putInBowl(KRTouchableSprite* tool, const char* picture, int z) {
    tool->setTouchEnabled(false);
    tool->setVisible(false);
    return StepPictures::childOf(bowlSprite, picture, z, {0.5f, 0.5f});
}

void NCP_PrepareMakingScene::bringWaterWhenReady() {
    if (!eggAdded || !butterAdded || !sugarAdded || !waterPending) return;
    // Guards against making the water twice.
    waterPending = false;
    stage = Stage::Water;
    waterSprite = makeTool(pop("slxz_slxz_3.png"), at(0.5f, kOffScreenTop), 6);
    if (waterSprite)
        waterSprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                                        engine::MoveTo::create(0.3f, at(0.5f, kToolRow))));
}

// Takes the target as fractions and converts it here; a tool that could not be made is passed
// over.
void NCP_PrepareMakingScene::moveToolIn(KRTouchableSprite* tool, engine::Point to, float seconds) {
    if (!tool) return;
    tool->setVisible(true);
    tool->runAction(engine::MoveTo::create(seconds, at(to.x, to.y)));
}

void NCP_PrepareMakingScene::sugarMoveto() { moveToolIn(sugarSprite, {0.25f, kToolRow}, 0.8f); }
void NCP_PrepareMakingScene::butterMoveto() { moveToolIn(butterSprite, {0.6f, kToolRow}, 0.5f); }
void NCP_PrepareMakingScene::eggMoveto() { moveToolIn(eggSprite, {0.85f, kToolRow}, 0.2f); }

void NCP_PrepareMakingScene::insideWaterFadein() {
    for (engine::Sprite* ingredient : {flourInBowl, eggInBowl, butterInBowl, sugarInBowl})
        if (ingredient) ingredient->runAction(engine::FadeOut::create(kWaterMeltSeconds));
    // Depth 0 puts the batter under the ingredients at 4 and 5, so it comes through as they fade
    // over the same time.
    batterSprite = StepPictures::childOf(bowlSprite, pop("cl_mf_4.png"), 0, {0.5f, 0.5f});
    batterSprite->setOpacity(0);
    batterSprite->runAction(engine::FadeIn::create(kWaterMeltSeconds));
    if (waterSprite) {
        waterSprite->setTouchEnabled(false);
        waterSprite->setVisible(false);
    }
}

void NCP_PrepareMakingScene::stirAppear() {
    whiskSprite = makeTool(pop("slxz_slxz_4.png"), at(0.5f, kOffScreenTop), 6);
    if (!whiskSprite) return;
    // Reached only with a whisk in place and batterSprite already made by insideWaterFadein(),
    // which is what stir() depends on.
    stage = Stage::Stirring;
    whiskSprite->runAction(engine::MoveTo::create(0.3f, at(0.5f, kToolRow)));
}
