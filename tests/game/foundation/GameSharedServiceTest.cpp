// The game-state singleton: its initial values and the reset after a finished cake.
#include "GameTest.h"

#include "foundation/GameSharedService.h"

namespace {

// Checks the singleton's starting state and what a reset touches. The reset returns the choices
// for one cake to their starting values and leaves the music setting and the loaded catalogue
// alone.
class GameSharedServiceTest : public testing_support::GameTest {};

TEST_F(GameSharedServiceTest, OneInstanceWithTheInitialValues) {
    GameSharedService* game = GameSharedService::getGameInstance();
    EXPECT_EQ(game, GameSharedService::getGameInstance());
    EXPECT_TRUE(game->musicOn);
    EXPECT_EQ(game->materialsArray.get(), nullptr);
    EXPECT_EQ(game->cakesArray.get(), nullptr);
    // The cake type starts at 1, unlike the other choices, which start at 0.
    EXPECT_EQ(game->cakeType, 1);
    for (int field : {game->brownieTaste, game->yogurtTaste, game->donutMouldIndex, game->firstCupIndex,
                      game->secondCupIndex, game->chocolateTaste, game->iceCreamTasteIndex, game->presetTaste})
        EXPECT_EQ(field, 0);
}

TEST_F(GameSharedServiceTest, ResetCakeChoicesKeepsMusicAndCatalogue) {
    GameSharedService* game = GameSharedService::getGameInstance();
    // Held here as well, so the arrays outlive a reset that wrongly released them and the pointer
    // comparison stays valid.
    engine::RefPtr<engine::Array> materials = engine::Array::create();
    engine::RefPtr<engine::Array> cakes = engine::Array::create();
    game->materialsArray = materials;
    game->cakesArray = cakes;
    // Differs from the initial true, so a reset that restored all defaults would be noticed.
    game->musicOn = false;  // the player switched the music off
    game->cakeType = 3;
    int* choices[] = {&game->brownieTaste,  &game->yogurtTaste,    &game->donutMouldIndex,
                      &game->firstCupIndex, &game->secondCupIndex, &game->chocolateTaste,
                      &game->iceCreamTasteIndex, &game->presetTaste};
    // Any value but 0 would do; it makes a forgotten field visible after the reset.
    for (int* choice : choices) *choice = 4;

    game->resetCakeChoices();

    EXPECT_EQ(game->cakeType, 1);
    for (int* choice : choices) EXPECT_EQ(*choice, 0);
    EXPECT_FALSE(game->musicOn);
    EXPECT_EQ(game->materialsArray.get(), materials.get());
    EXPECT_EQ(game->cakesArray.get(), cakes.get());
}

}  // namespace
