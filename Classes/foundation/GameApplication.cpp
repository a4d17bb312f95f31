// GameApplication: the launch sequence in its fixed order.
#include "foundation/GameApplication.h"

#include "engine/audio/SoundEngine.h"
#include "engine/data/FileUtils.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/CatalogueRules.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "foundation/GameNames.h"

#include <cmath>
#include <string>

namespace {
// Runs the launch and handles the move to and from the background. The scene factory is kept in a
// function-local static, so it can be set before any application object exists. At launch the game
// logs the level, applies the first-launch rules, sets up display and sound, loads the catalogue
// and then runs the first scene if a factory was set.
GameApplication::SceneFactory& firstSceneFactory() {
    static GameApplication::SceneFactory factory = nullptr;
    return factory;
}
constexpr int kFirstLaunchCoins = 80;
// One hour, in seconds.
constexpr int kFirstBonusNotificationSeconds = 3600;
}  // namespace

void GameApplication::setFirstSceneFactory(SceneFactory factory) { firstSceneFactory() = factory; }

bool GameApplication::applicationDidFinishLaunching() {
    WVAD::loadAD();
    WVSpread::saveStartGameFlurryEvent();
    engine::FileUtils::instance().setPopupNotify(false);

    // Read with 0 here, although every other reader treats a missing level as 1.
    int level = engine::SettingsStore::instance().getIntegerForKey(gamekeys::kLevel, 0);
    std::string event = "Level" + QBUtilities::convertIntToString(level);
    WVAD::logFlurryEvent(event.c_str());

    // The catalogue and display must be ready before the first scene runs, so these steps come
    // ahead of runWithScene.
    applyFirstLaunchRules();
    setUpDisplay();
    setUpSound();
    loadCatalogue();

    if (firstSceneFactory()) engine::Director::getInstance()->runWithScene(firstSceneFactory()());
    return true;
}

// Uses App_Launch_Count as a marker: once it is not 0, later launches return at once and the coins
// are not reset to 80.
void GameApplication::applyFirstLaunchRules() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (store.getIntegerForKey("App_Launch_Count", 0) != 0) return;
    store.setIntegerForKey(gamekeys::kCoins, kFirstLaunchCoins);
    store.setIntegerForKey("App_Launch_Count", 1);
    store.flush();

    // A missing time reads as 0.0 and passes this test; a time already stored is kept, and then no
    // notification is requested.
    if (store.getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME", 0.0) < 1.0) {
        store.setDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME", std::floor(engine::Clock::now()));
        store.flush();
        QBUtilities::sendLifeFullNotification(kFirstBonusNotificationSeconds);
    }
}

void GameApplication::setUpDisplay() {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView();
    director->setProjection2D();

    // Keeps the design width fixed and derives the height from the frame's shape: a frame twice as
    // high as it is wide gets a height of twice the design width.
    engine::GLView& view = director->getGLView();
    const engine::Size frame = view.getFrameSize();
    // A surface without area would give an infinite height; fall back to the design size.
    float height = frame.width > 0 && frame.height > 0
                       ? kSizeDevice.width * frame.height / frame.width
                       : kSizeDevice.height;
    view.setDesignResolutionSize(kSizeDevice.width, height);
    kMiniGameSizeDevice = kSizeDevice;

    director->setDisplayStats(false);
    setAnimationInterval(1.0 / 60.0);
}

void GameApplication::setUpSound() {
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    sound->preloadBackgroundMusic(gamekeys::kMusic);
    sound->preloadEffect(gamekeys::kSubButtonSound);
    sound->preloadEffect(gamekeys::kMainButtonSound);
    sound->playBackgroundMusic(gamekeys::kMusic, true);
    sound->setBackgroundMusicVolume(0.2f);
}

// Materials must be stored in the shared service before the cakes load, because
// getMaterialInfoByIndex reads them there. In the other order on a first load, each lookup would
// return null and the cakes would have no materials.
void GameApplication::loadCatalogue() {
    GameSharedService* game = GameSharedService::getGameInstance();
    game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
    // The cakes copy their materials from the catalogue just loaded.
    game->cakesArray = CH_CakeInfo::getCakesArry();
    // The breach count is ignored, so a faulty catalogue is logged and the launch goes on.
    CatalogueRules::report(game->materialsArray, game->cakesArray);
}

// Paired with applicationWillEnterForeground, which restarts both the animation and the music
// stopped here.
void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::SoundEngine::getInstance()->pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::SoundEngine::getInstance()->resumeBackgroundMusic();
}
