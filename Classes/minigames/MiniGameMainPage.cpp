// PLACEHOLDER mini-game hub: background, top bar and a close button that pops it.
#include "minigames/MiniGameMainPage.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBBgLayer.h"
#include "foundation/WVAD.h"

engine::Scene* MiniGameMainPage::scene(int, bool) {
    return engine::createObject<MiniGameMainPage>();
}

bool MiniGameMainPage::init() {
    if (!engine::Scene::init()) return false;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Pictures missing leave a bare scene that still closes on the back key of the caller's
    // base layer; the close button is what players use.
    if (QBBgLayer* background = QBBgLayer::layerWithFile("MiniGames/UICommon/bg.png")) {
        addChild(background, 0);
    }
    engine::Sprite* bar = engine::Sprite::create("MiniGames/UICommon/gamebar1.png");
    if (!bar) return true;
    const engine::Size& barSize = bar->getContentSize();
    bar->setPosition(win.width * 0.5f, win.height - barSize.height * 0.5f);
    bar->setScaleX(win.width / barSize.width);
    addChild(bar, 4);

    engine::MenuItemImage* close =
        engine::MenuItemImage::create("MiniGames/UICommon/guanbi1.png", "MiniGames/UICommon/guanbi2.png",
                                      this, engine::menuSelector(&MiniGameMainPage::clickClose));
    if (!close) return true;
    const engine::Size& closeSize = close->getContentSize();
    close->setPosition(win.width - closeSize.width * 0.5f, win.height - barSize.height * 0.5f);
    engine::Menu* menu = engine::Menu::createWithItem(close);
    menu->setPosition(0, 0);
    addChild(menu, 5);
    return true;
}

void MiniGameMainPage::clickClose(engine::Ref*) {
    if (closed_) return;
    closed_ = true;
    engine::Director::getInstance()->popScene();
    WVAD::endFlurryTimedEvent("MiniGames");
}
