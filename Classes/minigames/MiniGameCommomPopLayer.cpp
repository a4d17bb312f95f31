// MiniGameCommomPopLayer: the dimmed panel with its win and close buttons.
#include "minigames/MiniGameCommomPopLayer.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGamePropInfo.h"
#include "minigames/MiniGameSharedService.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Offers a locked tool's prop through a board over a dimmed layer. The scene factory stores the
// prop in the shared service before the pop-up is built, and it stays there whichever button is
// pressed. init stacks the dim layer, the board and the button menu, each inside the one before.
// Both buttons take the pop-up down, and the win button then pushes the hub scene.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
}  // namespace

// The slot is replaced first, so it changes even when the pop-up cannot be built; the caller then
// gets an empty scene, not null.
engine::Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop) {
    // The smart pointer retains the new prop before it lets the old one go, so handing the
    // pending prop in again keeps it alive.
    MiniGameSharedService::getGameInstance()->propInfo = engine::RefPtr<MiniGamePropInfo>(prop);
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameCommomPopLayer* layer = create()) scene->addChild(layer, 0);
    return scene;
}

MiniGameCommomPopLayer* MiniGameCommomPopLayer::create() {
    return engine::createObject<MiniGameCommomPopLayer>();
}

bool MiniGameCommomPopLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    const float W = kMiniGameSizeDevice.width;
    const float H = kMiniGameSizeDevice.height;
    dimLayer = addDimmingPopLayer(this);
    // The board hangs on the dim layer, so init cannot go on without it. A missing board or button
    // picture only leaves that piece out, and panel then stays null.
    if (!dimLayer) return false;

    engine::Sprite* board = engine::Sprite::create(ui("mb1.png"));
    if (board) {
        board->setPosition(W / 2, H / 2);
        const engine::Size p = board->getContentSize();
        engine::MenuItemImage* win = engine::MenuItemImage::create(
            ui("win1.png"), ui("win2.png"), this, engine::menuSelector(&MiniGameCommomPopLayer::UseThisProp));
        engine::MenuItemImage* close = engine::MenuItemImage::create(
            ui("guanbi1.png"), ui("guanbi2.png"), this, engine::menuSelector(&MiniGameCommomPopLayer::ClosePopLayer));
        engine::Menu* menu = engine::Menu::create();
        if (menu) {
            // With the menu at the board's origin, the button positions below are plain board
            // coordinates.
            menu->setPosition(0, 0);
            if (win) {
                win->setPosition(p.width / 2, 0.32f * p.height);
                menu->addChild(win);
            }
            if (close) {
                const engine::Size c = close->getContentSize();
                // Half the button's size in from the corner lines its edges up with the board's
                // top and right edges. On a 400 x 300 board a 40 x 40 button is centred at 380,
                // 280.
                close->setPosition(p.width - c.width / 2, p.height - c.height / 2);
                menu->addChild(close);
            }
            board->addChild(menu);
        }
        // The board starts small and grows to full size in 0.3 s; the buttons are its children and
        // grow with it.
        board->setScale(0.3f);
        board->runAction(engine::ScaleTo::create(0.3f, 1.0f));
        dimLayer->addChild(board);
        panel = board;
    }
    return true;
}

void MiniGameCommomPopLayer::UseThisProp(engine::Ref*) {
    // Removal can drop the last reference to the pop-up, so this one holds it until the handler
    // has returned.
    engine::KeepAlive keep(this);
    removeFromParentAndCleanup(true);
    // The hub goes on top of the current scene, which stays on the director's stack beneath it. A
    // hub that could not be built is not pushed, though both events are still logged.
    if (engine::Scene* hub = MiniGameMainPage::scene(4, true)) engine::Director::getInstance()->pushScene(hub);
    WVAD::logFlurryTimedEvent("MiniGames");
    WVAD::logFlurryEvent("MiniGamesToUnlockTools");
}

void MiniGameCommomPopLayer::ClosePopLayer(engine::Ref*) {
    engine::KeepAlive keep(this);
    removeFromParentAndCleanup(true);
}
