// The mould-filling step of the batter lines: a bowl of batter slides in, the player tilts
// the device to the left (or touches the bowl) to pour, a stream runs into the mould while
// the batter rises in it, the bowl turns back and slides out, and Next is shown.
//
// How a line plugs in: derive from MouldFillingStep, give mouldLook() its table of pictures
// and numbers (pictures as full asset paths), name the oven in nextStepScene() and, where
// its Next differs, nextButtonLook(); its scene() is `return sceneOf<MyClass>();`. A line
// whose pictures depend on the game state reads it in pickLook(), which runs right after
// the layers are made.
#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "foundation/KRShakeAccelerateSpriteDelegate.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

namespace engine {
class Sprite;
}

class KRPourOutAccelerateSprite;

// What one line's mould step shows (fractions of the design size unless said otherwise).
struct MouldLook {
    const char* background;
    const char* table;          // behind the mould at z -1, or null
    const char* batter;         // in the mould
    const char* bowl;
    const char* bowlCover;      // child of the bowl at z 5, centred, or null
    const char* bowlContent;    // child of the bowl at z 4 at (0.5, 0.6) of its size, or null
    const char* bowlWhilePouring;  // the bowl's picture during the pour, or null (unchanged)
    const char* streamFirst;
    const char* streamSecond;
    engine::Point stream;
    float rise;                 // of the batter picture's own height, within 2 s
};

class MouldFillingStep : public RecipeStepScene,
                         public KRPourOutAccelerateSpriteDelegate,
                         public KRShakeAccelerateSpriteDelegate,
                         public KRTouchableSpriteDelegate,
                         public CH_CommonTopToolBarDelegate {
public:
    enum class Stage { Entering, Waiting, Pouring, Leaving, Done };

    static constexpr unsigned int kStreamRepeats = 5;
    static constexpr float kAfterStreamSeconds = 0.5f;
    static constexpr float kBatterFadeSeconds = 0.3f;
    static constexpr float kRiseSeconds = 2.0f;

    bool init() override;
    void onEnter() override;

    // The bowl pours; the step takes no other input.
    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* bowl) override;
    void startOrResumeShakeOutFlour(KRShakeAccelerateSprite*) override {}
    void didStartMovingSprite(KRTouchableSprite*) override {}
    void didMoveSprite(KRTouchableSprite*) override {}
    void didEndMovingSprite(KRTouchableSprite*) override {}

    Stage getStage() const { return stage; }
    KRPourOutAccelerateSprite* getBowlSprite() const { return bowlSprite; }
    engine::Sprite* getBatterSprite() const { return batterSprite; }
    engine::Sprite* getStreamSprite() const { return streamSprite; }
    engine::Sprite* getMouldSprite() const { return mouldSprite; }

protected:
    // Drops the unused textures, then background z 0, step layer z 1, adLayer z 3,
    // mainLayer z 2, buttonLayer z 3 and the tool bar at z 5.
    template <class Step>
    static engine::Scene* sceneOf() {
        engine::TextureCache::instance().removeUnusedTextures();
        MouldFillingStep* layer = engine::createObject<Step>();
        engine::Scene* scene = layer ? beginScene(layer->mouldLook().background, layer) : nullptr;
        if (!scene) return nullptr;
        layer->addSubLayers(scene);
        layer->addToolBar(scene, layer);
        return scene;
    }

    virtual const MouldLook& mouldLook() const = 0;
    virtual void pickLook() {}
    void addSubLayers(engine::Scene* scene);

    virtual void loadGameUI();
    virtual void readyToPourOut();
    virtual void readyToPourOutMoveCallFunc(engine::Node* node, void* bowl);
    virtual void stopMilkPourOutFlour(engine::Node* node);
    virtual void readyToAddSugarFlour(engine::Node* bowl);

    Stage stage = Stage::Entering;
    float bowlRestRotation = 0;
    engine::Sprite* batterSprite = nullptr;
    engine::Sprite* mouldSprite = nullptr;
    KRPourOutAccelerateSprite* bowlSprite = nullptr;
    engine::Sprite* streamSprite = nullptr;
};
