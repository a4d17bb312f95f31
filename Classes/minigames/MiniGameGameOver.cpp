// MiniGameGameOver: the panel, its entrance and OK.
#include "minigames/MiniGameGameOver.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameGameOverDelegate.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameUtil.h"

namespace {
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
}  // namespace

// The delegate is set after create(), so init() runs without it and must not use it.
engine::Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    MiniGameGameOver* layer = create();
    if (layer) layer->delegate = delegate;
    return miniGameOverlayScene(layer);
}

MiniGameGameOver* MiniGameGameOver::create() { return engine::createObject<MiniGameGameOver>(); }

bool MiniGameGameOver::init() {
    WVAD::showAD(false);
    // No keypad on this overlay: the game's layer below keeps the back key.
    if (!Layer::init()) return false;
    popLayer = addMiniGameOverlayPopLayer(this);
    if (!popLayer) return false;

    engine::Sprite* panel = engine::Sprite::create(ui("newpannel.png"));
    if (!panel) return false;
    panel->setPosition(kMiniGameSizeDevice.width * 0.5f, kMiniGameSizeDevice.height * 0.5f);
    // Starts at a hundredth of its size for the entrance. The children are laid out in the panel's
    // own unscaled coordinates and grow with it: on a panel 400 high the title sits at 320 and OK
    // at 120.
    panel->setScale(0.01f);
    popLayer->addChild(panel);
    const engine::Size p = panel->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create(ui("gameOver.png"))) {
        title->setPosition(p.width * 0.5f, p.height * 0.8f);
        panel->addChild(title);
    }
    if (engine::Sprite* words = engine::Sprite::create(ui("newzi.png"))) {
        words->setPosition(p.width * 0.5f, p.height * 0.6f);
        panel->addChild(words);
    }
    if (engine::MenuItemImage* ok = engine::MenuItemImage::create(
            ui("ok1.png"), ui("ok2.png"), this, engine::menuSelector(&MiniGameGameOver::actionEndCallback))) {
        ok->setPosition(p.width * 0.5f, p.height * 0.3f);
        engine::Menu* menu = engine::Menu::createWithItem(ok);
        // With the menu at the panel's origin, the position given to OK counts directly in panel
        // coordinates.
        menu->setPosition(0, 0);
        panel->addChild(menu);
        okItem = ok;
    }
    // Full size is reached after 0.31 s, about when the backdrop finishes its 0.3 s fade to 150 of
    // 255.
    panel->runAction(engine::Sequence::create(engine::DelayTime::create(0.01f), engine::ScaleTo::create(0.3f, 1.0f)));
    popLayer->setOpacity(0);
    popLayer->runAction(engine::FadeTo::create(0.3f, 150));
    // Waits until roughly 0.4 s after the entrance has finished.
    scheduleOnce(engine::scheduleSelector(&MiniGameGameOver::loadADInterstitial), 0.7f);
    return true;
}

// ToResult() may lead to this layer being removed, which could drop its last reference. The
// KeepAlive holds it until close() has returned. Without a delegate the panel just closes.
void MiniGameGameOver::actionEndCallback(engine::Ref*) {
    engine::KeepAlive keep(this);
    if (delegate) delegate->ToResult();
    close();
}

void MiniGameGameOver::loadADInterstitial(float) { WVAD::showInterstritial(); }

// Cleanup also stops running actions and timers, so a panel closed within 0.7 s does not go on to
// request the interstitial.
void MiniGameGameOver::close() { removeFromParentAndCleanup(true); }
