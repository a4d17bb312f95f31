// MiniGameCountDownLayer: the four steps and the hand-over to the game.
#include "minigames/MiniGameCountDownLayer.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameCountDownFinishedDelegate.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Runs the count-down as a chain of timed steps on a single sprite. init starts the first step,
// and each step's sequence ends by calling the callback that starts the next one. The last
// callback removes the layer and only then tells the delegate to start the game.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
}  // namespace

// The first step is already running when the delegate is set, which is in time because it is used
// only after the last step. The pointer is not owned: it must stay valid until then or be cleared
// with setDelegate, since null is allowed.
engine::Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    MiniGameCountDownLayer* layer = create();
    if (layer) layer->delegate = delegate;
    return miniGameOverlayScene(layer);
}

MiniGameCountDownLayer* MiniGameCountDownLayer::create() { return engine::createObject<MiniGameCountDownLayer>(); }

bool MiniGameCountDownLayer::init() {
    WVAD::showAD(true);
    if (!Layer::init()) return false;
    popLayer = addMiniGameOverlayPopLayer(this);
    if (!popLayer) return false;

    digit = engine::Sprite::create(ui("daojishi_3.png"));
    // Each step works on this sprite without checking it, so the layer is not built without it.
    if (!digit) return false;
    digit->setPosition(kMiniGameSizeDevice.width * 0.5f, kMiniGameSizeDevice.height * 0.5f);
    popLayer->addChild(digit);
    // No picture is passed because the sprite was created with the 3 already on it.
    showStep(nullptr, minigamesounds::kCountDown, engine::callfuncNSelector(&MiniGameCountDownLayer::action3Callback));
    return true;
}

void MiniGameCountDownLayer::showStep(const char* picture, const char* sound, engine::SelCallFuncN next) {
    if (picture) {
        // The next picture in the sprite's current rectangle, as the steps swap it.
        if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture)) {
            const engine::Size size = digit->getContentSize();
            digit->setDisplayFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height)));
        }
        // The step before faded the sprite out completely; without this reset the new picture
        // would stay invisible.
        digit->setOpacity(255);
    }
    // Each step grows from half size to one and a half, passing full size half a second in.
    digit->setScale(0.5f);
    engine::SoundEngine::getInstance()->playEffect(sound);
    // The growth and the fade run together for 1 s, then the callback fires. The 3 shows from 0 s,
    // the 2 from 1 s, the 1 from 2 s and GO from 3 s, so the game is told at about 4 s.
    digit->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(1.0f, 1.5f), engine::FadeOut::create(1.0f)),
        engine::CallFuncN::create(this, next)));
}

// The number in these callbacks is that of the step that has just ended: this one runs after the 3
// and shows the 2.
void MiniGameCountDownLayer::action3Callback(engine::Node*) {
    showStep(ui("daojishi_2.png"), minigamesounds::kCountDown,
             engine::callfuncNSelector(&MiniGameCountDownLayer::action2Callback));
}

void MiniGameCountDownLayer::action2Callback(engine::Node*) {
    showStep(ui("daojishi_1.png"), minigamesounds::kCountDown,
             engine::callfuncNSelector(&MiniGameCountDownLayer::action1Callback));
}

void MiniGameCountDownLayer::action1Callback(engine::Node*) {
    showStep(ui("GO.png"), minigamesounds::kCountDownGo,
             engine::callfuncNSelector(&MiniGameCountDownLayer::actionEndCallback));
}

void MiniGameCountDownLayer::actionEndCallback(engine::Node*) {
    // close can release the last reference to the layer, and delegate is still read after it.
    engine::KeepAlive keep(this);
    // The layer goes first, so the game starts with the count-down already out of the way.
    close();
    if (delegate) delegate->goStart();
}

// Taking the layer down this way does not notify the delegate; that happens in actionEndCallback.
void MiniGameCountDownLayer::close() { removeFromParentAndCleanup(true); }
