// PLACEHOLDER material shop: a scene with the tool bar whose Back returns to the hall.
#include "hall/CH_PrepareMaterialScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"

engine::Scene* CH_PrepareMaterialScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    CH_PrepareMaterialScene* layer = CH_PrepareMaterialScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, 0);
    CH_CommonTopToolBarLayer* bar = CH_CommonTopToolBarLayer::create(layer, true, false, false);
    bar->setNextItemVisble(false);
    bar->setMiniGameVisible(false);
    scene->addChild(bar, 1);
    return scene;
}

CH_PrepareMaterialScene* CH_PrepareMaterialScene::create() {
    return engine::createObject<CH_PrepareMaterialScene>();
}

bool CH_PrepareMaterialScene::init() { return QBIAPScene::init(); }

void CH_PrepareMaterialScene::onToolBarClickBack() {
    if (engine::Scene* hallScene = CH_CakeHallScene::scene())
        if (auto* slide = engine::TransitionSlideIn::createFromLeft(0.3f, hallScene))
            engine::Director::getInstance()->replaceScene(slide);
}
