// IC_ColdstoreScene: the freezer, the flavoured cake, the 4 s door fade and the late Next.
#include "recipes/icecreamcake/IC_ColdstoreScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include <string>

// Shows the filled cake being shut in the freezer. Init stacks freezer, cake and door on the main
// layer by rising z and queues the door's fade. The end of that fade calls showNextItem, which
// makes the Next button, so the player cannot leave by it earlier. Pressing it goes through the
// base class, which uses the following scene and the slide given here.
const NextButtonLook IC_ColdstoreScene::kNext = {
    "IceCreamCake/ui_botton_an.png", "IceCreamCake/ui_botton_an1.png", "IceCreamCake/ui_nx_btn.png",
    {0.82f, 0.06f}, {0, 0}, {0.5f, 0.5f}};

engine::Scene* IC_ColdstoreScene::scene() {
    // Comes before create, whose init loads the new pictures.
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    IC_ColdstoreScene* layer = create();
    QBBgLayer* background = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_3.jpg"));
    if (!scene || !layer || !background) return nullptr;
    scene->addChild(background, 0);
    scene->addChild(layer, 0);
    scene->addChild(layer->mainLayer.get(), 0);
    layer->addToolBar(scene, layer);
    return scene;
}

IC_ColdstoreScene* IC_ColdstoreScene::create() { return engine::createObject<IC_ColdstoreScene>(); }

bool IC_ColdstoreScene::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(false);
    mainLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    if (!mainLayer) return false;
    QBUtilities::scaleLayerToRightbottom(mainLayer.get(), size);
    QBUtilities::scaleLayerToLeftTop(this, size);
    QBUtilities::addAdvert(this);

    engine::Sprite* freezer = StepPictures::sprite(QBUtilities::getIceCreamCakePath("ld_bxh.png"));
    freezer->setAnchorPoint(engine::Point(0, 0));
    freezer->setPosition(0, 0);
    mainLayer->addChild(freezer, 3);

    // The stored index counts from 0 and the picture files from 1, so index 0 loads "ld_mj_1.png"
    // and index 3 "ld_mj_4.png". There has to be a picture for each index that can be chosen.
    const int pictureNumber = GameSharedService::getGameInstance()->iceCreamTasteIndex + 1;
    const std::string cake = "ld_mj_" + QBUtilities::convertIntToString(pictureNumber) + ".png";
    cakeSprite = StepPictures::sprite(QBUtilities::getIceCreamCakePath(cake.c_str()));
    cakeSprite->setPosition(at(0.5f, 0.4f));
    mainLayer->addChild(cakeSprite, 5);

    doorSprite = StepPictures::sprite(QBUtilities::getIceCreamCakePath("ld_bxq.png"));
    doorSprite->setPosition(at(0.5f, 0.356f));
    // Starts transparent at z 7, above the cake at 5 and the freezer at 3, so the fade gradually
    // covers the cake.
    doorSprite->setOpacity(0);
    mainLayer->addChild(doorSprite, 7);
    doorSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kDoorSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&IC_ColdstoreScene::showNextItem))));
    return true;
}

void IC_ColdstoreScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
}

void IC_ColdstoreScene::showNextItem() {
    // The test keeps a repeated call from adding a second button. At z 10 in the same layer, the
    // button stays in front of the closed door.
    if (!nextItem) makeNextButton(true, mainLayer.get(), 10);
}

engine::Scene* IC_ColdstoreScene::nextStepScene() { return IC_OrnamentCakeScene::scene(); }

engine::Scene* IC_ColdstoreScene::transitionTo(engine::Scene* next) {
    return engine::TransitionMoveIn::createFromRight(kNextSlideSeconds, next);
}
