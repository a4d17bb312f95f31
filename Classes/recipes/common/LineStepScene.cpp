// LineStepScene: the factory's order, the opening of init, the ads and the repeating sounds.
#include "recipes/common/LineStepScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"

// Builds the common frame of a line's step and puts its scene together. A step's init must have
// made the three sub-layers before assemble adds them, and a null step or backdrop gives no scene.
// The skeleton table steers both stages: textures, ads and anchoring in init, then the order of
// the layers and the tool bar here.
engine::Scene* LineStepScene::assemble(LineStepScene* layer) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(layer->skeleton().background);
    if (!scene || !background) return nullptr;
    scene->addChild(background, 0);
    // All these nodes share z 0, so the order of adding decides which is drawn over which; a later
    // entry covers an earlier one.
    for (StepLayer part : layer->skeleton().order) {
        switch (part) {
            case StepLayer::Scene: scene->addChild(layer, 0); break;
            case StepLayer::Top: scene->addChild(layer->adLayer.get(), 0); break;
            case StepLayer::Bottom: scene->addChild(layer->mainLayer.get(), 0); break;
            case StepLayer::RightBottom: scene->addChild(layer->buttonLayer.get(), 0); break;
        }
    }
    if (layer->skeleton().toolBar) layer->addToolBar(scene, layer);
    return scene;
}

bool LineStepScene::init() {
    const StepSkeleton& look = skeleton();
    // Done before anything is built, while the new step's own pictures are not yet loaded and
    // cannot be dropped.
    if (look.purgeTextures) engine::TextureCache::instance().removeUnusedTextures();
    if (!RecipeStepScene::init()) return false;
    // This kind holds the banner back during init; onEnter then asks for it through askForAd.
    if (look.ad == StepAd::BannerOnEntering)
        WVAD::showAD(false);
    else
        askForAd();
    if (look.ad == StepAd::BannerAndChartBoost || look.ad == StepAd::BannerOnEntering) loadCommonCB();

    adLayer = makeSubLayer(look.topAnchoring);
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToMiddleBottom);
    buttonLayer = makeSubLayer(&QBUtilities::scaleLayerToRightbottom);
    // The advert and the Next button need these layers, so init fails before using a missing one.
    if (!adLayer || !mainLayer || !buttonLayer) return false;
    QBUtilities::addAdvert(adLayer.get());
    makeNextButton(false);
    return true;
}

void LineStepScene::onEnter() {
    // Runs on each entering, so the ad is asked for again whenever the step comes back on stage.
    RecipeStepScene::onEnter();
    askForAd();
}

void LineStepScene::askForAd() const {
    if (skeleton().ad == StepAd::Inmobi)
        WVAD::showInmobi();
    else
        WVAD::showAD(true);
}

void LineStepScene::materialMoveinOrMoveout(engine::Node* sprite, engine::Point target,
                                            engine::SelCallFuncN done) {
    if (!sprite) return;
    // The callback is the second part of the sequence, so it runs only once the move has ended.
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(kMaterialMoveSeconds, target),
                                               engine::CallFuncN::create(this, done)));
}
