// CoinsDialog: the panel, its two buttons and the way to the mini-games.
#include "hall/CoinsDialog.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/HallDialogFrame.h"
#include "minigames/MiniGameMainPage.h"

namespace {
// Builds a modal panel inside the dialog's own layer and handles its two buttons, with pictures
// and button height taken from the struct given to the constructor. init assembles dimming, panel,
// message and menu under one pop layer and attaches that as its last step. Both button handlers
// end in close, which removes the dialog and, for the coins button, then opens the mini-games.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
}  // namespace

bool CoinsDialog::init() {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    scheduleOnce(engine::scheduleSelector(&CoinsDialog::emptyDelay), 0.6f);
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;

    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    QBUI::QBPopLayer* pop = createHallModalLayer(kSizeDevice);
    engine::Sprite* panel = createHallPanel("ui_tck.png", engine::Point(W / 2, H / 2));
    // These two are required; the message and the get-coins button are simply left out when their
    // pictures fail to load.
    if (!pop || !panel) return false;

    if (engine::LayerColor* dim = addHallDimLayer(pop, kSizeDevice, 0))
        dim->runAction(engine::FadeTo::create(0.3f, 150));

    const engine::Size ps = panel->getContentSize();
    if (engine::Sprite* message = engine::Sprite::create(hall(pictures.message))) {
        message->setPosition(ps.width / 2, 0.6f * ps.height);
        panel->addChild(message);
    }
    engine::MenuItemImage* get = engine::MenuItemImage::create(
        hall(pictures.getNormal), hall(pictures.getSelected), this, engine::menuSelector(&CoinsDialog::clickGetCoins));
    // On a panel 400 high, a getItemY of 0.25 puts the button's centre 100 above the panel's
    // bottom edge.
    if (get) get->setPosition(ps.width / 2, pictures.getItemY * ps.height);
    engine::MenuItemImage* closeItem = createHallCloseItem(ps, this, engine::menuSelector(&CoinsDialog::clickClose));
    addHallPanelMenu(panel, get, closeItem);

    popInHallPanel(panel);
    pop->addChild(panel);
    addChild(pop);
    popLayer = pop;
    return true;
}

void CoinsDialog::emptyDelay(float) {}

void CoinsDialog::close(bool toMiniGames) {
    // Leaving the parent can drop the last reference to the dialog while its own method is still
    // running, so it is held until the function ends.
    engine::KeepAlive keep(this);
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    removeFromParentAndCleanup(true);
    if (!toMiniGames) return;
    // When the hub cannot be made, the scene underneath simply stays, with the dialog already
    // gone.
    if (engine::Scene* hub = MiniGameMainPage::scene(4, true))
        engine::Director::getInstance()->pushScene(hub);
}

void CoinsDialog::clickClose(engine::Ref*) { close(false); }

void CoinsDialog::clickGetCoins(engine::Ref*) { close(true); }
