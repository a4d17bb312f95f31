// FR_FillingMoldScene: fruit pictures by cake type; on to the cheesecake oven.
#include "recipes/fruitcake/FR_FillingMoldScene.h"

#include "foundation/GameSharedService.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"

#define FRUIT_LOOK(f)                                                                         \
    {"Uicommon/bj_bj_1.jpg", nullptr, "CheeseCake/yl_" f "_10.png", "CheeseCake/qd_qd_3.png",   \
     "CheeseCake/qd_qd_4.png", "CheeseCake/yl_" f "_11.png", nullptr,                          \
     "CheeseCake/yl_" f "_13.png", "CheeseCake/yl_" f "_14.png", {0.48f, 0.505f}, 0.09f}

const MouldLook FR_FillingMoldScene::kLooks[4] = {FRUIT_LOOK("cmz"), FRUIT_LOOK("jzz"),
                                                  FRUIT_LOOK("lcz"), FRUIT_LOOK("mggz")};
#undef FRUIT_LOOK

engine::Scene* FR_FillingMoldScene::scene() { return sceneOf<FR_FillingMoldScene>(); }

FR_FillingMoldScene* FR_FillingMoldScene::create() {
    return engine::createObject<FR_FillingMoldScene>();
}

void FR_FillingMoldScene::pickLook() { cakeType = GameSharedService::getGameInstance()->cakeType; }

const MouldLook& FR_FillingMoldScene::mouldLook() const {
    // Only the four fruit cakes come here; any other type shows the strawberry pictures
    // rather than reading outside the table. Before pickLook the background is all that
    // is read, and it is the same for every fruit.
    const int index = cakeType - 12;
    return kLooks[index >= 0 && index < 4 ? index : 0];
}

engine::Scene* FR_FillingMoldScene::nextStepScene() { return CK_BakeCakeScene::scene(); }
