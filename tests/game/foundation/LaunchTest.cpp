// The launch sequence: first-launch rules, design resolution, sound, catalogue, first
// scene; and the background and foreground events.
#include "CatalogueFixtures.h"
#include "GameTest.h"

#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MessageBox.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/CatalogueRules.h"
#include "foundation/GameApplication.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

using engine::SoundCall;

// The inner quotes belong to the expected value, because described() prints string arguments in
// quotes.
const std::string kBonusText = "\"Your Daily Bonus is ready! Get it Now!\"";

// The calls a launch makes when it schedules the bonus: all cancels first, then the three
// settings, whose delays lie 86400 apart (3600, 90000, 176400). The order matters, since tests
// compare whole lists and one takes the first three entries as the cancels.
std::vector<std::string> scheduledBonus() {
    return {
        "cancelLocalNotification(1)",
        "cancelLocalNotification(2)",
        "cancelLocalNotification(3)",
        "setLocalNotification(1, \"\", " + kBonusText + ", 3600)",
        "setLocalNotification(2, \"\", " + kBonusText + ", 90000)",
        "setLocalNotification(3, \"\", " + kBonusText + ", 176400)",
    };
}

// Gives each test a complete catalogue and the sound files in a folder of its own, then runs the
// real launch through launch() and reads the effects from the recorded JNI calls, the store, the
// sound calls and the director.
class LaunchTest : public testing_support::GameTest {
protected:
    // The start screen is built from its pictures: lend the test's folder the generated ones.
    void addStartScreenPictures() {
        // useOwnAssetFolder() can be called repeatedly and keeps naming the folder that writeAsset
        // fills, with a trailing slash, so the pictures join the files from SetUp.
        for (const char* folder : {"Uicommon", "zolq"})
            std::filesystem::copy(std::string(CAKE_ASSET_DIR) + "/" + folder,
                                  useOwnAssetFolder() + folder,
                                  std::filesystem::copy_options::recursive);
    }

    void SetUp() override {
        GameTest::SetUp();
        // The sound files may be empty: the tests look at the recorded calls, not at what is
        // played.
        writeAsset("game.mp3", "");
        writeAsset("sub_button.wav", "");
        writeAsset("main_button.wav", "");
        writeAsset("material.plist", testing_support::materialPlist(testing_support::completeMaterials()));
        writeAsset("cake.plist", testing_support::cakePlist(testing_support::completeCakes()));
    }

    // The renderer's first call: a frame size, then the application runs.
    bool launch(float width = 320, float height = 480) {
        // The frame size must be set before the launch, which derives the design resolution from
        // it.
        clearGLView();
        director().getGLView().setFrameSize(width, height);
        return application_.applicationDidFinishLaunching();
    }

    GameSharedService& game() { return *GameSharedService::getGameInstance(); }

    // One object serves all launches of a test; relaunchProcess() does not replace it.
    GameApplication application_;
};

TEST_F(LaunchTest, FreshInstallGetsCoinsTimeAndThreeNotificationsInOrder) {
    EXPECT_TRUE(launch());

    std::vector<std::string> expected = {"loadAD()", "logFlurryEvent(\"Level0\")"};
    for (const auto& call : scheduledBonus()) expected.push_back(call);
    EXPECT_EQ(jni().described(), expected);
    EXPECT_TRUE(jni().violations().empty());

    // Drops the values held in memory, so the checks below read what reached the file.
    engine::SettingsStore::resetForTests();  // everything was flushed
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 80);
    EXPECT_EQ(store().getIntegerForKey("App_Launch_Count"), 1);
    EXPECT_EQ(store().getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME"), std::floor(testing_support::kStartTime));
}

TEST_F(LaunchTest, ASecondLaunchChangesNothing) {
    launch();
    // 55 differs from the starting 80, so a second grant of coins would show.
    store().setIntegerForKey("My_Coins", 55);
    store().flush();
    relaunchProcess();
    // Moves the clock on, so a bonus time written again would differ from the first launch's.
    engine::Clock::advance(5000);

    launch();
    EXPECT_EQ(jni().described(), (std::vector<std::string>{"loadAD()", "logFlurryEvent(\"Level0\")"}));
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 55);
    // Stays 1 on the second launch: the value marks that a first launch took place and does not
    // count launches.
    EXPECT_EQ(store().getIntegerForKey("App_Launch_Count"), 1);
    EXPECT_EQ(store().getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME"), std::floor(testing_support::kStartTime));
}

// Two conditions are at work. A launch count of 0 sets the coins; the time is written and the
// notifications are handled only if, in addition, the stored time is below 1.0. So 0.5 is
// replaced, while 1.0 is kept and schedules nothing. With ten bonuses taken the time is still
// written, but only the cancels are sent.
TEST_F(LaunchTest, FirstLaunchRulesFollowTheStoredState) {
    struct Case {
        const char* name;
        int launchCount;
        // nullopt leaves the key unwritten, which is a different start from a stored 0.0.
        std::optional<double> storedTime;
        int bonusesTaken;
        int coins;
        double time;  // afterwards; -1: the launch time
        std::vector<std::string> notifications;
    };
    const std::vector<std::string> schedule = scheduledBonus();
    const std::vector<std::string> cancelOnly(schedule.begin(), schedule.begin() + 3);
    const Case cases[] = {
        {"fresh install", 0, std::nullopt, 0, 80, -1, schedule},
        {"time below 1.0", 0, 0.5, 0, 80, -1, schedule},
        {"time already stored", 0, 1.0, 0, 80, 1.0, {}},
        {"later launch, time still 0", 1, 0.0, 0, 33, 0.0, {}},
        {"ten bonuses taken", 0, std::nullopt, 10, 80, -1, cancelOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relaunchProcess();
        // The file goes before the store is reset; otherwise the new store would load the previous
        // case's values.
        std::remove((writablePath() + engine::SettingsStore::kFileName).c_str());
        engine::SettingsStore::resetForTests();  // an empty store, then this case's values
        // 33 tells the outcomes apart: untouched coins stay 33, a granted purse reads 80, and
        // adding to it would read 113.
        store().setIntegerForKey("My_Coins", 33);
        store().setIntegerForKey("App_Launch_Count", c.launchCount);
        if (c.storedTime) store().setDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME", *c.storedTime);
        store().setIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", c.bonusesTaken);
        store().flush();

        launch();
        auto calls = jni().described();
        // Stops the case here if the two opening calls are missing, since begin() + 2 would then
        // run past the end.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()), c.notifications);
        EXPECT_EQ(store().getIntegerForKey("My_Coins"), c.coins);
        double time = c.time < 0 ? std::floor(testing_support::kStartTime) : c.time;
        EXPECT_EQ(store().getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME"), time);
    }
}

TEST_F(LaunchTest, LevelEventNamesTheStoredLevel) {
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, "logFlurryEvent(\"Level0\")"},  // never written: 0, not 1
        {3, "logFlurryEvent(\"Level3\")"},
        {20, "logFlurryEvent(\"Level20\")"},
    };
    // Flushed values survive relaunchProcess(), so the row without a level has to come first;
    // after another row it could find that row's level in the store.
    for (const auto& [level, event] : cases) {
        SCOPED_TRACE(event);
        relaunchProcess();
        if (level) store().setIntegerForKey("My_Level", *level);
        launch();
        auto calls = jni().described();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[1], event);
    }
}

// The height follows from 320 * height / width: 480 x 800 gives 320 * 800 / 480 = 533.333, and 768
// x 1024 gives 426.667.
TEST_F(LaunchTest, DesignResolutionIs320WideWithTheScreensAspect) {
    struct Case {
        float width, height;
        float designHeight;
    };
    const Case cases[] = {{320, 480, 480}, {480, 800, 533.333f}, {768, 1024, 426.667f}, {640, 1136, 568}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        relaunchProcess();
        // A wrong size on purpose, so the check below passes only if this launch sets it.
        kMiniGameSizeDevice = engine::Size(1, 1);
        launch(c.width, c.height);
        engine::Size window = director().getWinSize();
        EXPECT_FLOAT_EQ(window.width, 320);
        EXPECT_NEAR(window.height, c.designHeight, 0.001);
        EXPECT_TRUE(director().hasOpenGLView());
        EXPECT_EQ(kMiniGameSizeDevice, kSizeDevice);
        EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    }
    // Still 320 x 480 after a launch at 640 x 1136: this size does not follow the screen.
    EXPECT_EQ(kSizeDevice, engine::Size(320, 480));
}

TEST_F(LaunchTest, MusicLoopsAtOneFifthAndButtonSoundsArePreloaded) {
    launch();
    std::vector<std::pair<SoundCall::Kind, std::string>> calls;
    // Keeps only kind and file, so the volume call appears with an empty name and its value is
    // checked separately below.
    for (const SoundCall& call : sound().calls()) calls.emplace_back(call.kind, call.file);
    EXPECT_EQ(calls, (std::vector<std::pair<SoundCall::Kind, std::string>>{
                         {SoundCall::Kind::PreloadMusic, "game.mp3"},
                         {SoundCall::Kind::PreloadEffect, "sub_button.wav"},
                         {SoundCall::Kind::PreloadEffect, "main_button.wav"},
                         {SoundCall::Kind::PlayMusic, "game.mp3"},
                         {SoundCall::Kind::SetMusicVolume, ""},
                     }));
    EXPECT_TRUE(sound().isMusicLooping());
    EXPECT_FLOAT_EQ(sound().musicVolume(), 0.2f);
}

TEST_F(LaunchTest, CatalogueIsLoadedAndTheStartSceneRuns) {
    // Must come before launch(), because the start screen is built from these pictures.
    addStartScreenPictures();
    launch();
    ASSERT_NE(game().materialsArray.get(), nullptr);
    ASSERT_NE(game().cakesArray.get(), nullptr);
    EXPECT_EQ(game().materialsArray->count(), 25u);
    EXPECT_EQ(game().cakesArray->count(), 20u);
    EXPECT_FALSE(logs().contains("Catalogue:"));
    EXPECT_FALSE(engine::FileUtils::instance().isPopupNotify());
    // The scene is looked for only after one frame has run.
    step();
    EXPECT_NE(director().getRunningScene(), nullptr);
}

TEST_F(LaunchTest, ALaunchWithoutCatalogueFilesGoesOn) {
    std::remove((useOwnAssetFolder() + "material.plist").c_str());
    std::remove((useOwnAssetFolder() + "cake.plist").c_str());
    addStartScreenPictures();
    EXPECT_TRUE(launch());
    // One message box for each of the two missing files, and the launch still returns true.
    EXPECT_EQ(engine::MessageBox::shown().size(), 2u);
    // The arrays exist but are empty, so code that walks them needs no null check after a failed
    // load.
    EXPECT_EQ(game().materialsArray->count(), 0u);
    EXPECT_EQ(game().cakesArray->count(), 0u);
    EXPECT_TRUE(logs().contains("cake.plist holds 0 cakes, expected 20"));
    step();
    EXPECT_NE(director().getRunningScene(), nullptr);
}

TEST_F(LaunchTest, BackgroundStopsTheLoopAndPausesTheMusicUntilForeground) {
    launch();
    step();
    // Several rounds show that pausing and resuming leave nothing behind that breaks the next
    // switch.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        application_.applicationDidEnterBackground();
        // Read after entering the background, so the five steps that follow must not add a single
        // frame.
        unsigned long frames = director().getFrameCount();
        step(5);
        EXPECT_EQ(director().getFrameCount(), frames);
        EXPECT_TRUE(sound().isMusicPaused());

        application_.applicationWillEnterForeground();
        step(5);
        // Exactly five more: the steps taken in the background are not made up for.
        EXPECT_EQ(director().getFrameCount(), frames + 5);
        EXPECT_TRUE(sound().isMusicPlaying());
    }
}

TEST_F(LaunchTest, MusicSwitchedOffStaysOffAfterForeground) {
    launch();
    engine::SoundEngine::getInstance()->stopBackgroundMusic();
    game().musicOn = false;
    application_.applicationDidEnterBackground();
    application_.applicationWillEnterForeground();
    EXPECT_FALSE(sound().isMusicPlaying());
    // The music must be neither playing nor paused, so going to the background did not turn
    // stopped music into something to resume.
    EXPECT_FALSE(sound().isMusicPaused());
    // The frame loop restarts whether or not music is on.
    EXPECT_TRUE(director().isAnimating());
}

}  // namespace

namespace {

// The shipped assets rather than fixtures.
class ShippedAssetsLaunchTest : public testing_support::GameTest {};

TEST_F(ShippedAssetsLaunchTest, TheShippedCatalogueKeepsEveryRule) {
    // The same steps as LaunchTest::launch(), repeated because this fixture writes no files and so
    // reads the real assets.
    clearGLView();
    director().getGLView().setFrameSize(320, 480);
    GameApplication application;
    EXPECT_TRUE(application.applicationDidFinishLaunching());
    GameSharedService* game = GameSharedService::getGameInstance();
    // Runs the rules once more on the loaded arrays, so a finding fails the test by its count and
    // not only by its log line.
    EXPECT_EQ(CatalogueRules::report(game->materialsArray, game->cakesArray), 0);
    EXPECT_TRUE(engine::MessageBox::shown().empty());
    EXPECT_FALSE(logs().contains("Catalogue:"));
    // The first cake can be made with the first-launch coins.
    int firstCakePrice = 0;
    // The cast is unchecked and relies on the cake's materials array holding nothing but
    // CH_CakeMaterialInfo.
    for (const auto& item : QBUtilities::getCakeByIndex(0)->materials->items())
        firstCakePrice += static_cast<CH_CakeMaterialInfo*>(item.get())->getCoinsNum();
    // 80 is the purse of a fresh install, as checked in LaunchTest. Raising a price in the first
    // cake or lowering the starting coins can break this.
    EXPECT_LE(firstCakePrice, 80);
    EXPECT_TRUE(sound().isMusicPlaying());
}

}  // namespace
