// The cake pop's first steps as a child plays them, for the step tests and the road: tools
// dragged onto what the player sees (world points, so every window shape works), the whisk
// stirred, balls spooned into the cavities, the oven run, the knob turned; each move waits
// for its tool and fails naming the step and the action that got no response.
#pragma once

#include "../common/StepPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/cakepop/NCP_BakeMaterialScene.h"
#include "recipes/cakepop/NCP_FillMaterialScene.h"
#include "recipes/cakepop/NCP_MakingJamScene.h"
#include "recipes/cakepop/NCP_PrepareMakingJamScene.h"
#include "recipes/cakepop/NCP_PrepareMakingScene.h"

#include <ostream>
#include <string>
#include <vector>

namespace recipes_test {

// The window shapes every drop and stir must work on: the design's 2:3 and a 9:16 phone.
struct Window {
    const char* name;
    float width, height;
};
inline void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }
inline const Window kWindows[] = {{"tall2x3", 320, 480}, {"tall9x16", 360, 640}};
inline std::string windowName(const ::testing::TestParamInfo<Window>& info) { return info.param.name; }

class PopMakingMovesTest : public virtual StepPlayTest {
protected:
    // A tool that has come to rest and takes touches.
    bool ready(const KRTouchableSprite* tool) {
        return tool && tool->isVisible() && tool->getTouchEnabled() && tool->numberOfRunningActions() == 0;
    }
    bool waitFor(const std::function<KRTouchableSprite*()>& tool, double seconds) {
        return stepUntil([&] { return ready(tool()); }, seconds);
    }
    // The node's anchor point in world points.
    static engine::Point worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The tool grabbed and dragged until its centre is at `to` (world points), let go.
    void dropTool(const KRTouchableSprite* tool, engine::Point to) { dropOn(tool, to); }
    // The tool held over `centre` and moved `moves` times within 2 points of it; stays held.
    void stirOver(const KRTouchableSprite* whisk, engine::Point centre, int moves) {
        grab(whisk);
        moveFingerTo(centre);
        wiggle(centre, moves);
        moveFingerTo(centre, 1);
    }

    // --- batter ---
    void addBatterIngredients(NCP_PrepareMakingScene* batter,
                              const std::vector<KRTouchableSprite* (NCP_PrepareMakingScene::*)() const>& order = {
                                  &NCP_PrepareMakingScene::getEggSprite, &NCP_PrepareMakingScene::getSugarSprite,
                                  &NCP_PrepareMakingScene::getButterSprite}) {
        const engine::Point bowl = worldOf(batter->getBowlSprite());
        ASSERT_TRUE(waitFor([&] { return batter->getFlourSprite(); }, 1)) << "batter: no flour";
        dropTool(batter->getFlourSprite(), bowl);
        for (auto getter : order) {
            ASSERT_TRUE(waitFor([&] { return (batter->*getter)(); }, 2)) << "batter: an ingredient never came";
            dropTool((batter->*getter)(), bowl);
        }
        ASSERT_TRUE(waitFor([&] { return batter->getWaterSprite(); }, 2)) << "batter: the water never came";
        dropTool(batter->getWaterSprite(), bowl);
        ASSERT_TRUE(waitFor([&] { return batter->getWhiskSprite(); }, 3)) << "batter: the whisk never came";
    }
    void stirBatter(NCP_PrepareMakingScene* batter) {
        stirOver(batter->getWhiskSprite(), worldOf(batter->getBowlSprite()), 170);
        release();
        ASSERT_EQ(batter->getStage(), NCP_PrepareMakingScene::Stage::Done) << "batter: stirring did not finish";
    }
    void playBatter(NCP_PrepareMakingScene* batter) {
        ASSERT_NO_FATAL_FAILURE(addBatterIngredients(batter));
        ASSERT_NO_FATAL_FAILURE(stirBatter(batter));
        ASSERT_TRUE(pressNext(batter, 1)) << "batter: no Next after stirring";
    }

    // --- mould ---
    // A point well inside the cavity's zone, in world points.
    engine::Point cavityPoint(NCP_FillMaterialScene* mould, int cavity) {
        const engine::Sprite* m = mould->getMouldSprite();
        const engine::Size size = m->getContentSize();
        const float dx = (cavity % 2 == 0 ? -0.15f : 0.15f) * size.width;
        const float dy = (cavity < 2 ? 0.125f : -0.125f) * size.height;
        return m->getParent()->convertToWorldSpace(m->getPosition() + engine::Point(dx, dy));
    }
    // A finger down on the bowl, moved to `to` (world points) and lifted there.
    void spoonTo(NCP_FillMaterialScene* mould, engine::Point to) {
        input().touchDown(worldOf(mould->getBowlSprite()));
        finger = worldOf(mould->getBowlSprite());
        moveFingerTo(to, 6);
        release();
    }
    void playMould(NCP_FillMaterialScene* mould) {
        for (int cavity : {3, 0, 2, 1}) spoonTo(mould, cavityPoint(mould, cavity));
        ASSERT_TRUE(pressNext(mould, 1)) << "mould: no Next after four balls";
    }

    // --- oven ---
    void playOven(NCP_BakeMaterialScene* oven) {
        tapNode(oven->getStartStopItem());
        ASSERT_TRUE(pressNext(oven, 2)) << "oven: no Next after baking";
    }

    // --- sauce ---
    void addSauceIngredients(NCP_PrepareMakingJamScene* sauce, bool rightFirst = false) {
        const engine::Point pot = worldOf(sauce->getPotSprite());
        ASSERT_TRUE(waitFor([&] { return sauce->getLeftIngredient(); }, 1)) << "sauce: no ingredients";
        dropTool(rightFirst ? sauce->getRightIngredient() : sauce->getLeftIngredient(), pot);
        dropTool(rightFirst ? sauce->getLeftIngredient() : sauce->getRightIngredient(), pot);
        ASSERT_TRUE(waitFor([&] { return sauce->getLastIngredient(); }, 2)) << "sauce: the third never came";
        dropTool(sauce->getLastIngredient(), pot);
        ASSERT_TRUE(waitFor([&] { return sauce->getWhiskSprite(); }, 3)) << "sauce: the whisk never came";
    }
    void playSauceMixing(NCP_PrepareMakingJamScene* sauce) {
        ASSERT_NO_FATAL_FAILURE(addSauceIngredients(sauce));
        stirOver(sauce->getWhiskSprite(), worldOf(sauce->getPotSprite()), 130);
        release();
        ASSERT_EQ(sauce->getStage(), NCP_PrepareMakingJamScene::Stage::Done) << "sauce: stirring did not finish";
        ASSERT_TRUE(pressNext(sauce, 1)) << "sauce: no Next after stirring";
    }
    void playCooking(NCP_MakingJamScene* cooking) {
        tapNode(cooking->getKnobItem());
        ASSERT_TRUE(pressNext(cooking, 5)) << "cooking: no Next after the knob";
    }
};

}  // namespace recipes_test
