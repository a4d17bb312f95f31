// NCP_BakeMaterialScene: the oven, the start/stop button, the timer hand and the light.
#include "recipes/cakepop/NCP_BakeMaterialScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/cakepop/NCP_PrepareMakingJamScene.h"
#include "recipes/common/StepPictures.h"

#include <utility>

namespace {

// Runs the oven step as a small state machine driven by one button. StartOrStop() switches between
// Stopped and Running, starting or halting the sound, the glow and the timer hand together. The
// hand's arrival, not the glow's, ends the baking: its action sequence calls next(), which sets
// Done and puts the Next button where the start/stop button was. The remaining travel is worked
// out again from the hand's position at each start, so pausing loses no progress.
const NextButtonLook kOvenNext = {"NewCakePop/bx_an_5.png", "NewCakePop/bx_an_6.png", nullptr,
                                  {0.5f, 0.05f}, {0, 0}, {0.5f, 0.5f}};

const PopStepLook kOvenLook = {
    false, true, &QBUtilities::scaleLayerToLeftTop,
    {PopLayer::LeftBottom, PopLayer::None, PopLayer::None}, PopLayer::LeftTop,
    PopLayer::LeftTop, 1, kOvenNext, PopLayer::None, 0, "sub_button.wav"};

// Shared by the dial, the hand's starting place and the target of its move, so the hand travels
// level along the dial.
constexpr float kDialY = 0.7f;

}  // namespace

engine::Scene* NCP_BakeMaterialScene::scene() { return sceneOf<NCP_BakeMaterialScene>(); }

NCP_BakeMaterialScene* NCP_BakeMaterialScene::create() {
    return engine::createObject<NCP_BakeMaterialScene>();
}

const PopStepLook& NCP_BakeMaterialScene::popLook() const { return kOvenLook; }

engine::Scene* NCP_BakeMaterialScene::nextStepScene() { return NCP_PrepareMakingJamScene::scene(); }

bool NCP_BakeMaterialScene::init() {
    if (!PopStepScene::init()) return false;
    loadCommonCB();

    engine::Sprite* dial = StepPictures::sprite(pop("bx_jst_1.png"));
    dial->setPosition(at(0.5f, kDialY));
    leftTopLayer->addChild(dial, 3);

    for (const auto& [picture, z] : {std::pair{"bx_bx_1.png", 1}, std::pair{"bx_an_1.png", 2}}) {
        engine::Sprite* part = StepPictures::sprite(pop(picture));
        part->setAnchorPoint(engine::Point(0.5f, 0));
        part->setPosition(at(0.5f, 0));
        addChild(part, z);
    }

    ovenStopped = true;
    firstStart = true;
    stage = Stage::Stopped;

    startStopItem = engine::MenuItemImage::create(pop("bx_an_3.png"), pop("bx_an_4.png"), this,
                                                  engine::menuSelector(&NCP_BakeMaterialScene::StartOrStop));
    if (!startStopItem) return false;
    startStopItem->setPosition(at(0.5f, 0.05f));
    startStopMenu = engine::Menu::createWithItem(startStopItem);
    // With the menu at the origin, the item's position is read directly in the layer's coordinates
    // and matches the place given in kOvenNext.
    startStopMenu->setPosition(engine::Point(0, 0));
    addChild(startStopMenu, 3);

    timerHand = StepPictures::sprite(pop("bx_jst_2.png"));
    timerHand->setPosition(at(kHandStartX, kDialY));
    timerHand->setVisible(false);
    leftTopLayer->addChild(timerHand, 3);

    ovenGlow = StepPictures::sprite(pop("bx_bx_2.png"));
    ovenGlow->setPosition(at(0.5f, QBUtilities::isIpad() ? 0.34f : 0.36f));
    // Transparent rather than hidden, because the fade works on opacity.
    ovenGlow->setOpacity(0);
    addChild(ovenGlow, 2);
    return true;
}

void NCP_BakeMaterialScene::onEnter() {
    PopStepScene::onEnter();
    engine::SoundEngine::getInstance()->resumeAllEffects();
}

void NCP_BakeMaterialScene::StartOrStop(engine::Ref*) {
    if (stage == Stage::Done) return;
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    timerHand->setVisible(true);
    sounds->playEffect("sub_button.wav");
    if (ovenStopped) {
        runningSoundId = playStepEffect("oven_running.mp3");
        // The fade is created once and lasts as long as the hand's full journey. Later starts
        // resume the paused action, so the light goes on from the brightness it had.
        if (firstStart) {
            sounds->playEffect("oven_start.mp3");
            ovenGlow->runAction(engine::FadeIn::create(fullRunSeconds()));
            firstStart = false;
        } else {
            ovenGlow->resumeSchedulerAndActions();
        }
        // The time is the distance left over the speed, which keeps the speed constant after a
        // pause. At a width of 320 the hand goes from 144 to 297.6 in 1.536 seconds; stopped at
        // 200, it needs 0.976 seconds more.
        const float end = kHandEndX * size.width;
        const float x = timerHand->getPositionX();
        if (x < 0.931f * size.width)
            timerHand->runAction(engine::Sequence::create(
                engine::MoveTo::create((end - x) / kHandSpeed, at(kHandEndX, kDialY)),
                engine::CallFunc::create(this, engine::callfuncSelector(&NCP_BakeMaterialScene::next))));
        showButtonPicture("bx_an_4.png");
        ovenStopped = false;
        stage = Stage::Running;
    } else {
        sounds->stopAllEffects();
        sounds->stopEffect(runningSoundId);
        ovenGlow->pauseSchedulerAndActions();
        // The hand's move is dropped, not paused, since the next start builds a new one. That also
        // drops the queued call to next(), so baking can't end while the oven is stopped.
        timerHand->stopAllActions();
        showButtonPicture("bx_an_3.png");
        ovenStopped = true;
        stage = Stage::Stopped;
    }
}

void NCP_BakeMaterialScene::showButtonPicture(const char* picture) {
    startStopItem->setNormalImageFile(pop(picture));
    startStopItem->setSelectedImageFile(pop(picture));
}

void NCP_BakeMaterialScene::next() {
    // Lets the ending run once, and only from a running oven.
    if (stage != Stage::Running) return;
    stage = Stage::Done;
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    sounds->stopAllEffects();
    sounds->stopEffect(runningSoundId);
    sounds->playEffect("oven_end.mp3");
    // The light's fade and the hand's moves are timed apart; when the hand arrives the light
    // is full, whatever rounding the pauses left.
    ovenGlow->stopAllActions();
    ovenGlow->setOpacity(255);
    startStopMenu->removeFromParent();
    // The menu owned the item, so both pointers are cleared with it. StartOrStop() returns on Done
    // before it could reach showButtonPicture(), which uses the item unchecked.
    startStopItem = nullptr;
    startStopMenu = nullptr;
    makeNextButton(true, leftBottomLayer.get(), 3);
}

void NCP_BakeMaterialScene::soundTimeschdule(float) { runningSoundId = playStepEffect("oven_running.mp3"); }

void NCP_BakeMaterialScene::restartStageSounds() {
    // The new sound id replaces the old one, so that a later stop reaches the sound now playing.
    if (stage == Stage::Running) runningSoundId = playStepEffect("oven_running.mp3");
}
