// IC_DisplayScene: the display scene's behaviour with the ice-cream cake's backdrop, table,
// hint and bites.
#include "recipes/icecreamcake/IC_DisplayScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"

namespace {
// Adapts the shared display scene to the ice-cream cake. The factory builds the scene and then
// hands over the finished cake, while the overrides supply the table, the hint and the reaction to
// touches. Table and hint are placed in a fixed 320 x 480 space, so the table's centre is at (160,
// 240).
constexpr float W = 320;
constexpr float H = 480;
// The crumbs fall below the eating texture (z 5).
constexpr int kCrumbsZ = 3;
}  // namespace

engine::Scene* IC_DisplayScene::scene(engine::Node* cake, engine::RenderTexture* texture, engine::Node* extra) {
    IC_DisplayScene* layer = create();
    QBBgLayer* backdrop = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_3.jpg"));
    if (!layer || !backdrop) return nullptr;
    engine::Scene* scene = beginScene(layer, backdrop, false);
    if (!scene) return nullptr;
    // The last step, so when an earlier one fails and null is returned, the cake, texture and
    // extra node have not been touched.
    layer->takeOverCake(scene, cake, texture, extra);
    return scene;
}

IC_DisplayScene* IC_DisplayScene::create() { return engine::createObject<IC_DisplayScene>(); }

bool IC_DisplayScene::init() {
    hintShowing = true;
    return DisplayScene::init();
}

void IC_DisplayScene::addStandAndTable() {
    if (engine::Sprite* table = engine::Sprite::create(QBUtilities::getUICommonPath("bj_bj_4.png"))) {
        table->setPosition(W / 2, H / 2);
        contentNode->addChild(table, 1);
    }
}

void IC_DisplayScene::addEatHint() {
    eatHint = KRMessageSprite::spriteWithImageAndText(QBUtilities::getUICommonPath("ui_srk.png"),
                                                      "click_cake_to_eat");
    if (!eatHint) return;
    eatHint->setPosition(W / 2, 0.68f * H);
    addChild(eatHint);
}

// Names QBIAPScene directly, so anything DisplayScene itself would do at this moment is passed
// over.
void IC_DisplayScene::onEnterTransitionDidFinish() { QBIAPScene::onEnterTransitionDidFinish(); }

void IC_DisplayScene::ccTouchesBegan(const engine::TouchSet& touches) {
    engine::SoundEngine::getInstance()->playEffect("bite.mp3");
    // Converted into contentNode's own coordinates, the space in which the bite and the crumbs are
    // then placed.
    const engine::Point at = QBUtilities::getLocationByTouchesInNode(touches, contentNode.get());
    // Only the first touch fades the hint. The flag is cleared even if the hint could not be
    // created, and that same touch already takes a bite.
    if (hintShowing) {
        if (eatHint) eatHint->fadeOut();
        hintShowing = false;
    }
    biteAt(at, 1);
    crumbsAt(at, kCrumbsZ);
}

void IC_DisplayScene::particleEffect() {
    engine::ParticleSystem* burst = engine::ParticleSystem::create("pop.plist");
    if (!burst || !contentLayer) return;
    // A burst that has run out leaves nothing behind.
    burst->setAutoRemoveOnFinish(true);
    // Placed by layoutSize and not by W and H, at the middle of the width and 40% of the height.
    burst->setPosition(layoutSize.width / 2, 0.4f * layoutSize.height);
    contentLayer->addChild(burst, 10);
}
