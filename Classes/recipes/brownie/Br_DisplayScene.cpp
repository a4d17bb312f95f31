// Br_DisplayScene: the plate and the flattened decoration, the table, the tip of the first bite.
#include "recipes/brownie/Br_DisplayScene.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBUtilities.h"

namespace {

// Width and height that the positions below are fractions of: the table's centre is 160, 240.
constexpr float W = 320;
constexpr float H = 480;

const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }

}  // namespace

Br_DisplayScene* Br_DisplayScene::create() { return engine::createObject<Br_DisplayScene>(); }

engine::Scene* Br_DisplayScene::scene(engine::Sprite* plate, engine::Sprite* decoration) {
    Br_DisplayScene* layer = create();
    engine::Scene* scene = beginPopScene(layer);
    // With no scene to fill, this returns before the plate or the decoration is touched.
    if (!scene) return nullptr;
    // The plate stays a live sprite and is never bitten.
    adopt(plate, layer->contentNode.get(), 1);
    // Only the decoration goes into the eat texture, so the plate has to be handed over
    // separately.
    layer->flattenIntoEatTexture({decoration}, false);
    layer->finishScene(scene);
    return scene;
}

void Br_DisplayScene::addStandAndTable() {
    // Under the plate, which comes later at the same z.
    if (engine::Sprite* table = engine::Sprite::create(ui("bj_bj_4.png"))) {
        table->setPosition(W / 2, H / 2);
        contentNode->addChild(table, 1);
    }
}

void Br_DisplayScene::addEatHint() {
    eatHint = KRMessageSprite::spriteWithImageAndText(ui("ui_srk.png"), "click_cake_to_eat");
    if (eatHint) {
        eatHint->setPosition(0.5f * W, 0.68f * H);
        controlLayer->addChild(eatHint);
    }
    // Reset even when no hint could be made; the first touch then merely sets the flag again.
    tipDismissed = false;
}

void Br_DisplayScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!tipDismissed) {
        if (eatHint) eatHint->fadeOut();
        tipDismissed = true;
    }
    // The touch that dismisses the tip is passed on as well, so the first tap is not lost to the
    // base scene's handling.
    NCP_DisplayScene::ccTouchesBegan(touches);
}

void Br_DisplayScene::particleEffect() {
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create("pop.plist")) {
        // No pointer to the burst is kept here, so it has to remove itself when finished, or
        // repeated bursts would pile up as children.
        burst->setAutoRemoveOnFinish(true);
        burst->setPosition(0.5f * W, 0.4f * H);
        addChild(burst, 10);
    }
}
