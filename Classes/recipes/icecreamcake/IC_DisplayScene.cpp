// PLACEHOLDER IC_DisplayScene: forwards to the shared display scene.
#include "recipes/icecreamcake/IC_DisplayScene.h"

#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/DisplayScene.h"

engine::Scene* IC_DisplayScene::scene(engine::Node* cake, engine::RenderTexture* texture, engine::Node* extra) {
    QBBgLayer* backdrop = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_3.jpg"));
    if (!backdrop) return nullptr;
    return DisplayScene::scene(backdrop, cake, texture, extra);
}
