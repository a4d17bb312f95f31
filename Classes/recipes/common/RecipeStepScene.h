// The skeleton every cooking step of the batter lines shares: the head-up sub-layers the
// step layer makes and the scene holds beside it, the tip bubble, tools that slide in and
// out (inert while they slide), two-frame streams, repeated sounds stopped by id, the
// step's own Next button and the slide to the next step.
//
// How a step plugs in: derive from RecipeStepScene (first base, so it is a QBIAPScene),
// then the delegate interfaces of the sprites it drives, then CH_CommonTopToolBarDelegate.
// Its init calls RecipeStepScene::init, builds its sub-layers with makeSubLayer, and its
// static scene() uses beginScene / addToolBar (or a factory of its own where the order
// differs). It names its successor in nextStepScene() and its Next look in nextButtonLook();
// showNextSceneButton and swapToNextScene do the rest. Sounds that repeat go through
// playStepEffect / the step's selectors.
//
// Covered and left: a step covered by a pushed scene (the mini-game hub, the drawing scene)
// is only paused: the engine holds its actions and selectors, its sounds are stopped, and
// on the uncover restartStageSounds() starts again what loops for the stage it is in. Only
// leaving for good (cleanup) unschedules its selectors, so a step left mid-action leaves
// nothing running, and a step looked away from goes on where it stopped.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "foundation/QBIAPScene.h"

#include <vector>

namespace engine {
class FiniteTimeAction;
class Layer;
class Menu;
class MenuItemImage;
class Scene;
}  // namespace engine

class CH_CommonTopToolBarDelegate;
class CH_CommonTopToolBarLayer;
class KRMessageSprite;

// How one step's Next button looks and where it stands (fractions of the design size in
// buttonLayer); the label, when there is one, is centred on the item.
struct NextButtonLook {
    const char* normal;
    const char* pressed;
    const char* label;  // null: none
    engine::Point item;  // the item's place in its menu (the menu at `menu`)
    engine::Point menu;
    engine::Point anchor;  // of the item
};

class RecipeStepScene : public QBIAPScene {
public:
    // A sound played at once and again every `interval` seconds by the step's `selector`
    // (which calls repeatSound), keeping the id of the effect it played last.
    struct RepeatingSound {
        const char* file;
        float interval;
        engine::SelSchedule selector;
        unsigned int id = 0;
        bool on = false;
    };

    // Next in the shared pictures, its menu at (0.82w, 0.04h).
    static const NextButtonLook kStandardNext;

    static constexpr float kToolSlideSeconds = 0.35f;
    static constexpr float kStreamFrameSeconds = 0.2f;
    static constexpr float kNextSlideSeconds = 0.5f;
    static constexpr int kTipZ = 10;

    bool init() override;
    // Covered or leaving: the step's sounds stop (the engine pauses the rest).
    void onExit() override;
    // Entered again after a cover: restartStageSounds().
    void onEnter() override;
    // Leaving for good: the sounds stopped and every selector unscheduled.
    void cleanup() override;
    // True between onExit and the next onEnter of a step that had entered.
    bool isCovered() const { return covered; }

    // Made (or, when made hidden earlier, shown) when the step is done.
    virtual void showNextSceneButton();
    // The Next button's selector: "sub_button.wav", the tip out, the next step sliding in.
    virtual void swapToNextScene(engine::Ref* sender = nullptr);

    engine::Layer* getMainLayer() const { return mainLayer.get(); }
    engine::Layer* getButtonLayer() const { return buttonLayer.get(); }
    engine::Layer* getAdLayer() const { return adLayer.get(); }
    KRMessageSprite* getTipBubble() const { return tipBubble; }
    CH_CommonTopToolBarLayer* getTopToolBar() const { return topToolBar; }
    engine::MenuItemImage* getNextItem() const { return nextItem; }
    const engine::Size& getDesignSize() const { return size; }

protected:
    using Anchoring = void (*)(engine::Node*, const engine::Size&);

    // The next step's scene; null leaves the step where it is.
    virtual engine::Scene* nextStepScene() = 0;
    virtual const NextButtonLook& nextButtonLook() const { return kStandardNext; }
    // What the Next press sounds like.
    virtual const char* nextButtonSound() const { return "sub_button.wav"; }
    // The layer base's own set-up; a step that must keep the texture cache as it is runs
    // QBKeyPadScence::init instead.
    virtual bool initLayerBase() { return QBIAPScene::init(); }
    // How the next step comes in: a slide from the right of 0.5 s unless a line says otherwise.
    virtual engine::Scene* transitionTo(engine::Scene* next);

    // The Next item of nextButtonLook() alone in a menu in `parent` (buttonLayer when null)
    // at `z`, calling swapToNextScene; kept in nextItem.
    engine::MenuItemImage* makeNextButton(bool visible, engine::Node* parent = nullptr, int z = 0);

    // A point at fractions of the design size.
    engine::Point at(float fx, float fy) const { return {fx * size.width, fy * size.height}; }

    // A new plain layer anchored with `anchoring` at the fit scale of the design size.
    engine::RefPtr<engine::Layer> makeSubLayer(Anchoring anchoring) const;
    // The first half of every step factory: a scene with the background picture at z 0 and
    // `layer` at `layerZ`; null when a part is missing. The factory drops the unused textures
    // itself, before it makes the layer.
    static engine::Scene* beginScene(const char* background, RecipeStepScene* layer, int layerZ = 1);
    // The tool bar of every recipe scene (no level, lowered, no Back), its Next hidden, at
    // z 5 in the scene, kept in topToolBar.
    void addToolBar(engine::Scene* scene, CH_CommonTopToolBarDelegate* delegate);
    // Puts the bar's gift button against the left edge, 52.8 points above the bar's origin.
    void moveGiftButtonToLeftEdge();

    // The tip bubble "Uicommon/ui_srk.png" with `key` in `parent` at `z`; faded in when asked.
    KRMessageSprite* makeTipBubble(engine::Node* parent, const char* key, engine::Point position,
                                   int z, bool fadeIn);
    // The bubble shows `key` and fades in (a stage that waits for the player).
    void showTip(const char* key);
    void hideTip();

    // A move of 0.35 s to `target`, then `selector` with the sprite as node and data.
    void toolMoveInOrOutToHandel(engine::Node* sprite, engine::Point target,
                                 engine::SelCallFuncND selector);
    // A pour or shake tool that has slid in is armed: accelerometer and touch on, its tip
    // arrows started. False, doing nothing, when the tool is gone.
    template <class Tool>
    static bool armAccelerateTool(Tool* tool) {
        if (!tool) return false;
        tool->setAccelerometerEnabled(true);
        tool->setTouchEnabled(true);
        tool->startAccelerateTipAction();
        return true;
    }
    // A tool that has started to pour: touch and accelerometer off, its tip arrows stopped.
    template <class Tool>
    static void disarmAccelerateTool(Tool* tool) {
        tool->setTouchEnabled(false);
        tool->setAccelerometerEnabled(false);
        tool->stopAccelerateTipAction();
    }
    // A tool that has poured, turned back to `restRotation` in 0.3 s and slid off the right
    // edge at its height; then `done` with the tool as its node.
    void sendToolOutRight(engine::Node* tool, float restRotation, engine::SelCallFuncN done);
    // Two pictures, 0.2 s each (or `frameSeconds`), `times` over, the last frame kept.
    static engine::FiniteTimeAction* streamAnimation(const char* first, const char* second,
                                                     unsigned int times,
                                                     float frameSeconds = kStreamFrameSeconds);

    // Plays a sound effect (looping when asked) and keeps its id, so that leaving the step
    // stops it.
    unsigned int playStepEffect(const char* file, bool loop = false);
    void stopStepEffects();
    void startRepeating(RepeatingSound& sound);
    void repeatSound(RepeatingSound& sound);
    void stopRepeating(RepeatingSound& sound);
    // Called when the step shows again after a cover: a stage whose sound loops (an oven's
    // tick) starts it again through playStepEffect. Selectors that repeat a sound need
    // nothing here: they were only paused.
    virtual void restartStageSounds() {}

    engine::Size size;
    engine::RefPtr<engine::Layer> mainLayer;
    engine::RefPtr<engine::Layer> buttonLayer;
    engine::RefPtr<engine::Layer> adLayer;
    KRMessageSprite* tipBubble = nullptr;  // owned by its layer
    CH_CommonTopToolBarLayer* topToolBar = nullptr;  // owned by the scene
    engine::MenuItemImage* nextItem = nullptr;  // owned by its menu

private:
    std::vector<unsigned int> effectIds;
    bool entered = false;
    bool covered = false;
    bool leaving = false;  // a second Next in the same frame must not replace twice
};
