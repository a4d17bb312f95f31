// CK_SelectCakeScene: six cakes in two columns, the check mark, Next and Back.
#include "recipes/cheesecake/CK_SelectCakeScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"

#include <string>

namespace {

// Cake i's place, as fractions of the design size: two columns of three.
constexpr float kCakeColumns[2] = {0.28f, 0.72f};
// The rows run from the top down, so the cakes fill the grid left to right and then downwards.
// Cake 3 takes column 3 % 2 = 1 and row 3 / 2 = 1, which is (0.72, 0.44) of the design size.
constexpr float kCakeRows[3] = {0.66f, 0.44f, 0.22f};

}  // namespace

// The three sub-layers are made and scaled in init but are not children of the scene layer. They
// are added here as its siblings, at rising z above the background, and without this step neither
// the cakes nor the two buttons would be on screen.
engine::Scene* CK_SelectCakeScene::scene() {
    QBBgLayer* background = QBBgLayer::layerWithFile(QBUtilities::getCakePopPath("zl_bgt_bgt_6.png"));
    if (!background) return nullptr;
    CK_SelectCakeScene* layer = create();
    engine::Scene* scene = engine::Scene::create();
    if (!layer || !scene) return nullptr;
    scene->addChild(background, 0);
    scene->addChild(layer, 1);
    scene->addChild(layer->topLayer.get(), 2);
    scene->addChild(layer->cornerLayer.get(), 3);
    scene->addChild(layer->cakeLayer.get(), 4);
    return scene;
}

CK_SelectCakeScene* CK_SelectCakeScene::create() { return engine::createObject<CK_SelectCakeScene>(); }

// With the menu at the origin, the item's own position reads directly as a position in `parent`.
// Next and Back each get such a menu because they live in layers that are scaled differently.
void CK_SelectCakeScene::addAlone(engine::Node* parent, engine::MenuItemImage* item) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return;
    menu->setPosition(0, 0);
    parent->addChild(menu);
}

bool CK_SelectCakeScene::init() {
    if (!QBIAPScene::init()) return false;
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    topLayer = engine::Layer::create();
    cornerLayer = engine::Layer::create();
    cakeLayer = engine::Layer::create();
    // A missing layer fails the whole init, since scene() adds all three without testing them.
    if (!topLayer || !cornerLayer || !cakeLayer) return false;
    QBUtilities::scaleLayerToMiddleTop(topLayer.get(), kSizeDevice);
    QBUtilities::scaleLayerToRightbottom(cornerLayer.get(), kSizeDevice);
    QBUtilities::scaleLayerToMiddleBottom(cakeLayer.get(), kSizeDevice);

    engine::Menu* cakes = engine::Menu::create();
    if (!cakes) return false;
    cakes->setPosition(0, 0);
    cakeLayer->addChild(cakes);
    for (int i = 0; i < kCakeCount; ++i) {
        // File numbers start at 1 while indexes and tags start at 0: cake 0 shows xz_dg_1.png and
        // carries tag 10000.
        const std::string picture = "xz_dg_" + std::to_string(i + 1) + ".png";
        const std::string path = QBUtilities::getCheeseCakePath(picture.c_str());
        // The normal and the pressed picture are the same file, so the check mark is what shows a
        // choice.
        cakeItems[i] = engine::MenuItemImage::create(path, path, this,
                                                     engine::menuSelector(&CK_SelectCakeScene::menuCallback));
        // A cake that cannot be made leaves its slot null. The others keep their places, because a
        // place comes from i and not from how many were added.
        if (!cakeItems[i]) continue;
        cakeItems[i]->setTag(kFirstCakeTag + i);
        cakeItems[i]->setPosition(kCakeColumns[i % 2] * W, kCakeRows[i / 2] * H);
        cakes->addChild(cakeItems[i]);
    }

    nextItem = engine::MenuItemImage::create(QBUtilities::getUICommonPath("ui_button_next.png"),
                                             QBUtilities::getUICommonPath("ui_button_nexta.png"), this,
                                             engine::menuSelector(&CK_SelectCakeScene::nextScene));
    if (nextItem) {
        const engine::Size size = nextItem->getContentSize();
        // Half the size plus 10 leaves a margin of 10 to both edges: a button 80 wide has its
        // centre at W - 50 and its right edge at W - 10.
        nextItem->setPosition(W - size.width / 2 - 10, size.height / 2 + 10);
        nextItem->setVisible(false);  // until a cake is picked
        addAlone(cornerLayer.get(), nextItem);
    }
    backItem = engine::MenuItemImage::create(QBUtilities::getUICommonPath("ui_button_back.png"),
                                             QBUtilities::getUICommonPath("ui_button_backa.png"), this,
                                             engine::menuSelector(&CK_SelectCakeScene::backToHomeScene));
    if (backItem) {
        const engine::Size size = backItem->getContentSize();
        backItem->setPosition(size.width / 2 + 10, H - size.height / 2 - 10);
        addAlone(topLayer.get(), backItem);
    }
    return true;
}

void CK_SelectCakeScene::onEnter() {
    QBIAPScene::onEnter();
    WVAD::showAD(true);
}

void CK_SelectCakeScene::menuCallback(engine::Ref* sender) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
    if (!item) return;
    // At most one mark exists. The old one leaves its button before a new one is made, so picking
    // the same cake again just replays the fade.
    if (checkMark) {
        checkMark->removeFromParentAndCleanup(true);
        checkMark = nullptr;
    }
    checkMark = engine::Sprite::create(QBUtilities::getCakePopPath("ui_dgt.png"));
    if (checkMark) {
        const engine::Size size = item->getContentSize();
        // The mark is a child of the button, so half the button's size centres it, wherever the
        // button stands.
        checkMark->setPosition(size.width / 2, size.height / 2);
        checkMark->setOpacity(0);
        item->addChild(checkMark);
        checkMark->runAction(engine::FadeIn::create(0.3f));
    }
    if (nextItem) nextItem->setVisible(true);
    // The tag turns back into the index: tag 10003 stores 3.
    GameSharedService::getGameInstance()->selectedCakeIndex = item->getTag() - kFirstCakeTag;
}

void CK_SelectCakeScene::nextScene(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    // The next scene is built before anything is replaced, so if it comes back null the player
    // stays on this one. Next is hidden until menuCallback has run, so a tap on it finds a pick
    // already stored.
    engine::Scene* next = CK_ChargingHandleScene::scene();
    if (!next) return;
    if (auto* slide = engine::TransitionSlideIn::createFromRight(kNextSeconds, next))
        engine::Director::getInstance()->replaceScene(slide);
}

void CK_SelectCakeScene::backToHomeScene(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
}
