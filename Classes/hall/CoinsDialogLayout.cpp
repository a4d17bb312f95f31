// Layout and buttons shared by the coins-not-enough dialog and the coin tip.
#include "hall/CoinsDialogLayout.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/GameNames.h"
#include "minigames/MiniGameMainPage.h"

namespace {
// Assembles a coin dialog inside a layer the caller supplies and carries out what its buttons do.
// buildCoinsDialog hangs the dimming and the panel on a pop layer, wires the buttons to the
// caller's handlers and attaches the result as its last step. closeCoinsDialog is the matching way
// out, for those handlers to call.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
}  // namespace

QBUI::QBPopLayer* buildCoinsDialog(engine::Layer* dialog, const CoinsDialogPictures& pictures,
                                   engine::SelMenuHandler getCoins, engine::SelMenuHandler close) {
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    QBUI::QBPopLayer* pop = QBUI::QBPopLayer::create();
    engine::Sprite* panel = engine::Sprite::create(hall("ui_tck.png"));
    // The dialog has not been touched yet, so a failure here leaves it as it was. The parts made
    // after this point are optional.
    if (!pop || !panel) return nullptr;
    pop->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToMiddleTop(pop, kSizeDevice);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The design width times the window's proportions: for 320 points on a 640 x 1136 window this
    // is 568.
    const float dimHeight = W * win.height / win.width;
    if (engine::LayerColor* dim =
            engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, W, dimHeight)) {
        // Hung from the design's top edge: with H 480 and a height of 568 the dimming starts at y
        // -88, so it also covers the strip below the design area.
        dim->setPosition(0, H - dimHeight);
        pop->addChild(dim);
        dim->runAction(engine::FadeTo::create(0.3f, 150));
    }

    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    panel->setPosition(W / 2, H / 2);
    const engine::Size ps = panel->getContentSize();
    if (engine::Sprite* message = engine::Sprite::create(hall(pictures.message))) {
        message->setPosition(ps.width / 2, 0.6f * ps.height);
        panel->addChild(message);
    }
    engine::MenuItemImage* get = engine::MenuItemImage::create(
        hall(pictures.getNormal), hall(pictures.getSelected), dialog, getCoins);
    if (get) get->setPosition(ps.width / 2, pictures.getItemY * ps.height);
    engine::MenuItemImage* closeItem = engine::MenuItemImage::create(
        hall("ui_fstd_qx_1.png"), hall("ui_fstd_qx_2.png"), dialog, close);
    if (closeItem) {
        const engine::Size cs = closeItem->getContentSize();
        // The centre lies 0.4 of the button's size inside the panel's top right corner, so a tenth
        // sticks out on each side: 4 points for a button 40 wide.
        closeItem->setPosition(ps.width - 0.4f * cs.width, ps.height - 0.4f * cs.height);
    }
    if (engine::Menu* menu = engine::Menu::create(get, closeItem)) {
        menu->setPosition(0, 0);
        panel->addChild(menu);
    }

    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    pop->addChild(panel);
    dialog->addChild(pop);
    return pop;
}

void closeCoinsDialog(engine::Layer* dialog, bool toMiniGames) {
    // The removal below can drop the dialog's last reference, so it is held until this function
    // ends.
    engine::KeepAlive keep(dialog);
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    // Done before the push, so the dialog is no longer there when the player comes back from the
    // mini-games.
    dialog->removeFromParentAndCleanup(true);
    if (!toMiniGames) return;
    if (engine::Scene* hub = MiniGameMainPage::scene(4, true))
        engine::Director::getInstance()->pushScene(hub);
}
