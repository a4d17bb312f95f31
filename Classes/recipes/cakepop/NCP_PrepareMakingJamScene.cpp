// NCP_PrepareMakingJamScene: the sauce's ingredients into the pot, melting, stirring.
#include "recipes/cakepop/NCP_PrepareMakingJamScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/cakepop/NCP_MakingJamScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/common/StepPictures.h"

#include <string>

namespace {

// Lets the player fill the pot, melt the contents and stir them into the sauce. Each touch
// callback first asks lookOf() whether the dragged tool belongs to the current stage; a null
// answer makes the callback do nothing, so the stage decides which tools work. Drops move the
// stage forward through the ingredients to a timed melt, after which the whisk arrives. Each whisk
// move over the pot then shifts a little opacity from the mix to the finished sauce, until the mix
// is used up and Next appears. The finished sauce's path is left in the shared record for the
// cooker scene.
const PopStepLook kSauceMixingLook = {
    false, true, &QBUtilities::scaleLayerToLeftTop,
    {PopLayer::RightBottom, PopLayer::LeftTop, PopLayer::LeftBottom}, PopLayer::None,
    PopLayer::Step, 1, PopStepScene::kPopNext, PopLayer::Step, 3, "main_button.wav"};

// Heights and positions here are fractions that at() converts; the tools' arrival points and most
// of their homes share this row.
constexpr float kToolRow = 0.72f;
// The pot, its content and the finished sauce are all placed from this point, so they stay
// concentric.
const engine::Point kPot(0.5f, 0.4f);

}  // namespace

engine::Scene* NCP_PrepareMakingJamScene::scene() { return sceneOf<NCP_PrepareMakingJamScene>(); }

NCP_PrepareMakingJamScene* NCP_PrepareMakingJamScene::create() {
    return engine::createObject<NCP_PrepareMakingJamScene>();
}

const PopStepLook& NCP_PrepareMakingJamScene::popLook() const { return kSauceMixingLook; }

engine::Scene* NCP_PrepareMakingJamScene::nextStepScene() { return NCP_MakingJamScene::scene(); }

bool NCP_PrepareMakingJamScene::init() {
    if (!PopStepScene::init()) return false;
    NCP_MaterialObj* record = NCP_MaterialObj::getInstance();
    const std::string sauce = record->sauceCode();

    engine::Sprite* panel = StepPictures::sprite(ui("ui_bg_2.png"));
    panel->setPosition(at(0.5f, 0.5f));
    addChild(panel, 2);

    potSprite = StepPictures::sprite(pop("mj_lp_1.png"));
    potSprite->setPosition(at(kPot.x, kPot.y));
    addChild(potSprite, 1);
    // This picture goes by number and the sauce below by code: sauceIndex 1 gives zzjl_zzjl_2.png
    // here and zzjl_cm_7.png there.
    potContent = StepPictures::sprite(pop(("zzjl_zzjl_" + std::to_string(record->sauceIndex + 1) + ".png").c_str()));
    potContent->setPosition(at(kPot.x, kPot.y));
    addChild(potContent, 3);
    const std::string saucePicture = pop(("zzjl_" + sauce + "_7.png").c_str());
    sauceSprite = StepPictures::sprite(saucePicture.c_str());
    sauceSprite->setPosition(at(kPot.x, kPot.y));
    // Starts transparent; stir() raises it as the mix fades.
    sauceSprite->setOpacity(0);
    addChild(sauceSprite, 2);
    // Written already at setup, not when the stirring ends, so the path is in place whenever the
    // cooker scene's init() reads it.
    record->sauceImage = saucePicture;

    leftIngredient = makeTool(pop("slxz_slxz_9.png"), at(0.25f, kToolRow), kLeftTag);
    rightIngredient = makeTool(pop("slxz_slxz_8.png"), at(0.75f, kToolRow), kRightTag);

    stage = Stage::Ingredients;
    leftAdded = rightAdded = false;
    lastPending = mixSoundFresh = true;
    whiskSprite = nullptr;
    return true;
}

// Tools live in leftTopLayer, while the pot is a child of the scene itself; that is why overPot()
// has to convert between the two spaces. The layer keeps the tool alive, and the caller holds a
// plain pointer.
KRTouchableSprite* NCP_PrepareMakingJamScene::makeTool(const char* picture, engine::Point position, int tag) {
    KRTouchableSprite* tool = KRTouchableSprite::spriteWithFileName(picture);
    if (!tool) return nullptr;
    tool->setPosition(position);
    tool->setDelegate(this);
    leftTopLayer->addChild(tool, 3, tag);
    return tool;
}

const NCP_PrepareMakingJamScene::ToolLook* NCP_PrepareMakingJamScene::lookOf(const KRTouchableSprite* tool) const {
    static const ToolLook left{{0.25f, kToolRow}, "NewCakePop/slxz_slxz_9.png", "NewCakePop/zzjl_zz_5.png"};
    static const ToolLook right{{0.75f, kToolRow}, "NewCakePop/slxz_slxz_8.png", "NewCakePop/zzjl_zz_4.png"};
    static const ToolLook last{{0.5f, kToolRow}, "NewCakePop/slxz_slxz_10.png", "NewCakePop/zzjl_zz_6.png"};
    // The whisk dropped away from the pot rests a little higher than where it arrived.
    static const ToolLook whisk{{0.5f, 0.82f}, "NewCakePop/slxz_slxz_4.png", "Uicommon/cl_jb.png"};
    // Tools not made yet are null members, so without this check a null argument could match one
    // of them.
    if (!tool) return nullptr;
    switch (stage) {
        case Stage::Ingredients:
            // An ingredient already in the pot gets no look, so a late callback for it cannot add
            // it twice.
            if (tool == leftIngredient && !leftAdded) return &left;
            if (tool == rightIngredient && !rightAdded) return &right;
            return nullptr;
        case Stage::LastIngredient: return tool == lastIngredient ? &last : nullptr;
        case Stage::Stirring: return tool == whiskSprite ? &whisk : nullptr;
        case Stage::Melting:
        case Stage::Done: return nullptr;
    }
    return nullptr;
}

// Takes the tool's centre through world space into the pot's parent, then tests it against a
// circle of half the pot's height. For a pot 300 high, a distance of 149 is over the pot and 150
// is not.
bool NCP_PrepareMakingJamScene::overPot(const engine::Node* tool) const {
    const engine::Point world = tool->getParent()->convertToWorldSpace(tool->getPosition());
    const float d = potSprite->getParent()->convertToNodeSpace(world).distance(potSprite->getPosition());
    return potSprite->getContentSize().height / 2 > d;
}

engine::Sprite* NCP_PrepareMakingJamScene::intoPot(const char* picture, int z) {
    const engine::Point world = potSprite->getParent()->convertToWorldSpace(potSprite->getPosition());
    engine::Sprite* sprite = StepPictures::sprite(picture);
    sprite->setPosition(rightBottomLayer->convertToNodeSpace(world));
    rightBottomLayer->addChild(sprite, z);
    return sprite;
}

// --- dragging -------------------------------------------------------------------------

void NCP_PrepareMakingJamScene::didMoveSprite(KRTouchableSprite* tool) {
    const ToolLook* look = lookOf(tool);
    if (!look) return;
    if (!overPot(tool)) {
        tool->setTouchPicture(look->own);
        // Paused rather than stopped, so that mixSoundId can be resumed when the whisk comes back
        // over the pot.
        if (tool == whiskSprite) engine::SoundEngine::getInstance()->pauseEffect(mixSoundId);
        return;
    }
    tool->setTouchPicture(look->overPot);
    if (tool == whiskSprite) stir();
}

void NCP_PrepareMakingJamScene::stir() {
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    // From a full 255, steps of 2 bring the mix down to 3 in 126 moves, while the sauce climbs
    // from 0 to 252. The next move finds 3, not above 4, and ends the stirring. Stopping there
    // keeps both values inside uint8_t: the mix never drops below 0 and the sauce never passes
    // 255.
    if (mixSprite->getOpacity() > 4) {
        mixSprite->setOpacity(static_cast<uint8_t>(mixSprite->getOpacity() - kStirStep));
        sauceSprite->setOpacity(static_cast<uint8_t>(sauceSprite->getOpacity() + kStirStep));
        for (engine::Sprite* turning : {mixSprite, sauceSprite}) turning->setRotation(turning->getRotation() + kStirDegrees);
        // The first move starts the sound and keeps its id; later moves resume that same id
        // instead of piling up new sounds.
        if (mixSoundFresh) {
            mixSoundId = playStepEffect("mix.mp3");
            mixSoundFresh = false;
        } else {
            sounds->resumeEffect(mixSoundId);
        }
        return;
    }
    // With the stage at Done, lookOf() refuses the whisk, so further moves and the final drop of
    // the finger still holding it are ignored.
    stage = Stage::Done;
    whiskSprite->setVisible(false);
    whiskSprite->setTouchEnabled(false);
    showNextSceneButton();
    sounds->stopEffect(mixSoundId);
}

// --- dropping -------------------------------------------------------------------------

void NCP_PrepareMakingJamScene::didEndMovingSprite(KRTouchableSprite* tool) {
    const ToolLook* look = lookOf(tool);
    if (!look) return;
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    if (!overPot(tool)) {
        sounds->playEffect("sub_button.wav");
        tool->setPosition(at(look->home.x, look->home.y));
        return;
    }
    sounds->playEffect("drag_up.mp3");
    if (tool == leftIngredient || tool == rightIngredient) {
        // Hidden, not removed: the layer still owns the tool, so the pointer lookOf() compares
        // against stays valid.
        tool->setVisible(false);
        tool->setTouchEnabled(false);
        if (tool == leftIngredient) {
            leftInPot = intoPot(pop("zzjl_cl_2.png"), 4);
            leftAdded = true;
        } else {
            rightInPot = intoPot(pop("zzjl_cl_1.png"), 5);
            rightAdded = true;
        }
        // Called after either drop, since the two ingredients may come in any order; only the
        // second call gets past its checks.
        bringLastWhenReady();
    } else if (tool == lastIngredient) {
        // Set before the sequence starts, so that no tool answers while the contents melt.
        stage = Stage::Melting;
        runAction(engine::Sequence::create(
            {engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingJamScene::insideJamFadein)),
             engine::DelayTime::create(kMeltSeconds),
             engine::CallFunc::create(this, engine::callfuncSelector(&NCP_PrepareMakingJamScene::stirAppear))}));
    } else if (tool == whiskSprite) {
        // A whisk let go over the pot returns to its place with its own picture. The opacities are
        // left alone, so the next drag carries on from the same point.
        tool->setTouchPicture(pop("slxz_slxz_4.png"));
        tool->setPosition(at(0.5f, kToolRow));
        sounds->pauseEffect(mixSoundId);
    }
}

void NCP_PrepareMakingJamScene::bringLastWhenReady() {
    if (!leftAdded || !rightAdded || !lastPending) return;
    // Cleared at once, so the third ingredient is made a single time.
    lastPending = false;
    stage = Stage::LastIngredient;
    // A height of 1.2 is above the top edge; the tool waits 0.3 s there and slides down for 0.3 s,
    // arriving after 0.6 s.
    lastIngredient = makeTool(pop("slxz_slxz_10.png"), at(0.5f, 1.2f), kLastTag);
    if (lastIngredient)
        lastIngredient->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                                           engine::MoveTo::create(0.3f, at(0.5f, kToolRow))));
}

void NCP_PrepareMakingJamScene::insideJamFadein() {
    if (lastIngredient) {
        lastIngredient->setVisible(false);
        lastIngredient->setTouchEnabled(false);
    }
    // These fades last as long as the sequence's delay, so the old contents are gone when the
    // whisk appears.
    for (engine::Sprite* melting : {leftInPot, rightInPot, potContent})
        if (melting) melting->runAction(engine::FadeOut::create(kMeltSeconds));
    const std::string sauce = NCP_MaterialObj::getInstance()->sauceCode();
    // Depth 6 puts the mix above the ingredients at 4 and 5, and it fades in as they fade out.
    mixSprite = intoPot(pop(("zzjl_" + sauce + "_2.png").c_str()), 6);
    mixSprite->setOpacity(0);
    mixSprite->runAction(engine::FadeIn::create(kMeltSeconds));
}

void NCP_PrepareMakingJamScene::stirAppear() {
    whiskSprite = KRTouchableSprite::spriteWithFileName(pop("slxz_slxz_4.png"));
    if (!whiskSprite) return;
    whiskSprite->setPosition(at(0.5f, 1.2f));
    whiskSprite->setDelegate(this);
    leftTopLayer->addChild(whiskSprite, 3);
    // Set only once the whisk exists, and after insideJamFadein() has made mixSprite, so stir()
    // can use both without null checks.
    stage = Stage::Stirring;
    whiskSprite->runAction(engine::MoveTo::create(0.3f, at(0.5f, kToolRow)));
}

// A paused sound still has a file name and can be resumed; an empty name means the id is no longer
// usable, so the next stir has to start a new sound.
void NCP_PrepareMakingJamScene::restartStageSounds() {
    if (stage == Stage::Stirring && !mixSoundFresh &&
        engine::SoundEngine::getInstance()->getEffectFile(mixSoundId).empty())
        mixSoundFresh = true;
}
