// PLACEHOLDER DecorateScene: the stand-in step with the cup front and the spoon taken over.
#include "recipes/yogurt/DecorateScene.h"

#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "recipes/common/StepStandInScene.h"

namespace {

// Retained across the move, so that leaving the old parent does not free it.
void takeOver(engine::Node* layer, engine::Sprite* sprite, int z, int tag, engine::Point position) {
    if (!sprite) return;
    engine::RefPtr<engine::Sprite> keep(sprite);
    sprite->removeFromParent();
    layer->addChild(sprite, z, tag);
    sprite->setPosition(position);
}

}  // namespace

engine::Scene* DecorateScene::scene(engine::Sprite* cupFront, engine::Sprite* spoon) {
    engine::Scene* scene = StepStandInScene::sceneNamed("DecorateScene");
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<StepStandInScene*>(child.get())) {
            takeOver(layer, cupFront, 5, kCupFrontTag, engine::Point(160, 24));
            takeOver(layer, spoon, 3, kSpoonTag, engine::Point(192, 168));
            break;
        }
    }
    return scene;
}
