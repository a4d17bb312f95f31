// The cake pop's last three scenes played by injected touches only, as the line's sauce step
// leaves them: the dip watched, a sprinkle pasted on the pops, the reward, OK, a bite out of
// the sprinkle in bite mode, Done; then the hall, the purse, the made-cake key and the use of
// the cake's materials.
#include "PopDecoratePlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"

#include <map>
#include <string>

namespace {

class CakePopEndRoadTest : public recipes_test::PopDecorateMovesTest {};

TEST_F(CakePopEndRoadTest, FromTheDipToTheHallByHand) {
    setPlayer(100, 2);
    CH_CakeInfo* pop = QBUtilities::getCakeByIndex(1);
    std::map<std::string, int> uses;
    for (const auto& item : pop->materials->snapshot())
        if (auto* m = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[m->getKeyName()];
    for (const auto& [key, n] : uses) store().setIntegerForKey(key.c_str(), n + 1);
    store().flush();
    GameSharedService::getGameInstance()->cakeType = 2;
    runScene(NCP_DipSauceScene::scene());

    ASSERT_NO_FATAL_FAILURE(watchDip(running<NCP_DipSauceScene>()));
    auto* decorate = stepUntilRunning<NCP_DecorateScene>(2);
    ASSERT_NE(decorate, nullptr) << "dip: Next did not lead to decorating";
    const engine::Point sprinkle(130, 230);
    ASSERT_NO_FATAL_FAILURE(decoratePops(decorate, sprinkle));
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(1);
    ASSERT_NO_FATAL_FAILURE(finishPops(decorate));
    EXPECT_EQ(coins(), 100 + reward);

    auto* display = stepUntilRunning<NCP_DisplayScene>(2);
    ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display";
    engine::RenderTexture* eaten = display->getEatTexture();
    EXPECT_GT(eaten->getTexture()->getSurface().pixel(130, 230).a, 0);
    ASSERT_NO_FATAL_FAILURE(eatAndLeave(display, sprinkle));
    EXPECT_EQ(eaten->getTexture()->getSurface().pixel(130, 230).a, 0) << "display: the bite took nothing";
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";

    EXPECT_EQ(coins(), 100 + reward);
    EXPECT_TRUE(store().getBoolForKey(pop->getMakeKeyName().c_str(), false));
    for (const auto& [key, n] : uses) EXPECT_EQ(store().getIntegerForKey(key.c_str(), -1), 1) << key;
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
}

}  // namespace
