// NCP_DisplayScene: the pops handed over and flattened into the eating texture, the eat
// button's bite mode, the hidden ad strip and the chart-boost load.
#include "recipes/cakepop/NCP_DisplayScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVSpread.h"

namespace {

// Positions in this scene are fractions of a 320 by 480 layout.
constexpr float W = 320;
constexpr float H = 480;
constexpr float kChartBoostDelay = 1.2f;

const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }
const char* pop(const char* file) { return QBUtilities::getNewPopCakePath(file); }

}  // namespace

// Both parts are checked before beginScene(), so a failed layer or backdrop gives null and callers
// must test the result.
engine::Scene* NCP_DisplayScene::beginPopScene(NCP_DisplayScene* layer) {
    QBBgLayer* backdrop = QBBgLayer::layerWithFile(ui("bj_bj_1.jpg"));
    if (!layer || !backdrop) return nullptr;
    return beginScene(layer, backdrop, false);
}

// The order matters: the sprites are adopted into contentNode first, then flattened, and
// finishScene() adds what lies above them. The z values keep the holder (2) behind the pops (3)
// and the toppings (5) in front.
engine::Scene* NCP_DisplayScene::scene(engine::Sprite* toppings, engine::Sprite* pops, engine::Sprite* holder) {
    NCP_DisplayScene* layer = create();
    engine::Scene* scene = beginPopScene(layer);
    if (!scene) return nullptr;
    engine::Node* content = layer->contentNode.get();
    adopt(toppings, content, 5);
    adopt(pops, content, 3);
    adopt(holder, content, 2);
    // The holder stays a live sprite: only the pops and toppings can be bitten.
    layer->flattenIntoEatTexture({pops, toppings}, true);
    layer->finishScene(scene);
    return scene;
}

NCP_DisplayScene* NCP_DisplayScene::create() { return engine::createObject<NCP_DisplayScene>(); }

// Nodes are drawn in list order, so later ones cover earlier ones: the pops come before the
// toppings. Without an eating texture it returns before hiding anything, and the live sprites stay
// in view. Hiding waits until all the drawing is done; otherwise the whole sprites would still
// show where the picture has been bitten.
void NCP_DisplayScene::flattenIntoEatTexture(std::initializer_list<engine::Node*> nodes, bool hide) {
    if (!eatTexture) return;
    eatTexture->begin();
    for (engine::Node* node : nodes) engine::RenderTexture::visitNode(node);
    eatTexture->end();
    if (!hide) return;
    for (engine::Node* node : nodes)
        if (node) node->setVisible(false);
}

void NCP_DisplayScene::finishScene(engine::Scene* scene) {
    contentNode->addChild(extraNode.get(), 7);
    addHeadUpLayers(scene);
    scene->addChild(adStripLayer.get(), 10);
}

bool NCP_DisplayScene::init() {
    // Created before the base init, so a failure here ends init() before the base class has set
    // anything up. finishScene() relies on both being present.
    adStripLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    extraNode = engine::RefPtr<engine::Node>(engine::Node::create());
    if (!adStripLayer || !extraNode) return false;
    if (!DisplayScene::init()) return false;
    if (requestsChartBoost())
        scheduleOnce(engine::scheduleSelector(&NCP_DisplayScene::loadCB), kChartBoostDelay);

    if (engine::Sprite* strip = engine::Sprite::create(ui("ui_ad.png"))) {
        strip->setAnchorPoint(engine::Point(0, 1));
        strip->setPosition(0, H);
        // Only the width is stretched to fill the layout: a picture 640 wide gets scale 0.5 in x
        // and keeps its height. If the picture is missing, the layer simply stays empty.
        strip->setScaleX(W / strip->getContentSize().width);
        strip->setVisible(false);
        adStripLayer->addChild(strip);
    }
    QBUtilities::scaleLayerToLeftTop(adStripLayer.get(), layoutSize);

    eatPressCount = 0;
    // Without an eat button this is skipped, the touch setting stays as the base init left it, and
    // isBiting() is true from the start.
    if (hasEatButton()) {
        addEatButton();
        setTouchEnabled(false);  // bite mode starts off
    }
    return true;
}

void NCP_DisplayScene::addEatButton() {
    eatItem = engine::MenuItemImage::create(pop("ui_eat_button.png"), pop("ui_eat_button1.png"), this,
                                            engine::menuSelector(&NCP_DisplayScene::eatMenuCallback));
    if (!eatItem) return;
    eatItem->setAnchorPoint(engine::Point(1, 1));
    // The item's top right corner lands at (160, 417.6). The menu sits at the layer's origin, so
    // these are controlLayer coordinates.
    eatItem->setPosition(0.5f * W, 0.87f * H);
    engine::Menu* menu = engine::Menu::createWithItem(eatItem);
    menu->setPosition(0, 0);
    controlLayer->addChild(menu, 1);
}

void NCP_DisplayScene::eatMenuCallback(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    // Read before the count goes up: the first press sees 0 and turns biting on, the second sees 1
    // and turns it off. After the increment the count is odd exactly while biting is on, which is
    // what isBiting() tests, so the two must stay in step.
    const bool turningOn = eatPressCount % 2 == 0;
    setTouchEnabled(turningOn);
    // The menu has just unselected the item: the pressed picture stays up while bite mode is on.
    if (eatItem) {
        if (turningOn)
            eatItem->selected();
        else
            eatItem->unselected();
    }
    ++eatPressCount;
}

void NCP_DisplayScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!isBiting()) return;
    engine::SoundEngine::getInstance()->playEffect("bite.mp3");
    // Bite and crumbs share one point in contentNode's coordinates. The crumbs' default z of 6
    // puts them above the toppings (5) and below extraNode (7).
    const engine::Point at = QBUtilities::getLocationByTouchesInNode(touches, contentNode.get());
    biteAt(at, 1);
    crumbsAt(at, crumbsZ());
}

void NCP_DisplayScene::loadCB(float) { WVSpread::loadChartBoost(); }
