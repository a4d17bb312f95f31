// CK_FillingMoldScene: the model mould step's pictures; on to the cheesecake oven.
#include "recipes/cheesecake/CK_FillingMoldScene.h"

#include "recipes/cheesecake/CK_BakeCakeScene.h"

// Supplies the pictures and layout values that the inherited mould flow reads through mouldLook(),
// has sceneOf() assemble the step around this class, and makes the oven scene the one that follows
// it.
const MouldLook CK_FillingMoldScene::kLook = {
    "Uicommon/bj_bj_1.jpg", nullptr, "CheeseCake/mj_mj3.png", "CheeseCake/mj_mj4.png",
    nullptr, nullptr, "CheeseCake/mj_mj5.png", "CheeseCake/mj_mj6.png", "CheeseCake/mj_mj7.png",
    {0.43f, 0.485f}, 0.105f};

engine::Scene* CK_FillingMoldScene::scene() { return sceneOf<CK_FillingMoldScene>(); }

CK_FillingMoldScene* CK_FillingMoldScene::create() {
    return engine::createObject<CK_FillingMoldScene>();
}

engine::Scene* CK_FillingMoldScene::nextStepScene() { return CK_BakeCakeScene::scene(); }
