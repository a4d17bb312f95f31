// The cake-type table of the recipe lines' first steps.
#include "recipes/dispatch/RecipeLineStarts.h"

#include "recipes/brownie/Br_SelectTasteToBoilScene.h"
#include "recipes/cakepop/NCP_PrepareMakingScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/chocolate/Choc_MakeMixtureScene.h"
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"
#include "recipes/donut/DT_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"
#include "recipes/yogurt/HeatMilkScene.h"

#include <array>

namespace {

// Maps each cake type to three preset numbers and the function that builds its first scene, with
// this short name filling the presets a line leaves alone. Types sharing a scene are told apart by
// their presets: 5 and 6 both open the brownie scene, with 1 and 7 in the first field. The row's
// position is the only link to the type, so a row inserted or moved in the middle shifts the types
// after it. Type 9, for example, is row 8, with 2 in the second field.
constexpr int kKeep = kKeepPreset;

// Position = cake type - 1.
constexpr std::array<RecipeLineStart, 20> kLineStarts = {{
    {kKeep, kKeep, kKeep, &CK_ChargingHandleScene::scene},        // 1 cheesecake
    {kKeep, kKeep, kKeep, &NCP_PrepareMakingScene::scene},        // 2 cake pop
    {kKeep, kKeep, kKeep, &CUPC_ChargingHandleScene::scene},      // 3 cupcake
    {kKeep, kKeep, kKeep, &DT_ChargingHandleScene::scene},        // 4 donut
    {1, kKeep, kKeep, &Br_SelectTasteToBoilScene::scene},         // 5 brownie
    {7, kKeep, kKeep, &Br_SelectTasteToBoilScene::scene},         // 6 brownie
    {kKeep, kKeep, kKeep, &HeatMilkScene::scene},                 // 7 frozen yogurt
    {kKeep, 1, kKeep, &IC_ChargingHandleScene::scene},            // 8 ice-cream cakes
    {kKeep, 2, kKeep, &IC_ChargingHandleScene::scene},            // 9
    {kKeep, 3, kKeep, &IC_ChargingHandleScene::scene},            // 10
    {kKeep, 6, kKeep, &IC_ChargingHandleScene::scene},            // 11
    {kKeep, kKeep, kKeep, &FR_MakeStrawberryJuicerScene::scene},  // 12 fruit cakes (juicer)
    {kKeep, kKeep, kKeep, &FR_MakeStrawberryJuicerScene::scene},  // 13
    {kKeep, kKeep, kKeep, &FR_ChargingHandleScene::scene},        // 14 green tea, no juicer
    {kKeep, kKeep, kKeep, &FR_MakeStrawberryJuicerScene::scene},  // 15
    {kKeep, 1, 1, &Choc_MakeMixtureScene::scene},                 // 16 chocolate
    {kKeep, 5, 5, &Choc_MakeMixtureScene::scene},                 // 17
    {kKeep, 3, 3, &Choc_MakeMixtureScene::scene},                 // 18
    {kKeep, 4, 4, &Choc_MakeMixtureScene::scene},                 // 19
    {kKeep, 6, 6, &Choc_MakeMixtureScene::scene},                 // 20, and every other type
}};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it. It holds function pointers, so no scene is built until one is called.
std::span<const RecipeLineStart> recipeLineStarts() { return kLineStarts; }
