// MiniGamePause: the page and the three ways out.
#include "minigames/MiniGamePause.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGamePageBar.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Builds a pause scene and leaves it in one of three ways through the director's scene stack.
// scene() creates the page; its init() puts the panel with two items on the page itself and the
// bar with the close item on topLayer. The close item waits half a second before it leaves, the
// other two leave at once. Each exit must pass leave(), which succeeds once and turns the menus
// off before the stack changes.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
void playButton() { engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton); }
}  // namespace

engine::Scene* MiniGamePause::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(ui("bg.png"))) scene->addChild(background, 0);
    if (MiniGamePause* page = create()) {
        scene->addChild(page, 1);
        // topLayer joins the scene beside the page, not under it, because it carries its own
        // scaling to the top of the window. Until this call the RefPtr is what keeps it alive.
        scene->addChild(page->topLayer.get(), 4);
    }
    return scene;
}

MiniGamePause* MiniGamePause::create() { return engine::createObject<MiniGamePause>(); }

bool MiniGamePause::init() {
    WVAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    // Copied now, so Restart() builds the game that was current when the pause opened.
    gameId = globle_GameId;
    topLayer = engine::Layer::create();
    if (!topLayer) return false;
    MiniGameUtil::scaleLayerToMiddleTop(topLayer.get(), designSize);
    const float W = designSize.width;
    const float H = designSize.height;

    if (engine::Sprite* bar = createMiniGamePageBar(designSize)) {
        if (engine::MenuItemImage* close = engine::MenuItemImage::create(
                ui("guanbi1.png"), ui("guanbi2.png"), this, engine::menuSelector(&MiniGamePause::closePause))) {
            // The bar's menu is kept so that disableMenus() can reach it along with the panel's.
            menus.push_back(addMiniGamePageBarItem(bar, close));
            resumeItem = close;
        }
        topLayer->addChild(bar, 5);
    }

    if (engine::Sprite* panel = engine::Sprite::create(ui("pbar.png"))) {
        const engine::Size p = panel->getContentSize();
        panel->setPosition(W * 0.5f, H * 0.5f);
        addChild(panel, 5);
        if (engine::Sprite* title = engine::Sprite::create(ui("pause.png"))) {
            title->setPosition(p.width * 0.5f, p.height * 0.88f);
            panel->addChild(title);
        }
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        if (engine::MenuItemImage* restart = engine::MenuItemImage::create(
                ui("re1.png"), ui("re2.png"), this, engine::menuSelector(&MiniGamePause::Restart))) {
            restart->setPosition(p.width * 0.5f, p.height * 0.55f);
            menu->addChild(restart);
            restartItem = restart;
        }
        if (engine::MenuItemImage* quit = engine::MenuItemImage::create(
                ui("quit1.png"), ui("quit2.png"), this, engine::menuSelector(&MiniGamePause::Quit))) {
            quit->setPosition(p.width * 0.5f, p.height * 0.25f);
            menu->addChild(quit);
            quitItem = quit;
        }
        panel->addChild(menu);
        menus.push_back(menu);
    }
    scheduleUpdate();
    return true;
}

void MiniGamePause::update(float) {}

void MiniGamePause::closePause(engine::Ref*) {
    // leave() is not called yet, so Restart or Quit can still win during the half second;
    // closePage() then finds isLeaving set and does nothing.
    if (isLeaving) return;
    playButton();
    scheduleOnce(engine::scheduleSelector(&MiniGamePause::closePage), 0.5f);
}

bool MiniGamePause::leave() {
    if (isLeaving) return false;
    isLeaving = true;
    disableMenus();
    return true;
}

void MiniGamePause::closePage(float) {
    if (!leave()) return;
    WVAD::showAD(true);
    engine::Director::getInstance()->popScene();
}

void MiniGamePause::Restart(engine::Ref*) {
    if (!leave()) return;
    playButton();
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    // With the pause scene popped, the replace acts on the paused game beneath it. If no scene can
    // be made for gameId, only the pop happens and that game stays.
    if (engine::Scene* game = MiniGameIdSwitch::createScene(gameId)) director->replaceScene(game);
}

void MiniGamePause::Quit(engine::Ref*) {
    if (!leave()) return;
    playButton();
    engine::Director* director = engine::Director::getInstance();
    // The first pop takes off the pause scene, the second the game under it.
    director->popScene();
    director->popScene();
}

void MiniGamePause::disableMenus() {
    for (engine::Menu* menu : menus) {
        menu->setEnabled(false);
        // Children that are not menu items give a null cast and are skipped.
        for (const auto& child : menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child.get())) item->setEnabled(false);
    }
}
