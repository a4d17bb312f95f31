// The oven step of the batter lines: the player turns the oven's timer knob clockwise to
// its end and lets go; the knob ticks back to zero while the cake bakes, then Next shows.
//
// How a line plugs in: derive from OvenStep, give ovenLook() its table (where the oven's
// pictures, the switch, the tip and Next go), build what bakes in buildWhatBakes() and
// start its change in startBaking(); name the decorate step in nextStepScene(). Its
// scene() is `return sceneOf<MyClass>();`.
#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/MicroWaveSwitchSptriteDelegate.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

// What differs between the ovens (fractions of the design size).
struct OvenLook {
    int ovenFrontZ;  // "kx_kxm.png"
    int ovenBackZ;   // "kx_kxj.png"
    engine::Point ovenSwitch;
    NextButtonLook next;
    const char* tipKey;
    bool tipInMainLayer;  // otherwise in buttonLayer
    engine::Point tip;
    int tipZ;
    // A second middle-top layer that receives nothing, and the button layer added last.
    bool spareLayer;
};

class OvenStep : public RecipeStepScene,
                 public MicroWaveSwitchSptriteDelegate,
                 public CH_CommonTopToolBarDelegate {
public:
    enum class Stage { Waiting, Baking, Done };

    static constexpr float kSwitchEndAngle = 90;
    static constexpr int kSwitchRunMode = 2;

    bool init() override;
    void onEnter() override;

    void didStartRunning(MicroWaveSwitchSptrite* sprite) override;
    void didStopRunnin(MicroWaveSwitchSptrite* sprite) override;
    // The Next item's selector.
    void nextScene(engine::Ref* sender) { swapToNextScene(sender); }

    Stage getStage() const { return stage; }
    MicroWaveSwitchSptrite* getOvenSwitch() const { return ovenSwitch; }

protected:
    // Background, then the sub-layers and the step layer at z 0 in the oven's order, the
    // tool bar at z 5 with its gift button moved to the left edge.
    template <class Step>
    static engine::Scene* sceneOf() {
        engine::TextureCache::instance().removeUnusedTextures();
        return assemble(engine::createObject<Step>());
    }

    virtual const OvenLook& ovenLook() const = 0;
    virtual void buildWhatBakes() = 0;
    virtual void startBaking() = 0;
    const NextButtonLook& nextButtonLook() const override { return ovenLook().next; }
    static engine::Scene* assemble(OvenStep* layer);

    Stage stage = Stage::Waiting;
    int cakeType = 0;
    engine::RefPtr<engine::Layer> spareLayer;
    MicroWaveSwitchSptrite* ovenSwitch = nullptr;  // owned by mainLayer
};
