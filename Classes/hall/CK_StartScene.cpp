// PLACEHOLDER start scene: an empty scene.
#include "hall/CK_StartScene.h"

engine::Scene* CK_StartScene::scene() {
    return engine::Scene::create();
}
