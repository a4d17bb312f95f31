// What the donut's rolling, cutting and frying steps share: a step scene driven by drag
// sprites, with a main layer and a corner layer beside the step layer (added in the step's
// order), the step background "Uicommon/bj_bj_1.jpg", the tool bar with its Next hidden, the
// step's own Next hidden until the step is done, and the banner switched on when entering.
//
// How a dough step plugs in: derive, pass its DoughLayout to the constructor, let init call
// DT_DoughStepScene::init (which makes the two layers) and then build, its Next menu in the
// layer that holds it; its scene() is `return sceneOf<MyStep>();`.
#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

struct DoughLayout {
    void (*stepLayer)(engine::Node*, const engine::Size&);  // null: the step layer is left as made
    void (*mainLayer)(engine::Node*, const engine::Size&);
    void (*cornerLayer)(engine::Node*, const engine::Size&);
    bool cornerFirst;  // cornerLayer goes into the scene before mainLayer
};

class DT_DoughStepScene : public RecipeStepScene,
                          public KRTouchableSpriteDelegate,
                          public CH_CommonTopToolBarDelegate {
public:
    static constexpr int kSubLayerZ = 2;

    bool init() override;
    void onEnter() override;

    void didStartMovingSprite(KRTouchableSprite*) override {}
    void didMoveSprite(KRTouchableSprite*) override {}
    void didEndMovingSprite(KRTouchableSprite*) override {}

    engine::Layer* getCornerLayer() const { return cornerLayer.get(); }

protected:
    explicit DT_DoughStepScene(const DoughLayout& layout) : layout(layout) {}

    // The background at z 0, the step layer at z 1, the two sub-layers at z 2 in the step's
    // order, the tool bar at z 5; null when a part is missing.
    template <class Step>
    static engine::Scene* sceneOf() {
        engine::TextureCache::instance().removeUnusedTextures();
        DT_DoughStepScene* layer = engine::createObject<Step>();
        engine::Scene* scene = beginScene(QBUtilities::getUICommonPath("bj_bj_1.jpg"), layer);
        if (!scene) return nullptr;
        layer->addSubLayers(scene);
        layer->addToolBar(scene, layer);
        return scene;
    }
    void addSubLayers(engine::Scene* scene);

    // The Next look of the dough steps: the shared pictures, the menu at its layer's origin,
    // the item at (fx, fy) of the design size with `anchor`.
    static NextButtonLook nextLookAt(float fx, float fy, engine::Point anchor);
    // A drag sprite of `picture` in `parent` at `z`, this step its delegate.
    KRTouchableSprite* makeDragSprite(engine::Node* parent, const char* picture, engine::Point at, int z);
    // Whether `point` (in `space`'s coordinates) lies in `box` (in `boxSpace`'s coordinates).
    static bool pointInBox(engine::Point point, engine::Node* space, const engine::Rect& box, engine::Node* boxSpace);

    const DoughLayout& layout;
    engine::RefPtr<engine::Layer> cornerLayer;
};
