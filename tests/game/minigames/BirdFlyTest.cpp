// The bird game: gliding before the tap, the camera at a quarter of the width clamped at
// the world's ends, climbing and the ceiling, the groups of elements by zone with scripted
// draws, each element's effect, the storm cloud's strike, the loss of control when time is
// up and the end on the ground, random placement on every window, and the payout.
#include "MiniGameTest.h"

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "minigames/Bird.h"
#include "minigames/BirdFlyElement.h"
#include "minigames/BirdFlyGameLayer.h"
#include "minigames/BirdFollow.h"
#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::findNodes;
using minigame_testing::MiniGameTest;
using Element = BirdFlyElement;

// Plays the bird game frame by frame and checks positions, speeds, time limit, score and payout
// against exact numbers. Most tests open the scene over the hub, tap it into play, move the spawn
// point out of reach and place elements in the bird's path by hand; the camera and placement tests
// create the scene directly and call its parts themselves. Random draws are scripted where a
// result depends on them, so the script has to follow the order in which the game asks. The game
// state goes from -1 while gliding to 0 in play, 1 once the bird is down and 2 when the game-over
// panel is up.
class BirdFlyTest : public MiniGameTest {
protected:
    // The scene over the hub, gliding under the tap overlay.
    MiniGameBirdFlyScene* open() {
        // The player, the caller and the hub are set up before the push, so the game scene lies on
        // top of a hub as it does in play.
        setPlayer(80, 1);
        runCaller();
        pushHub();
        globle_GameId = 6;
        director().pushScene(MiniGameBirdFlyScene::scene());
        step();
        return findNode<MiniGameBirdFlyScene>(runningScene());
    }
    // Tapped into play.
    MiniGameBirdFlyScene* play() {
        MiniGameBirdFlyScene* game = open();
        // open() yields null when no game scene is running; callers get that null back instead of
        // a crash on the next line.
        if (!game) return nullptr;
        input().tap(engine::Point(160, 240));
        step();
        EXPECT_EQ(game->getGameState(), 0);
        return game;
    }
    static Bird* birdOf(MiniGameBirdFlyScene* game) { return game->getGameLayer()->getBird(); }
    static std::vector<Element*> elementsOf(MiniGameBirdFlyScene* game) {
        std::vector<Element*> out;
        // The layer also holds children of other types, such as the bird, so the cast picks out
        // the elements, in child order.
        for (const auto& child : game->getGameLayer()->getChildren())
            if (auto* element = dynamic_cast<Element*>(child.get())) out.push_back(element);
        return out;
    }
    // An element of `kind` where the bird will be on the next frame, plus `offset`.
    Element* putAtBird(MiniGameBirdFlyScene* game, int kind, engine::Point offset = engine::Point(0, 0)) {
        // The kind is used directly as an index, so only kinds numbered 0 to 3 may be passed; a
        // far cloud has no entry here.
        const char* pictures[] = {"xin.png", "qiqiu1.png", "qiqiu2.png", "wuyun.png"};
        Element* element = Element::create(kind, (std::string("MiniGames/BirdFly/") + pictures[kind]).c_str());
        Bird* bird = birdOf(game);
        // Predicts the bird's next place: speedY loses 0.5 before it is applied. With a speed of
        // (3.5, 2) the bird moves by (3.5, 1.5), and the element is put exactly there.
        element->setPosition(bird->getPosition() + engine::Point(bird->speedX, bird->speedY - 0.5f) + offset);
        element->scheduleUpdate();
        // The layer now keeps the element and drops it when it is hit or left behind. Tests that
        // look at it after that hold it in a RefPtr.
        game->getGameLayer()->addChild(element, 1);
        return element;
    }
    // Far from every spawn point, so that no group comes in.
    static void noSpawns(MiniGameBirdFlyScene* game) { game->getGameLayer()->setNextSpawnX(1e9f); }
    // Frames with the bird held in mid-air, clear of the ground and the ceiling.
    void keepAloft(MiniGameBirdFlyScene* game, int frames) {
        // A speed of 0.5 is used up by the frame's loss of 0.5, so an unheld bird stays at 240. A
        // held one climbs a little, but is set back before the next frame.
        for (int i = 0; i < frames; ++i) {
            birdOf(game)->setPositionY(240);
            birdOf(game)->speedY = 0.5f;
            step();
        }
    }
    bool gameOverShown() { return findNode<MiniGameGameOver>(runningScene()) != nullptr; }
};

TEST_F(BirdFlyTest, TheBirdGlidesBeforeTheTapAndTheWorldScrollsKeepingItAtAQuarterOfTheWidth) {
    MiniGameBirdFlyScene* game = open();
    ASSERT_NE(game, nullptr);
    Bird* bird = birdOf(game);
    BirdFlyGameLayer* layer = game->getGameLayer();
    EXPECT_EQ(game->getGameState(), -1);
    const engine::Point start = bird->getPosition();
    step(30);
    EXPECT_FLOAT_EQ(bird->getPositionX(), start.x + 2 * 30);
    EXPECT_FLOAT_EQ(bird->getPositionY(), 240);
    // The camera steps before the bird moves: a frame behind.
    EXPECT_FLOAT_EQ(layer->getPositionX(), 80 - (bird->getPositionX() - 2));
    // The middle layer scrolls at a quarter of the world's speed: 40 units of world scroll move it
    // by 10.
    EXPECT_FLOAT_EQ(game->getMiddleLayer()->getPositionX(), layer->getPositionX() * 0.25f);
    // The clock stands still while gliding, so waiting for the tap costs no playing time.
    EXPECT_EQ(game->getFrameCount(), 0);

    // The world moves left as the bird advances, so the negated x is the distance scrolled so far.
    const float glided = -layer->getPositionX();
    input().tap(engine::Point(160, 240));
    step();
    EXPECT_EQ(game->getGameState(), 0);
    EXPECT_EQ(bird->flightState, Bird::kFlying);
    EXPECT_FLOAT_EQ(bird->speedX, 3.5f);
    // The frame of the tap still scrolls by the last gliding move of 2, because the camera runs a
    // frame behind. The zones are counted from this point, so a long glide brings none of them
    // closer.
    EXPECT_NEAR(game->getStartX(), glided + 2, 1e-3);
    EXPECT_NEAR(layer->getZone1X(), 2000 + game->getStartX(), 1e-3);
    EXPECT_NEAR(layer->getZone3X(), 5000 + game->getStartX(), 1e-3);
    EXPECT_FALSE(layer->getIsHolding());  // the starting tap never reaches the world
    step();
    // The bird's x against the scroll distance: the score starts near 8.
    EXPECT_EQ(game->getScore(), 8);
}

TEST_F(BirdFlyTest, TheCameraIsClampedAtTheWorldsEnds) {
    engine::RefPtr<MiniGameBirdFlyScene> game(MiniGameBirdFlyScene::create());
    BirdFlyGameLayer* layer = game->getGameLayer();
    Bird* bird = layer->getBird();
    const float L = layer->getWorldWidth();
    EXPECT_FLOAT_EQ(L, 3200000);
    // The expected x is 80 minus the bird's x, kept between -(L - 320) and 0. A bird at 1000 gives
    // -920; at L - 240 the far limit is just reached, and at L - 10 it holds.
    struct Case {
        float birdX, layerX;
    } cases[] = {{10, 0}, {80, 0}, {81, -1}, {1000, -920}, {L - 240, -(L - 320)}, {L - 10, -(L - 320)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birdX);
        // The height of 400 is there to show that the camera follows sideways only: the layer's y
        // must stay 0.
        bird->setPosition(c.birdX, 400);
        // The follow is stepped by hand, so nothing else moves the bird between setting it and
        // checking the layer.
        layer->getFollow()->step(0);
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.layerX);
        EXPECT_FLOAT_EQ(layer->getPositionY(), 0);
        EXPECT_FLOAT_EQ(game->getMiddleLayer()->getPositionX(), c.layerX * 0.25f);
    }
}

TEST_F(BirdFlyTest, HoldingClimbsAndTheCeilingDropsTheHold) {
    MiniGameBirdFlyScene* game = play();
    noSpawns(game);
    Bird* bird = birdOf(game);
    BirdFlyGameLayer* layer = game->getGameLayer();
    input().touchDown(engine::Point(100, 100));
    EXPECT_TRUE(layer->getIsHolding());
    // Two frames let the climb settle before it is measured.
    step(2);
    const float y = bird->getPositionY();
    step();
    // Holding keeps speedY at 3 or more, and the frame's loss of 0.5 leaves 2.5.
    EXPECT_FLOAT_EQ(bird->getPositionY(), y + 2.5f);
    // Up to the ceiling under the window's top: 480 - 100 - half the bird.
    const float ceiling = 480 - 100 - layer->getBirdSize().height * 0.5f;
    ASSERT_TRUE(stepUntil([&] { return !layer->getIsHolding(); }, 3));
    EXPECT_GT(bird->getPositionY(), ceiling);
    // The hold is dropped only after the bird has passed the ceiling, so it may overshoot, but by
    // no more than a frame's climb of 2.5.
    EXPECT_LT(bird->getPositionY(), ceiling + 3);
    // The finger is still down during these frames: a dropped hold must not come back until there
    // is a new touch.
    step(30);
    EXPECT_LT(bird->getPositionY(), ceiling);
    input().touchUp(engine::Point(100, 100));
    // A new touch climbs again.
    input().touchDown(engine::Point(100, 100));
    EXPECT_TRUE(layer->getIsHolding());
    input().touchUp(engine::Point(100, 100));
    EXPECT_FALSE(layer->getIsHolding());
}

TEST_F(BirdFlyTest, GroupsComeByZoneWithTheirCountsPlacesAndRises) {
    // Several draws sit on both sides of a threshold: 40 and 41 past 2000, 25 and 26 past 3000, 20
    // and 21 as well as 60 and 61 past 5000. Before 2000 even a draw of 99 gives hearts.
    struct Case {
        float birdX;  // zones at 2000, 3000 and 5000 (nothing glided)
        int e;
        int kind;
        int countDraw, count;
    } cases[] = {
        {500, 99, Element::kHeart, 2, 2},          {2100, 40, Element::kHeart, 1, 1},
        {2100, 41, Element::kWhiteBalloon, 5, 5},  {3100, 25, Element::kHeart, 1, 1},
        {3100, 26, Element::kWhiteBalloon, 2, 2},  {3100, 51, Element::kBlackBalloon, 3, 3},
        {5100, 20, Element::kHeart, 2, 2},         {5100, 21, Element::kWhiteBalloon, 3, 3},
        {5100, 41, Element::kBlackBalloon, 2, 2},  {5100, 60, Element::kBlackBalloon, 3, 3},
        {5100, 61, Element::kStormCloud, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.birdX << " e " << c.e);
        // A fresh scene for each case, so the elements counted below come from this one call.
        engine::RefPtr<MiniGameBirdFlyScene> game(MiniGameBirdFlyScene::create());
        BirdFlyGameLayer* layer = game->getGameLayer();
        // The bird's x picks the zone and also places the group: at 500 the first element stands
        // at 500 + 256 = 756.
        layer->getBird()->setPositionX(c.birdX);
        const bool balloon = c.kind == Element::kWhiteBalloon || c.kind == Element::kBlackBalloon;
        // e, the count, then per element: the gap (after the first), y and a balloon's rise;
        // last the distance to the next group.
        std::vector<std::uint32_t> draws = {static_cast<std::uint32_t>(c.e), static_cast<std::uint32_t>(c.countDraw)};
        // The order must match the game's own. Two hearts take the six draws 99, 2, 200, 40, 200,
        // 200, while five white balloons take 17, since each also draws its rise. One value too
        // many or too few would shift the rest.
        for (int i = 0; i < c.count; ++i) {
            if (i > 0) draws.push_back(40);
            draws.push_back(c.kind == Element::kHeart ? 200 : c.kind == Element::kStormCloud ? 300 : 50);
            if (balloon) draws.push_back(2);
        }
        draws.push_back(200);
        engine::Random::scriptArc4random(draws);
        layer->CreatWhiteBalloon_BlackBalloon();
        std::vector<Element*> made = elementsOf(game.get());
        ASSERT_EQ(static_cast<int>(made.size()), c.count);
        const float first = c.birdX + 320 * 0.8f;
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            Element* element = made[static_cast<std::size_t>(i)];
            EXPECT_EQ(element->elementKind, c.kind);
            EXPECT_EQ(element->elementIndex, i);
            const float w = element->getPictureSize().width;
            // Neighbours stand a drawn gap plus one picture width apart. With a width of 50, the
            // elements come at first, first + 90 and first + 180.
            EXPECT_FLOAT_EQ(element->getPositionX(), first + static_cast<float>(i) * (i > 0 ? 40 + w : 0));
            EXPECT_FLOAT_EQ(element->getPositionY(),
                            c.kind == Element::kHeart ? 200 : c.kind == Element::kStormCloud ? 300 : 50);
            EXPECT_FLOAT_EQ(element->riseSpeed, balloon ? 2 : 0);
        }
        // The distance to the next group is counted from the last element, not from the bird.
        EXPECT_FLOAT_EQ(layer->getNextSpawnX(), made.back()->getPositionX() + 200);
    }
}

TEST_F(BirdFlyTest, NoWindowSizeHangsThePlacementOfHeartsAndStormClouds) {
    // The low, wide frames leave little or no room between the lowest allowed height and the top
    // margin, which is where a search for a random height might never end.
    struct Case {
        float frameW, frameH;
    } cases[] = {{320, 480}, {480, 640}, {480, 320}, {800, 240}, {320, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        startOver();
        setFrameSize(c.frameW, c.frameH);
        const float windowH = director().getWinSize().height;
        engine::RefPtr<MiniGameBirdFlyScene> game(MiniGameBirdFlyScene::create());
        BirdFlyGameLayer* layer = game->getGameLayer();
        for (int kind : {Element::kHeart, Element::kStormCloud}) {
            layer->getBird()->setPositionX(kind == Element::kHeart ? 500.0f : 5100.0f);
            // The group before has moved the spawn point on, so it is put back before each kind.
            layer->setNextSpawnX(0);
            engine::Random::seedArc4random(11);
            // Only the first draw is scripted, to choose the kind: 1 for a heart, 99 for a storm
            // cloud in the last zone. The fixed seed makes the remaining draws repeat from run to
            // run.
            engine::Random::scriptArc4random({kind == Element::kHeart ? 1u : 99u});
            layer->CreatWhiteBalloon_BlackBalloon();
            const float floor = kind == Element::kHeart ? 168 : 240;
            for (Element* element : elementsOf(game.get())) {
                if (element->elementKind != kind) continue;
                // When no height fits, the floor wins. With a window height of 260, top is below
                // 160, so a heart is expected at exactly 168.
                const float top = windowH - 100 - element->getPictureSize().height;
                if (top < floor)
                    EXPECT_FLOAT_EQ(element->getPositionY(), floor);
                else
                    EXPECT_TRUE(element->getPositionY() >= floor && element->getPositionY() <= top);
                // Taking elements out here is fine for the loop, because elementsOf() returned a
                // separate list.
                element->removeFromParent();
            }
        }
    }
}

TEST_F(BirdFlyTest, HeartsAndBalloonsChangeTheTimeAndBalloonsThrowTheBirdUp) {
    // 60 frames go with each unit in the picture's name: add3 adds 180, add1 adds 60 and reduce3
    // takes 180 away. A speedY of -1 means that the speed is not checked.
    struct Case {
        int kind;
        int frames;
        float speedY;  // after the hit (3 is the hold's floor, never reached here)
        const char* picture;
        const char* sound;
    } cases[] = {
        {Element::kHeart, 180, -1, "add3.png", "WhackBoo_time.mp3"},
        {Element::kWhiteBalloon, 60, 9, "add1.png", "WhackBoo_normal.mp3"},
        {Element::kBlackBalloon, -180, 9, "reduce3.png", "WhackBoo_baohu.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        startOver();
        resetMiniGameGlobals();
        MiniGameBirdFlyScene* game = play();
        noSpawns(game);
        const int limit = game->getFrameLimit();
        // The hit takes the element off the layer, so this reference is what keeps it alive for
        // the check of its parent.
        engine::RefPtr<Element> element(putAtBird(game, c.kind));
        step();
        EXPECT_EQ(element->getParent(), nullptr);
        EXPECT_EQ(game->getFrameLimit(), limit + c.frames);
        if (c.speedY > 0) EXPECT_FLOAT_EQ(birdOf(game)->speedY, c.speedY);
        EXPECT_FALSE(testing_support::findAllByPicture(game, std::string("MiniGames/BirdFly/") + c.picture).empty());
        EXPECT_EQ(effectsPlayed(c.sound), 1);
    }
}

TEST_F(BirdFlyTest, HeartsAreHitOnTouchingOthersOnlyWellInside) {
    // The distance is a share of the two half widths together. With widths of 40 and 60 that sum
    // is 50: a heart is hit at 47.5 but not at 52.5, a balloon or storm cloud at 32.5 but not at
    // 37.5.
    struct Case {
        int kind;
        float dxShare;  // of the half widths added
        bool hit;
    } cases[] = {
        {Element::kHeart, 0.95f, true},        {Element::kHeart, 1.05f, false},
        {Element::kWhiteBalloon, 0.65f, true}, {Element::kWhiteBalloon, 0.75f, false},
        {Element::kStormCloud, 0.65f, true},   {Element::kStormCloud, 0.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.dxShare);
        startOver();
        resetMiniGameGlobals();
        MiniGameBirdFlyScene* game = play();
        noSpawns(game);
        engine::RefPtr<Element> element(putAtBird(game, c.kind));
        const float hx = (element->getPictureSize().width + game->getGameLayer()->getBirdSize().width) * 0.5f;
        element->setPositionX(element->getPositionX() + hx * c.dxShare);
        const int limit = game->getFrameLimit();
        step();
        // A storm cloud leaves the time limit alone, so its hit shows in the lost steering; the
        // other kinds show theirs in the changed limit.
        const bool hit = c.kind == Element::kStormCloud ? !game->getGameLayer()->getIsSteerable()
                                                         : game->getFrameLimit() != limit;
        EXPECT_EQ(hit, c.hit);
    }
}

TEST_F(BirdFlyTest, AStormCloudStrikesTheBirdWhichFallsStraightDownAndEndsTheGameOnTheGround) {
    MiniGameBirdFlyScene* game = play();
    noSpawns(game);
    Bird* bird = birdOf(game);
    BirdFlyGameLayer* layer = game->getGameLayer();
    // The touch starts before the strike, so that the strike has a hold to take away.
    input().touchDown(engine::Point(100, 100));
    engine::RefPtr<Element> cloud(putAtBird(game, Element::kStormCloud));
    step();
    EXPECT_NE(cloud->getParent(), nullptr);  // the cloud stays
    EXPECT_FLOAT_EQ(bird->speedX, 0);
    EXPECT_FALSE(layer->getIsSteerable());
    EXPECT_FALSE(layer->getIsHolding());
    // The cache hands out the same texture object for a name, so comparing pointers is enough. The
    // check for no running actions matters too, as a wing animation would replace this picture.
    EXPECT_EQ(bird->pictureSprite->getTexture(), engine::TextureCache::instance().addImage("MiniGames/BirdFly/n4.png"));
    EXPECT_EQ(bird->pictureSprite->numberOfRunningActions(), 0u);
    EXPECT_FALSE(testing_support::findAllByPicture(layer, "MiniGames/BirdFly/dian1.png").empty());
    EXPECT_EQ(effectsPlayed("WhackBoo_boom.mp3"), 1);
    // A new touch after the strike must not start another hold.
    input().touchUp(engine::Point(100, 100));
    input().touchDown(engine::Point(100, 100));
    EXPECT_FALSE(layer->getIsHolding());
    input().touchUp(engine::Point(100, 100));

    // Elements no longer react: a heart at the bird stays, and the time stays.
    const int limit = game->getFrameLimit();
    // speedX is 0 by now, so the heart is placed straight in the line of the fall and would be hit
    // if elements still reacted.
    engine::RefPtr<Element> heart(putAtBird(game, Element::kHeart));
    const float x = bird->getPositionX();
    step();
    EXPECT_NE(heart->getParent(), nullptr);
    EXPECT_EQ(game->getFrameLimit(), limit);
    ASSERT_TRUE(stepUntil([&] { return game->getGameState() != 0; }, 3));
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_FLOAT_EQ(bird->getPositionX(), x);
    EXPECT_EQ(bird->flightState, Bird::kDown);
    // The panel comes a frame after the landing: state 1 is seen first without it, then state 2
    // with it.
    EXPECT_FALSE(gameOverShown());
    step();
    EXPECT_EQ(game->getGameState(), 2);
    EXPECT_TRUE(gameOverShown());
    // The ended game keeps running for a while to show that the panel is added once, not once per
    // frame.
    step(60);
    std::vector<MiniGameGameOver*> panels;
    findNodes<MiniGameGameOver>(runningScene(), panels);
    EXPECT_EQ(panels.size(), 1u);
}

TEST_F(BirdFlyTest, WhenTimeIsUpTheBirdCannotBeSteeredAndFallsToTheEnd) {
    MiniGameBirdFlyScene* game = play();
    noSpawns(game);
    Bird* bird = birdOf(game);
    BirdFlyGameLayer* layer = game->getGameLayer();
    input().touchDown(engine::Point(100, 100));
    // Starting the game has already used some frames, so the count is topped up to 1199, one short
    // of the limit of 1200. The bird must be kept off the ground meanwhile, or the game would end
    // early.
    keepAloft(game, 1199 - game->getFrameCount());
    ASSERT_EQ(game->getFrameCount(), 1199);
    EXPECT_TRUE(layer->getIsSteerable());
    EXPECT_TRUE(layer->getIsHolding());
    EXPECT_EQ(game->getGameState(), 0);
    step();
    EXPECT_FALSE(layer->getIsSteerable());
    EXPECT_FALSE(layer->getIsHolding());
    input().touchUp(engine::Point(100, 100));
    input().touchDown(engine::Point(100, 100));
    EXPECT_FALSE(layer->getIsHolding());
    // Unlike a storm cloud's strike, running out of time leaves the forward speed, so the bird
    // keeps moving ahead while it falls.
    EXPECT_FLOAT_EQ(bird->speedX, 3.5f);
    const float x = bird->getPositionX();
    ASSERT_TRUE(stepUntil([&] { return game->getGameState() != 0; }, 3));
    EXPECT_GT(bird->getPositionX(), x + 10);
    // The bird need not rest exactly on the ground; its y plus its present speed has to reach half
    // its height, within 0.5.
    EXPECT_LT(bird->getPositionY() + bird->speedY, layer->getBirdSize().height * 0.5f + 0.5f);
    // The score stopped when the bird came down.
    const int score = game->getScore();
    step(30);
    EXPECT_EQ(game->getScore(), score);
    EXPECT_TRUE(gameOverShown());
}

TEST_F(BirdFlyTest, ABlackBalloonPastTheLimitTakesControlAwayAtOnce) {
    MiniGameBirdFlyScene* game = play();
    noSpawns(game);
    keepAloft(game, 1100 - game->getFrameCount());
    // The balloon takes 180 frames off 1200, leaving 1020, which is already behind a clock of
    // about 1100.
    putAtBird(game, Element::kBlackBalloon);
    step();
    EXPECT_LT(game->getFrameLimit(), game->getFrameCount());
    // The clock, which steps first, sees it on the next frame.
    step();
    EXPECT_FALSE(game->getGameLayer()->getIsSteerable());
}

TEST_F(BirdFlyTest, BalloonsRiseNearTheWindowAndElementsLeftBehindGo) {
    MiniGameBirdFlyScene* game = play();
    noSpawns(game);
    // With a window 320 wide the limit for rising is 1.4 * 320 = 448, which lies between the two
    // offsets of 500 and 300.
    Element* far = putAtBird(game, Element::kWhiteBalloon, engine::Point(500, 0));
    Element* near = putAtBird(game, Element::kWhiteBalloon, engine::Point(300, 0));
    far->riseSpeed = near->riseSpeed = 2;
    const float farY = far->getPositionY();
    const float nearY = near->getPositionY();
    step();
    EXPECT_FLOAT_EQ(far->getPositionY(), farY);  // still beyond 1.4 window widths
    EXPECT_FLOAT_EQ(near->getPositionY(), nearY + 2);
    // The bird stands 80 units from the left edge, so an offset of -200 is well outside the
    // window. The heart must go without effect: a hit would have raised the limit to 1380.
    engine::RefPtr<Element> behind(putAtBird(game, Element::kHeart, engine::Point(-200, 0)));
    step();
    EXPECT_EQ(behind->getParent(), nullptr);
    EXPECT_EQ(game->getFrameLimit(), 1200);
}

TEST_F(BirdFlyTest, AFarCloudScrolledOutJumpsAhead) {
    MiniGameBirdFlyScene* game = play();
    noSpawns(game);
    std::vector<Element*> far;
    for (const auto& child : game->getMiddleLayer()->getChildren())
        if (auto* element = dynamic_cast<Element*>(child.get())) far.push_back(element);
    ASSERT_GE(far.size(), 6u);
    Element* cloud = nullptr;
    for (Element* element : far)
        if (element->elementKind == Element::kFarCloud) cloud = element;
    ASSERT_NE(cloud, nullptr);
    const float last = game->getLastCloudX();
    // Scrolled out on the left: it jumps to the last cloud's x plus half a window to a window.
    cloud->setPositionX(-game->getMiddleLayer()->getPositionX() - cloud->getPictureSize().width);
    // The first draw is the distance past the last cloud, within 160 to 320 for this window; the
    // second is the new height.
    engine::Random::scriptArc4random({200, 230});
    step();
    EXPECT_FLOAT_EQ(cloud->getPositionX(), last + 200);
    // The jumped cloud becomes the last one, so the next to jump lands beyond it and not on top of
    // it.
    EXPECT_FLOAT_EQ(game->getLastCloudX(), last + 200);
    EXPECT_FLOAT_EQ(cloud->getPositionY(), 230);
}

TEST_F(BirdFlyTest, ACoinPer40PointsAndAnEqualScoreIsStoredAgain) {
    // The best score the game read, then the store wiped behind its back: only a write
    // shows in the store.
    struct Case {
        // 439 points still pay 10 coins, as 439 / 40 leaves a rest of 39, and 39 points pay none.
        // In the last row the best of 500 stands, so nothing is written and the wiped store still
        // reads 0.
        int best, points, coins, stored;
    } cases[] = {{0, 400, 10, 400}, {0, 439, 10, 439}, {0, 39, 0, 39}, {400, 400, 10, 400}, {500, 400, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " over " << c.best);
        startOver();
        resetMiniGameGlobals();
        // Has to be stored before play(), because the game takes its best score from the store
        // when it is opened.
        store().setIntegerForKey(MiniGameBirdFlyScene::kHighScoreKey, c.best);
        MiniGameBirdFlyScene* game = play();
        ASSERT_EQ(game->getHighScore(), c.best);
        store().setIntegerForKey(MiniGameBirdFlyScene::kHighScoreKey, 0);
        // Play has already earned a few points, so only the missing ones are passed: with a score
        // of 8, a target of 400 needs 392.
        expectPayout(game, c.points - game->getScore(), c.coins, MiniGameBirdFlyScene::kHighScoreKey, c.stored);
    }
}

}  // namespace
