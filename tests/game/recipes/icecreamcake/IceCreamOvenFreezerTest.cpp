// The ice-cream oven and freezer, where the player only watches: the oven's timeline with no
// input (the tick heard from the entering, Next, the tick's end and the end sound at 3.75 s,
// the baked pictures over the raw one, the dial back), the freezer's cake by flavour, its
// Next made only after the door's fade, and how each hands over to the next step.
#include "../common/StepPlay.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/scene/TransitionSlideIn.h"
#include "foundation/GameSharedService.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_ColdstoreScene.h"
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include <string>

namespace {

class IceCreamOvenFreezerTest : public recipes_test::StepPlayTest {
protected:
    // Compares texture pointers, relying on the cache to hand back the same texture for the same
    // path. A null sprite, a sprite without a texture or a picture that does not load gives false.
    static bool shows(engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == engine::TextureCache::instance().addImage(picture.c_str());
    }
    // Counts the starts of a file in the sound log, which also reveals a sound played twice or one
    // that has already ended.
    int played(const std::string& file) {
        int n = 0;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) ++n;
        return n;
    }
    // An id of 0 means the tick was never started. The other checks make sure that the id still
    // plays, loops and belongs to the tick's file, not to another effect.
    bool tickPlaying(IC_BakedCakeScene* oven) {
        return oven->getTickSoundId() != 0 && sound().isEffectPlaying(oven->getTickSoundId()) &&
               sound().isEffectLooping(oven->getTickSoundId()) &&
               sound().effectFile(oven->getTickSoundId()) == "time_count.mp3";
    }
};

TEST_F(IceCreamOvenFreezerTest, OvenBakesWithoutInputAndShowsNextAfterThreeAndThreeQuarterSeconds) {
    runScene(IC_BakedCakeScene::scene());
    auto* oven = running<IC_BakedCakeScene>();
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(oven->getTopToolBar()->getZOrder(), 5);
    // The tool bar silenced the effects while the factory ran; the tick came after it.
    EXPECT_TRUE(tickPlaying(oven));
    ASSERT_NE(oven->getNextItem(), nullptr);
    // Next exists from the start and is merely hidden, unlike the freezer's, which is null until
    // its door has closed.
    EXPECT_FALSE(oven->getNextItem()->isVisible());
    EXPECT_EQ(oven->getNextItem()->getPosition(), engine::Point(0.8f * 320, 0.08f * 480));
    EXPECT_EQ(oven->getNextItem()->getParent()->getParent(), oven);

    stepSeconds(1);
    EXPECT_NEAR(oven->getDialSprite()->getRotation(), 150, 3);
    // 1 + 2.7 puts this reading at 3.7 s and the next at 3.8 s, so together they bracket the end
    // of baking at 3.75 s. Just before it the baked picture must be nearly but not fully opaque.
    stepSeconds(2.7);  // 3.7 s
    EXPECT_FALSE(oven->getNextItem()->isVisible());
    EXPECT_TRUE(tickPlaying(oven));
    EXPECT_EQ(played("oven_end.mp3"), 0);
    const int midFade = oven->getBakedCakeSprite()->getOpacity();
    EXPECT_GT(midFade, 200);
    EXPECT_LT(midFade, 255);

    stepSeconds(0.1);  // 3.8 s
    EXPECT_TRUE(oven->isBaked());
    EXPECT_TRUE(oven->getNextItem()->isVisible());
    EXPECT_FALSE(sound().isEffectPlaying(oven->getTickSoundId()));
    EXPECT_EQ(played("oven_end.mp3"), 1);
    EXPECT_NEAR(oven->getDialSprite()->getRotation(), 0, 0.01);
    // Both baked pictures opaque, above the raw cake, which stays in place under them.
    for (engine::Sprite* baked : {oven->getBakedCakeSprite(), oven->getSecondBakedSprite()}) {
        EXPECT_EQ(baked->getOpacity(), 255);
        // With equal z orders the order of arrival decides what is drawn on top, so the baked
        // pictures must have arrived after the raw cake to cover it.
        EXPECT_EQ(baked->getZOrder(), oven->getRawCakeSprite()->getZOrder());
        EXPECT_GT(baked->getOrderOfArrival(), oven->getRawCakeSprite()->getOrderOfArrival());
    }
    EXPECT_EQ(oven->getRawCakeSprite()->getOpacity(), 255);
    EXPECT_TRUE(oven->getRawCakeSprite()->isVisible());
    // Waits well past the end to show that the end sound is not repeated.
    stepSeconds(3);
    EXPECT_EQ(played("oven_end.mp3"), 1);
}

TEST_F(IceCreamOvenFreezerTest, OvenNextSlidesTheFillingStepIn) {
    GameSharedService::getGameInstance()->presetTaste = 2;
    runScene(IC_BakedCakeScene::scene());
    auto* oven = running<IC_BakedCakeScene>();
    // The limit of 4 s leaves a little room after the 3.75 s of baking.
    ASSERT_TRUE(pressNext(oven, 4));
    step();
    EXPECT_NE(dynamic_cast<engine::TransitionSlideIn*>(runningScene()), nullptr);
    EXPECT_NE(stepUntilRunning<IC_FillingIceCreamScene>(1.5), nullptr);
    EXPECT_EQ(played("sub_button.wav"), 1);
}

TEST_F(IceCreamOvenFreezerTest, OvenLeftWhileBakingStopsItsTick) {
    GameSharedService::getGameInstance()->presetTaste = 1;
    runScene(IC_BakedCakeScene::scene());
    auto* oven = running<IC_BakedCakeScene>();
    // The id is copied now because the oven may be gone once the next scene has taken over; the
    // pointer is not used after that.
    const unsigned tick = oven->getTickSoundId();
    stepSeconds(1);
    // Called directly, since at 1 s Next is still hidden and could not be pressed. The end sound
    // must then stay silent, as baking never finished.
    oven->nextScene(nullptr);
    stepSeconds(1);
    EXPECT_FALSE(sound().isEffectPlaying(tick));
    EXPECT_EQ(played("oven_end.mp3"), 0);
}

TEST_F(IceCreamOvenFreezerTest, FreezerShowsTheFlavouredCakeAndMakesNextOnlyAfterTheDoorFade) {
    struct Row {
        int cakeType;
        int tasteIndex;  // as the filling step leaves it
        const char* cake;
    };
    // The picture's number is the taste index plus 1 and does not follow the cake type: type 11
    // has index 5 and shows ld_mj_6, where counting on from type 8 would give ld_mj_4.
    const Row rows[] = {{8, 0, "ld_mj_1"}, {9, 1, "ld_mj_2"}, {10, 2, "ld_mj_3"}, {11, 5, "ld_mj_6"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cakeType);
        // Starts afresh for every row, so that no scene or flavour carries over. The game object
        // is fetched after this call, and both its fields are set before the scene that shows them
        // is built.
        startOver();
        GameSharedService* game = GameSharedService::getGameInstance();
        game->cakeType = row.cakeType;
        game->iceCreamTasteIndex = row.tasteIndex;
        runScene(IC_ColdstoreScene::scene());
        auto* freezer = running<IC_ColdstoreScene>();
        ASSERT_NE(freezer, nullptr);
        EXPECT_TRUE(shows(freezer->getCakeSprite(), std::string("IceCreamCake/") + row.cake + ".png"));
        EXPECT_EQ(freezer->getCakeSprite()->getPosition(), engine::Point(160, 0.4f * 480));
        EXPECT_LE(freezer->getDoorSprite()->getOpacity(), 2);  // a frame into its fade
        EXPECT_GT(freezer->getDoorSprite()->getZOrder(), freezer->getCakeSprite()->getZOrder());
        // 3.95 s and then 0.1 s more bracket the end of the door's fade at about 4 s: first no
        // Next and a door not yet opaque, then both complete.
        stepSeconds(3.95);
        EXPECT_EQ(freezer->getNextItem(), nullptr);
        EXPECT_LT(freezer->getDoorSprite()->getOpacity(), 255);
        stepSeconds(0.1);
        EXPECT_EQ(freezer->getDoorSprite()->getOpacity(), 255);
        ASSERT_NE(freezer->getNextItem(), nullptr);
        EXPECT_TRUE(freezer->getNextItem()->isVisible());
        EXPECT_EQ(freezer->getNextItem()->getPosition(), engine::Point(0.82f * 320, 0.06f * 480));
        // The item's parent is its menu, and the menu hangs on the main layer, not directly on the
        // scene as in the oven.
        EXPECT_EQ(freezer->getNextItem()->getParent()->getParent(), freezer->getMainLayer());
        EXPECT_EQ(freezer->getNextItem()->getParent()->getZOrder(), 10);
    }
}

TEST_F(IceCreamOvenFreezerTest, FreezerNextMovesTheDecorateStepInOverIt) {
    runScene(IC_ColdstoreScene::scene());
    auto* freezer = running<IC_ColdstoreScene>();
    ASSERT_TRUE(pressNext(freezer, 5));
    step();
    // While the transition runs it is the running scene, so this check comes before the wait. Once
    // decorating has taken over, the freezer must no longer be found as the running step.
    EXPECT_NE(dynamic_cast<engine::TransitionMoveIn*>(runningScene()), nullptr);
    EXPECT_NE(stepUntilRunning<IC_OrnamentCakeScene>(1.5), nullptr);
    EXPECT_EQ(running<IC_ColdstoreScene>(), nullptr);
}

}  // namespace
