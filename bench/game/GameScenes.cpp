// The table of the game's scenes: each opened over the screen the game's road leaves under
// it, so the pictures the two share are already loaded, as they are in play.
#include "GameScenes.h"

#include "GameSession.h"
#include "NodeSearch.h"

#include "draw/DrawScene.h"
#include "engine/data/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/GameNames.h"
#include "foundation/GameSharedService.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "hall/RecipeDispatch.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameJumpLadderScene.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameSharedService.h"
#include "recipes/brownie/Br_BakeBrowniesScene.h"
#include "recipes/brownie/Br_FillContainerWithJamScene.h"
#include "recipes/brownie/Br_MakeMixtureScene.h"
#include "recipes/brownie/Br_SliceBrowniesScene.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"
#include "recipes/cupcake/CUPC_SelectCupScene.h"
#include "recipes/donut/DT_FryDonutScene.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"
#include "recipes/donut/DT_RollingPinScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_ColdstoreScene.h"
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

namespace game_bench {

namespace {

using bench::GameSession;
using SceneFactory = engine::Scene* (*)();

constexpr double kUnderSeconds = 1.0;

template <class T>
T* running() {
    return testing_support::findNode<T>(engine::Director::getInstance()->getRunningScene());
}

// Frames of the screen under the scene are not drawn: only what they leave behind counts.
void runUnder(GameSession& session, engine::Scene* under) {
    session.run(under);
    session.stepSeconds(kUnderSeconds, false);
}

// The line of `CakeType` as the shop's Next starts it.
template <int CakeType>
engine::Scene* lineStart() {
    return startRecipeLine(CakeType);
}

// Nothing under the scene: the launch's first screen.
void fresh(GameSession& session) {
    setPlayer();
    runUnder(session, engine::Scene::create());
}

// The scene follows `Under`, built for a cake of `CakeType` with the presets its line's
// start writes.
template <SceneFactory Under, int CakeType>
void after(GameSession& session) {
    setPlayer();
    GameSharedService* game = GameSharedService::getGameInstance();
    game->cakeType = CakeType;
    const RecipeLineStart& line = recipeLineStartForCakeType(CakeType);
    if (line.brownieTaste >= 0) game->brownieTaste = line.brownieTaste;
    if (line.presetTaste >= 0) game->presetTaste = line.presetTaste;
    if (line.chocolateTaste >= 0) game->chocolateTaste = line.chocolateTaste;
    runUnder(session, Under());
}

// The decorate step's OK: the finished cake goes to its display scene, sliding in.
engine::Scene* handOverToDisplay() {
    auto* decorate = running<CK_OrnamentCakeScene>();
    if (!decorate) return nullptr;
    decorate->transitionNextScene();
    engine::Director* d = engine::Director::getInstance();
    return d->isSceneChangePending() ? d->getRunningScene() : nullptr;
}

// The display scene of a cheesecake, its slide over.
void onDisplay(GameSession& session) {
    after<&CK_OrnamentCakeScene::scene, 1>(session);
    handOverToDisplay();
    session.stepSeconds(kUnderSeconds, false);
}

engine::Scene* drawingOverDisplay() {
    auto* display = running<DisplayScene>();
    return display ? PimradDraw::DrawScene::scene(display) : nullptr;
}

// The hall's gift button opens the hub over the hall.
void overHall(GameSession& session) {
    setPlayer();
    resetMiniGameGlobals();
    MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    runUnder(session, CH_CakeHallScene::scene());
}

engine::Scene* hub() { return MiniGameMainPage::scene(4, false); }

// A game cell's start: the game is pushed over the hub with the game chosen.
template <int GameId>
void overHub(GameSession& session) {
    overHall(session);
    engine::Director::getInstance()->pushScene(hub());
    session.stepSeconds(kUnderSeconds, false);
    globle_GameId = GameId;
}

// Mixing steps slide their tools in; mini-games count down four seconds before play, and
// their looping pictures are all loaded a second or so into it.
constexpr double kStepSettle = 2.0;
constexpr double kGameSettle = 6.0;

}  // namespace

void setPlayer() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setIntegerForKey(gamekeys::kCoins, 100);
    store.setIntegerForKey(gamekeys::kLevel, gamekeys::kMaxLevel);
    store.setBoolForKey(gamekeys::kTipLevel1, true);
    store.flush();
}

engine::Scene* hubScene() { return hub(); }

const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases = {
        {"start", &fresh, &CK_StartScene::scene, Entry::Replace, 2.0, false},
        {"hall", &after<&CK_StartScene::scene, 1>, &CH_CakeHallScene::scene, Entry::Replace, 3.0, false},
        {"shop", &after<&CH_CakeHallScene::scene, 1>, &CH_PrepareMaterialScene::scene, Entry::Replace, 1.5,
         false},
        // The cheesecake's line, from the shop's Next.
        {"cheesecake/mixing", &after<&CH_PrepareMaterialScene::scene, 1>, &lineStart<1>, Entry::Replace,
         kStepSettle, false},
        {"cheesecake/mould", &after<&lineStart<1>, 1>, &CK_FillingMoldScene::scene, Entry::Replace, kStepSettle,
         false},
        {"cheesecake/oven", &after<&CK_FillingMoldScene::scene, 1>, &CK_BakeCakeScene::scene, Entry::Replace,
         kStepSettle, false},
        {"cheesecake/decorate", &after<&CK_BakeCakeScene::scene, 1>, &CK_OrnamentCakeScene::scene,
         Entry::Replace, kStepSettle, false},
        // The strawberry cake's line up to the mould; its oven and decorate steps are the
        // cheesecake's with other pictures.
        {"fruitcake/juicer", &after<&CH_PrepareMaterialScene::scene, 12>, &lineStart<12>, Entry::Replace,
         kStepSettle, false},
        {"fruitcake/mixing", &after<&lineStart<12>, 12>, &FR_ChargingHandleScene::scene, Entry::Replace,
         kStepSettle, false},
        {"fruitcake/mould", &after<&FR_ChargingHandleScene::scene, 12>, &FR_FillingMoldScene::scene,
         Entry::Replace, kStepSettle, false},
        // The cupcake's line.
        {"cupcake/mixing", &after<&CH_PrepareMaterialScene::scene, 3>, &lineStart<3>, Entry::Replace, kStepSettle,
         false},
        {"cupcake/cups", &after<&lineStart<3>, 3>, &CUPC_SelectCupScene::scene, Entry::Replace, kStepSettle, false},
        {"cupcake/oven", &after<&CUPC_SelectCupScene::scene, 3>, &CUPC_BakeCupcakeScene::scene, Entry::Replace,
         kStepSettle, false},
        {"cupcake/decorate", &after<&CUPC_BakeCupcakeScene::scene, 3>, &CUPC_OrnamentCakeScene::scene,
         Entry::Replace, kStepSettle, false},
        // The donut's line.
        {"donut/mixing", &after<&CH_PrepareMaterialScene::scene, 4>, &lineStart<4>, Entry::Replace, kStepSettle,
         false},
        {"donut/rolling", &after<&lineStart<4>, 4>, &DT_RollingPinScene::scene, Entry::Replace, kStepSettle, false},
        {"donut/cutting", &after<&DT_RollingPinScene::scene, 4>, &DT_MakeDonutShapeScene::scene, Entry::Replace,
         kStepSettle, false},
        {"donut/frying", &after<&DT_MakeDonutShapeScene::scene, 4>, &DT_FryDonutScene::scene, Entry::Replace,
         kStepSettle, false},
        {"donut/decorate", &after<&DT_FryDonutScene::scene, 4>, &DT_OrnamentDonutScene::scene, Entry::Replace,
         kStepSettle, false},
        // The vanilla ice-cream cake's line, to its own display scene.
        {"icecreamcake/mixing", &after<&CH_PrepareMaterialScene::scene, 8>, &lineStart<8>, Entry::Replace,
         kStepSettle, false},
        {"icecreamcake/mould", &after<&lineStart<8>, 8>, &IC_FillingMoldScene::scene, Entry::Replace,
         kStepSettle, false},
        {"icecreamcake/oven", &after<&IC_FillingMoldScene::scene, 8>, &IC_BakedCakeScene::scene, Entry::Replace,
         kStepSettle, false},
        {"icecreamcake/filling", &after<&IC_BakedCakeScene::scene, 8>, &IC_FillingIceCreamScene::scene,
         Entry::Replace, kStepSettle, false},
        {"icecreamcake/freezer", &after<&IC_FillingIceCreamScene::scene, 8>, &IC_ColdstoreScene::scene,
         Entry::Replace, kStepSettle, false},
        {"icecreamcake/decorate", &after<&IC_ColdstoreScene::scene, 8>, &IC_OrnamentCakeScene::scene,
         Entry::Replace, kStepSettle, false},
        {"icecreamcake/display", &after<&IC_OrnamentCakeScene::scene, 8>, &handOverToDisplay, Entry::Itself, 3.0,
         false},
        // The chocolate-chip brownie's line up to the slicing (it reads the taste the shop set).
        {"brownie/melting", &after<&CH_PrepareMaterialScene::scene, 6>, &lineStart<6>, Entry::Replace,
         kStepSettle, false},
        {"brownie/batter", &after<&lineStart<6>, 6>, &Br_MakeMixtureScene::scene, Entry::Replace, kStepSettle,
         false},
        {"brownie/tin", &after<&Br_MakeMixtureScene::scene, 6>, &Br_FillContainerWithJamScene::scene,
         Entry::Replace, kStepSettle, false},
        {"brownie/oven", &after<&Br_FillContainerWithJamScene::scene, 6>, &Br_BakeBrowniesScene::scene,
         Entry::Replace, kStepSettle, false},
        {"brownie/slicing", &after<&Br_BakeBrowniesScene::scene, 6>, &Br_SliceBrowniesScene::scene,
         Entry::Replace, kStepSettle, false},
        // The lines that still start with a stand-in.
        {"step-stand-in", &after<&CH_PrepareMaterialScene::scene, 2>, &lineStart<2>, Entry::Replace, 1.0,
         false},
        // The end of a line: the cake on show, and drawn on.
        {"display", &after<&CK_OrnamentCakeScene::scene, 1>, &handOverToDisplay, Entry::Itself, 3.0, false},
        {"draw", &onDisplay, &drawingOverDisplay, Entry::Push, 1.0, true},
        // The mini-game hub and its games, left to play by themselves.
        {"minigames/hub", &overHall, &hub, Entry::Push, 2.0, false},
        {"minigames/food-transfer", &overHub<1>, &MiniGameFoodTransferScene::scene, Entry::Push, kGameSettle,
         true},
        {"minigames/change-color", &overHub<2>, &MiniGameChangeColorScene::scene, Entry::Push, kGameSettle,
         false},
        {"minigames/get-icecream", &overHub<3>, &MiniGameGetIcecreamScene::scene, Entry::Push, kGameSettle,
         false},
        {"minigames/jump-ladder", &overHub<4>, &MiniGameJumpLadderScene::scene, Entry::Push, kGameSettle,
         false},
    };
    return cases;
}

bool enterScene(const SceneCase& scene, GameSession& session) {
    engine::Scene* built = scene.build();
    if (!built) return false;
    engine::Director* d = engine::Director::getInstance();
    switch (scene.entry) {
        case Entry::Replace: d->replaceScene(built); break;
        case Entry::Push: d->pushScene(built); break;
        case Entry::Itself: break;
    }
    session.step(false);
    return true;
}

}  // namespace game_bench
