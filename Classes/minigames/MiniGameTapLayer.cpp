// MiniGameTapLayer: the finger animation and the start on the first touch.
#include "minigames/MiniGameTapLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatActions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameTapLayerFinishedDelegate.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Loops a two-picture finger animation over a dimmed pop layer and waits for a touch. The layer
// handles no touch itself: update polls the pop layer's touched flag, and once it is set the
// overlay removes itself and then calls the delegate. The delegate is a plain pointer, so it must
// outlive the overlay.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
}  // namespace

engine::Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    MiniGameTapLayer* layer = create();
    if (layer) layer->delegate = delegate;
    return miniGameOverlayScene(layer);
}

MiniGameTapLayer* MiniGameTapLayer::create() { return engine::createObject<MiniGameTapLayer>(); }

bool MiniGameTapLayer::init() {
    WVAD::showAD(true);
    if (!Layer::init()) return false;
    popLayer = addMiniGameOverlayPopLayer(this);
    if (!popLayer) return false;
    popLayer->setOpacity(128);

    // A missing finger picture costs only the animation; the overlay still opens and reacts to the
    // touch.
    if (engine::Sprite* finger = engine::Sprite::create(ui("shouzhi1.png"))) {
        finger->setPosition(kMiniGameSizeDevice.width * 0.5f, kMiniGameSizeDevice.height * 0.5f);
        popLayer->addChild(finger);
        engine::Animation* tapping = engine::Animation::create();
        tapping->addSpriteFrameWithFileName(ui("shouzhi1.png"));
        tapping->addSpriteFrameWithFileName(ui("shouzhi2.png"));
        tapping->setDelayPerUnit(0.1f);
        if (engine::Animate* animate = engine::Animate::create(tapping))
            finger->runAction(engine::RepeatForever::create(animate));
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameTapLayer::update(float) {
    if (!popLayer || !popLayer->getIsTouched()) return;
    // close() detaches this layer from its parent, which may drop the last reference to it; the
    // keep-alive holds the object so that `delegate` can still be read afterwards.
    engine::KeepAlive keep(this);
    close();
    if (delegate) delegate->goStart();
}

void MiniGameTapLayer::close() { removeFromParentAndCleanup(true); }
