// CK_BakeCakeScene: cake pictures by type, the 3.75 s cross-fade; on to decorating.
#include "recipes/cheesecake/CK_BakeCakeScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/common/StepPictures.h"

// Supplies the oven step with its cake: buildWhatBakes lays the raw and the baked picture on the
// same spot, and startBaking fades one out while the other fades in. startBaking uses both sprites
// unchecked, so buildWhatBakes has to run before it.
const OvenLook CK_BakeCakeScene::kLook = {
    3, 1, {0.5f, 0.56f},
    {"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr, {1.0f, 0.81f}, {0, 0}, {1, 0.5f}},
    "move_micro_wave_switch1", false, {0.5f, 0.72f}, 0, false};

const CK_BakeCakeScene::CakePictures CK_BakeCakeScene::kCakes[4] = {
    {12, "CheeseCake/kx_cm.png", "CheeseCake/kx_cm1.png"},
    {13, "CheeseCake/kx_jz.png", "CheeseCake/kx_jz1.png"},
    {14, "CheeseCake/kx_lc.png", "CheeseCake/kx_lc1.png"},
    {15, "CheeseCake/kx_mgg.png", "CheeseCake/kx_mgg1.png"},
};
const CK_BakeCakeScene::CakePictures CK_BakeCakeScene::kDefaultCake = {
    1, "CheeseCake/kx_yw.png", "CheeseCake/kx_yw1.png"};

// Searches the table in order: type 13 returns kCakes[1], while type 5 matches no row and gets
// kDefaultCake. The reference points into static data, so it stays valid.
const CK_BakeCakeScene::CakePictures& CK_BakeCakeScene::picturesFor(int cakeType) {
    for (const CakePictures& cake : kCakes)
        if (cake.cakeType == cakeType) return cake;
    return kDefaultCake;
}

engine::Scene* CK_BakeCakeScene::scene() { return sceneOf<CK_BakeCakeScene>(); }

CK_BakeCakeScene* CK_BakeCakeScene::create() { return engine::createObject<CK_BakeCakeScene>(); }

void CK_BakeCakeScene::buildWhatBakes() {
    const CakePictures& cake = picturesFor(cakeType);
    rawCakeSprite = StepPictures::sprite(cake.raw);
    rawCakeSprite->setPosition(at(0.5f, 0.12f));
    mainLayer->addChild(rawCakeSprite, 3);
    bakedCakeSprite = StepPictures::sprite(cake.baked);
    bakedCakeSprite->setPosition(at(0.5f, 0.12f));
    // Both pictures share position and z, and this one is added later, so it would cover the raw
    // cake if it were visible before baking.
    bakedCakeSprite->setVisible(false);
    mainLayer->addChild(bakedCakeSprite, 3);
}

void CK_BakeCakeScene::startBaking() {
    rawCakeSprite->runAction(engine::FadeOut::create(kBakeSeconds));
    // FadeIn changes opacity only, so the sprite has to be made visible first.
    bakedCakeSprite->setVisible(true);
    bakedCakeSprite->runAction(engine::FadeIn::create(kBakeSeconds));
}

engine::Scene* CK_BakeCakeScene::nextStepScene() { return CK_OrnamentCakeScene::scene(); }
