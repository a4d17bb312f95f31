// The start scene: its music switch across the background, the hall and back; Start during
// the entry animation; the mini-games button; the layout of its controls.
#include "HallTest.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameApplication.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBZolqSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CK_StartScene.h"
#include "minigames/MiniGameMainPage.h"

namespace {

using hall_testing::findNode;

class StartSceneTest : public hall_testing::HallTest {
protected:
    // Keeps the scene that was created and looks for the start layer inside it, so a null result
    // means that the scene holds no such layer.
    CK_StartScene* openStart() {
        engine::Scene* scene = CK_StartScene::scene();
        runScene(scene);
        return findNode<CK_StartScene>(scene);
    }

    // The picture the item shows when not pressed.
    static engine::Texture2D* normalPicture(engine::MenuItemImage* item) {
        // The cast is unchecked and relies on the item's normal image being a Sprite.
        return static_cast<engine::Sprite*>(item->getNormalImage())->getTexture();
    }
    // The cache hands out one texture per path, so comparing pointers is enough to tell which
    // picture a button shows.
    static engine::Texture2D* ui(const char* file) {
        return engine::TextureCache::instance().addImage(std::string("Uicommon/") + file);
    }

    engine::SoundEngine& music() { return *engine::SoundEngine::getInstance(); }
};

TEST_F(StartSceneTest, MusicSwitchedOffStaysOffThroughTheBackgroundAndTheHallUntilSwitchedOn) {
    // Music has to be playing before the scene opens, or the first tap would have nothing to
    // switch off.
    music().playBackgroundMusic("game.mp3", true);  // as the launch leaves it
    CK_StartScene* start = openStart();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(normalPicture(start->getMusicItem()), ui("ui_music_1.png"));
    stepSeconds(1.0);

    // One tap must change three things together: the stored flag, the playback and the button's
    // picture.
    tapNode(start->getMusicItem());
    EXPECT_FALSE(GameSharedService::getGameInstance()->musicOn);
    EXPECT_FALSE(sound().isMusicPlaying());
    EXPECT_EQ(normalPicture(start->getMusicItem()), ui("ui_music_3.png"));

    GameApplication application;
    application.applicationDidEnterBackground();
    // Coming back to the foreground is where music would normally resume; with the flag off it
    // must stay silent.
    application.applicationWillEnterForeground();
    step();
    EXPECT_FALSE(sound().isMusicPlaying());

    // To the hall and back: a fresh start scene shows the switch as it was left.
    tapNode(start->getStartItem());
    stepSeconds(2.5);
    auto* hall = findNode<CH_CakeHallScene>(director().getRunningScene());
    ASSERT_NE(hall, nullptr);
    tapNode(hall->getToolBar()->getBackItem());
    stepSeconds(0.5);
    // Looked up again because the way back builds a new start scene; the old pointer belongs to
    // the one that was replaced.
    start = findNode<CK_StartScene>(director().getRunningScene());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(normalPicture(start->getMusicItem()), ui("ui_music_3.png"));
    EXPECT_FALSE(sound().isMusicPlaying());

    // Gives the entry animation time to bring the button to its place, so that the tap hits it.
    stepSeconds(1.0);
    tapNode(start->getMusicItem());
    EXPECT_TRUE(GameSharedService::getGameInstance()->musicOn);
    EXPECT_TRUE(sound().isMusicPlaying());
    EXPECT_TRUE(sound().isMusicLooping());
    // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps to
    // 0, so the whole name is compared.
    EXPECT_EQ(sound().musicFile().substr(sound().musicFile().rfind('/') + 1), "game.mp3");
    EXPECT_EQ(normalPicture(start->getMusicItem()), ui("ui_music_1.png"));
}

TEST_F(StartSceneTest, StartWhileStillOffScreenMovesTheHallInFromTheRight) {
    CK_StartScene* start = openStart();
    ASSERT_NE(start, nullptr);
    EXPECT_GT(start->getStartItem()->getPositionX(), 320);  // waiting off screen
    EXPECT_EQ(bridgeCalls("showAD"), 1);
    // Activated directly, since a button beyond the right edge of the 320-point screen cannot be
    // reached by a tap.
    start->getStartItem()->activate();
    step();
    // While a transition runs, the director's running scene is the transition itself, so the cast
    // shows both that one has begun and which kind it is.
    auto* moveIn = dynamic_cast<engine::TransitionMoveIn*>(director().getRunningScene());
    ASSERT_NE(moveIn, nullptr);
    EXPECT_EQ(moveIn->getEdge(), engine::TransitionEdge::Right);
    stepSeconds(0.3);
    // One more frame after the 0.3 s slide lets the director swap the transition for the hall.
    step();
    EXPECT_NE(findNode<CH_CakeHallScene>(director().getRunningScene()), nullptr);
    EXPECT_EQ(bridgeCalls("logFlurryEvent"), 1);  // "CH_CakeHallScene"
}

TEST_F(StartSceneTest, ControlsEndInTheirCornersAndTheMiniGamesAreLoggedAfterThePush) {
    CK_StartScene* start = openStart();
    ASSERT_NE(start, nullptr);
    // The positions below hold only once the entry animation has ended.
    stepSeconds(1.0);
    EXPECT_EQ(start->getStartItem()->getPosition(), engine::Point(160, 216));
    EXPECT_EQ(start->getMoreItem()->getPosition(), engine::Point(296, 456));
    EXPECT_EQ(start->getMusicItem()->getPosition(), engine::Point(24, 456));
    EXPECT_EQ(start->getMiniItem()->getPosition(), engine::Point(40, 40));
    EXPECT_FLOAT_EQ(start->getTitle()->getScale(), 1.0f);
    EXPECT_EQ(start->getTitle()->getOpacity(), 255);
    auto* badge = findNode<QBZolqSprite>(start->getLeftBottomLayer());
    ASSERT_NE(badge, nullptr);
    // Half the badge's size away from the right and bottom edges: a badge of 60 x 40 would stand
    // at (290, 20).
    EXPECT_EQ(badge->getPosition(), engine::Point(320 - badge->getContentSize().width / 2,
                                                  badge->getContentSize().height / 2));

    engine::Scene* scene = director().getRunningScene();
    // The calls are compared in order. The first showAD(false) comes from opening the start scene,
    // the second from building the hub, and the two log entries must follow them.
    tapNode(start->getMiniItem());
    // The hub hides the banner as it is built.
    EXPECT_EQ(jni().described(), (std::vector<std::string>{"showAD(false)", "showAD(false)",
                                                            "logFlurryEvent(\"MiniGamesFromStart\")",
                                                            "logFlurryTimedEvent(\"MiniGames\")"}));
    step();
    auto* hub = MiniGameMainPage::pageOf(director().getRunningScene());
    ASSERT_NE(hub, nullptr);
    hub->closeMainPage(hub->getCloseItem());
    step(2);  // the hub pops 0.01 s after the press
    // The same scene object must be back, not a new one of the same kind.
    EXPECT_EQ(director().getRunningScene(), scene);
}

}  // namespace
