// IC_FillingMoldScene: the ice-cream background, table and Next; on to the ice-cream oven.
#include "recipes/icecreamcake/IC_FillingMoldScene.h"

#include "recipes/icecreamcake/IC_BakedCakeScene.h"

// Supplies only pictures, positions and the following scene; the step's behaviour is inherited.
// The base class gets kLook and kNext through the two overridden look methods and the oven scene
// through nextStepScene, so a change here affects this recipe's appearance or route and not how
// filling works.
const MouldLook IC_FillingMoldScene::kLook = {
    "Uicommon/bj_bj_3.jpg", "Uicommon/bj_bj_4.png", "CheeseCake/mj_mj3.png",
    "CheeseCake/mj_mj4.png", nullptr, nullptr, "CheeseCake/mj_mj5.png", "CheeseCake/mj_mj6.png",
    "CheeseCake/mj_mj7.png", {0.43f, 0.485f}, 0.111f};

const NextButtonLook IC_FillingMoldScene::kNext = {
    "IceCreamCake/ui_botton_an.png", "IceCreamCake/ui_botton_an1.png", "IceCreamCake/ui_nx_btn.png",
    {0.8f, 0.08f}, {0, 0}, {0.5f, 0.5f}};

engine::Scene* IC_FillingMoldScene::scene() { return sceneOf<IC_FillingMoldScene>(); }

IC_FillingMoldScene* IC_FillingMoldScene::create() {
    return engine::createObject<IC_FillingMoldScene>();
}

engine::Scene* IC_FillingMoldScene::nextStepScene() { return IC_BakedCakeScene::scene(); }
