// StepStandInScene: a named stand-in step with the tool bar and a way back to the hall.
#include "recipes/common/StepStandInScene.h"

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBBgLayer.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"

engine::Scene* StepStandInScene::sceneNamed(const std::string& stepName) {
    engine::Scene* scene = engine::Scene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(kBackground);
    StepStandInScene* layer = StepStandInScene::create(stepName);
    if (!scene || !background || !layer) return nullptr;
    scene->addChild(background, 0);
    scene->addChild(layer, 1);
    // A Back arrow, unlike a real step's bar: the stand-in has no Next of its own. The bar
    // stays up, as in the hall, so that the purse stands centred clear of the arrow (a
    // lowered bar moves it to the left end, under the arrow).
    CH_CommonTopToolBarLayer* bar = CH_CommonTopToolBarLayer::create(layer, false, false, false);
    bar->setNextItemVisble(false);
    scene->addChild(bar, 5);
    layer->toolBar = bar;
    return scene;
}

StepStandInScene* StepStandInScene::create(const std::string& stepName) {
    auto* layer = new StepStandInScene(stepName);
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool StepStandInScene::init() {
    if (!QBIAPScene::init()) return false;
    engine::Label* title = engine::Label::create("Coming soon: " + stepName, "Aria", 14);
    if (!title) return false;
    title->setColor(kTitleColour);
    title->setPosition(engine::Point(kSizeDevice.width / 2, kSizeDevice.height / 2));
    addChild(title);
    return true;
}

void StepStandInScene::onToolBarClickBack() {
    if (engine::Scene* hallScene = CH_CakeHallScene::scene())
        if (auto* slide = engine::TransitionSlideIn::createFromLeft(0.3f, hallScene))
            engine::Director::getInstance()->replaceScene(slide);
}
