// The table of the game's scenes: each opened over the screen the game's road leaves under
// it, so the pictures the two share are already loaded, as they are in play.
#include "GameScenes.h"

#include "GameSession.h"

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
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"

namespace game_bench {

namespace {

using bench::GameSession;
using SceneFactory = engine::Scene* (*)();

constexpr double kUnderSeconds = 1.0;

template <class T>
T* findNode(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (const auto& child : root->getChildren())
        if (T* hit = findNode<T>(child.get())) return hit;
    return nullptr;
}

template <class T>
T* running() {
    return findNode<T>(engine::Director::getInstance()->getRunningScene());
}

// A player some way into the game: every cake and game cell open, coins to spend, the
// first cake's guidance done.
void setPlayer() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setIntegerForKey(gamekeys::kCoins, 100);
    store.setIntegerForKey(gamekeys::kLevel, gamekeys::kMaxLevel);
    store.setBoolForKey(gamekeys::kTipLevel1, true);
    store.flush();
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

// The scene follows `Under`, built for a cake of `CakeType`.
template <SceneFactory Under, int CakeType>
void after(GameSession& session) {
    setPlayer();
    GameSharedService::getGameInstance()->cakeType = CakeType;
    runUnder(session, Under());
}

// The decorate step's OK: the flattened cake goes to the display scene, sliding in.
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
        // Steps whose lines still start with a stand-in.
        {"icecreamcake/mould", &after<&lineStart<8>, 8>, &IC_FillingMoldScene::scene, Entry::Replace,
         kStepSettle, false},
        {"cupcake/oven", &after<&lineStart<3>, 3>, &CUPC_BakeCupcakeScene::scene, Entry::Replace, kStepSettle,
         false},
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
