// EngineHost: the engine calls behind each host entry.
#include "jni/EngineHost.h"

#include "engine/data/FileUtils.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/CK_StartScene.h"
#include "hall/CS_BloodTestScene.h"
#include "hall/StartScene.h"
#include "jni/EngineHostFrame.h"
#include "minigames/MiniGameBoxScene.h"
#include "minigames/MiniGameCardMemoryLayer.h"
#include "minigames/MiniGameCommomPopLayer.h"
#include "minigames/MiniGameFindDiffScene.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGameJumpScene.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameSortingScene.h"
#include "minigames/MiniGameWhackBooLayer.h"
#include "recipes/brownie/Br_SelectTasteScene.h"
#include "recipes/cheesecake/CK_SelectCakeScene.h"
#include "recipes/yogurt/MakeStrawberryJuicerScene.h"
#include "recipes/yogurt/SelectCupAndScoopScene.h"
#include "recipes/yogurt/SelectTasteScene.h"

#include <cmath>

// Turns the host's calls into engine calls through one shared object, whose only state of its own
// is the touch tracker; scenes, paths and input dispatchers live in engine singletons. Both frame
// entries ensure the frame renderer before they run the director. Sizes, steps, sensor readings
// and game ids are checked here before the engine gets them. The screen entries build a scene,
// then either replace the top one or push over the mini-game hub.
EngineHost& EngineHost::instance() {
    static EngineHost host;
    return host;
}

void EngineHost::setPaths(const std::string& assetRoot, const std::string& writablePath) {
    engine::FileUtils& files = engine::FileUtils::instance();
    // An empty string leaves that path as it was, so a caller can set one of the two alone.
    if (!assetRoot.empty()) files.setAssetRoot(assetRoot);
    if (!writablePath.empty()) files.setWritablePath(writablePath);
}

void EngineHost::drawFrame() {
    // Ensured on each frame, so it does not matter which frame entry the host calls first.
    enginehost::ensureFrameRenderer();
    engine::Director::getInstance()->mainLoop();
}

// NaN compares false with 0, so the isfinite test is what catches it. A step of -0.5 becomes 0 and
// still runs a frame; a large finite step is passed on whole.
void EngineHost::stepFrame(double dt) {
    // A broken step would poison every timer; a frame of nothing is harmless.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    enginehost::ensureFrameRenderer();
    engine::Director::getInstance()->stepFrame(dt, true);
}

void EngineHost::surfaceChanged(int width, int height) {
    // A zero or negative side keeps the previous frame size.
    if (width <= 0 || height <= 0) return;
    engine::Director::getInstance()->getGLView().setFrameSize(static_cast<float>(width),
                                                               static_cast<float>(height));
}

void EngineHost::touches(HostTouchPhase phase, std::span<const engine::RawTouch> points) {
    // The four phases share one tracker, because a move or an end has to find the finger its begin
    // recorded.
    switch (phase) {
        case HostTouchPhase::Began: touches_.began(points); break;
        case HostTouchPhase::Moved: touches_.moved(points); break;
        case HostTouchPhase::Ended: touches_.ended(points); break;
        case HostTouchPhase::Cancelled: touches_.cancelled(points); break;
    }
}

void EngineHost::keyBack() {
    engine::Director::getInstance()->getKeypadDispatcher().dispatchBackClicked();
}

void EngineHost::keyMenu() {
    engine::Director::getInstance()->getKeypadDispatcher().dispatchMenuClicked();
}

void EngineHost::accelerate(double x, double y, double z, double timestamp) {
    // One non-finite axis drops the whole reading, so the accelerometer keeps its last complete
    // one.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
    engine::Director::getInstance()->getAccelerometer().update(x, y, z, timestamp);
}

void EngineHost::pause() {
    // A finger cannot stay down across the background: the phone cancels it too.
    touches_.cancelAll();
    // By now the fingers are cancelled, whether or not an application exists, so the game gets its
    // touch cancellations before it is told of the background.
    if (engine::Application* app = engine::Application::sharedApplication()) {
        app->applicationDidEnterBackground();
    }
}

void EngineHost::resume() {
    if (engine::Application* app = engine::Application::sharedApplication()) {
        app->applicationWillEnterForeground();
    }
}

bool EngineHost::isRunning() const {
    return !engine::Director::getInstance()->isEnded();
}

namespace {

// The hub pushed over the running scene (the start scene when none runs yet).
void pushMiniGameHub() {
    // The scene that was on top stays under the hub. From an empty stack the result is two scenes:
    // the start scene, then the hub.
    engine::Director* director = engine::Director::getInstance();
    if (director->getSceneCount() == 0) director->runWithScene(CK_StartScene::scene());
    director->pushScene(MiniGameMainPage::scene(6, false));
}

// A mini-game without a hub id, over the hub as if the hub had opened it.
void pushOverMiniGameHub(engine::Scene* game) {
    // The hub goes first so that popping the game uncovers it: one running scene becomes three,
    // with the game on top.
    pushMiniGameHub();
    engine::Director::getInstance()->pushScene(game);
}

}  // namespace

void EngineHost::showStartScreen(StartScreen screen) {
    engine::Scene* scene = nullptr;
    // Cases that break only choose a scene for the replace step below; cases that return have
    // already changed the stack or the top scene themselves.
    switch (screen) {
        case StartScreen::TestMenu: scene = StartScene::scene(); break;
        case StartScreen::Microscope: scene = CS_BloodTestScene::scene(); break;
        case StartScreen::CakeChooser: scene = CK_SelectCakeScene::scene(); break;
        case StartScreen::BrownieTaste: scene = Br_SelectTasteScene::scene(); break;
        case StartScreen::YogurtTaste: scene = SelectTasteScene::scene(); break;
        case StartScreen::YogurtJuicer: scene = MakeStrawberryJuicerScene::scene(); break;
        case StartScreen::YogurtCup: scene = SelectCupAndScoopScene::scene(); break;
        case StartScreen::Sorting: pushOverMiniGameHub(MiniGameSortingScene::scene()); return;
        case StartScreen::OddPicture: pushOverMiniGameHub(MiniGameFindDiffScene::scene()); return;
        case StartScreen::CardMemory: pushOverMiniGameHub(MiniGameCardMemoryLayer::scene()); return;
        case StartScreen::Jumper: pushOverMiniGameHub(MiniGameJumpScene::scene()); return;
        case StartScreen::Whack: pushOverMiniGameHub(MiniGameWhackBooLayer::scene()); return;
        case StartScreen::BoxDraw: pushOverMiniGameHub(MiniGameBoxScene::scene(3)); return;
        case StartScreen::PropOffer: {
            engine::Director* director = engine::Director::getInstance();
            // The pop-up is a child, not a scene of its own, so it needs a scene to be added to.
            if (director->getSceneCount() == 0) director->runWithScene(CK_StartScene::scene());
            // No screen makes a prop yet; the offer is shown for none.
            if (engine::Scene* running = director->getTopScene())
                running->addChild(MiniGameCommomPopLayer::scene(nullptr), 10);
            return;
        }
    }
    // Still null for a value outside the enum, such as a cast integer; the stack is then left
    // alone.
    if (!scene) return;
    engine::Director* director = engine::Director::getInstance();
    // The launch's scene may not have run a frame yet: it is on the stack all the same.
    if (director->getSceneCount() > 0) director->replaceScene(scene);
    else director->runWithScene(scene);
}

void EngineHost::showMiniGame(int gameId) {
    // Checked before the hub is pushed, so a wrong id such as 9 does not leave the player on a hub
    // nobody asked for.
    if (gameId < MiniGameIdSwitch::kFirstId || gameId > MiniGameIdSwitch::kLastId) return;
    pushMiniGameHub();
    MiniGameMainPage::openGame(gameId);
}

bool EngineHost::readFrame(std::span<uint32_t> argb, int width, int height) const {
    return enginehost::copyLastFrame(argb, width, height);
}

bool EngineHost::saveFrame(const std::string& path) const {
    return enginehost::saveLastFrame(path);
}
