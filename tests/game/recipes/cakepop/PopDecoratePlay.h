// The cake pop's last steps as their tests and the road drive them: the dip watched to its
// Next, the decorate step's tabs, cells and pastes, the reward waited for and its OK.
#pragma once

#include "../common/DecoratePlay.h"

#include "foundation/QBMenuLockItemImage.h"
#include "recipes/cakepop/NCP_DecorateScene.h"
#include "recipes/cakepop/NCP_DipSauceScene.h"
#include "recipes/cakepop/NCP_DisplayScene.h"

namespace recipes_test {

class PopDecorateMovesTest : public virtual DecorateMovesTest {
protected:
    // The dip plays by itself; Next once it shows.
    void watchDip(NCP_DipSauceScene* dip) { ASSERT_TRUE(pressNext(dip, 6)) << "dip: Next never showed"; }

    // Taps tab `tab` (0 to 2) and waits for the picker.
    void openPopTab(NCP_DecorateScene* decorate, int tab) {
        ASSERT_NE(decorate->getTabItem(tab), nullptr);
        tapNode(decorate->getTabItem(tab));
        stepSeconds(0.4);
    }
    // The open picker's cell `index` (0-based) of tab `tab`.
    QBMenuLockItemImage* popCell(int tab, int index) {
        return dynamic_cast<QBMenuLockItemImage*>(
            testing_support::findByTag(runningScene(), 10000 * (tab + 1) + index + 1));
    }
    // Opens the tab, taps the cell and waits for the picker to have gone.
    void pickPopTopping(NCP_DecorateScene* decorate, int tab, int index) {
        ASSERT_NO_FATAL_FAILURE(openPopTab(decorate, tab));
        QBMenuLockItemImage* cell = popCell(tab, index);
        ASSERT_NE(cell, nullptr) << "decorate: no cell " << index << " in tab " << tab;
        tapNode(cell);
        stepSeconds(0.4);
    }
    // Next, the reward waited for, the dialog's pop-in, then its OK.
    void finishPops(NCP_DecorateScene* decorate, double seconds = 8) {
        tapNode(decorate->getNextItem());
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == NCP_DecorateScene::Stage::Finished; }, seconds))
            << "decorate: the reward never arrived";
        stepSeconds(0.3);
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate->getFinishDialog()));
    }
    // The decorate step played: a sprinkle (tab 1, cell 1) pasted on the pops at `at`.
    void decoratePops(NCP_DecorateScene* decorate, engine::Point at) {
        ASSERT_NO_FATAL_FAILURE(pickPopTopping(decorate, 0, 0));
        input().tap(at);
        ASSERT_EQ(decorate->getPastedToppings().size(), 1u) << "decorate: the touch pasted nothing";
    }
    // The display scene: bite mode on, one bite at `at`, Done.
    void eatAndLeave(NCP_DisplayScene* display, engine::Point at) {
        tapNode(display->getEatItem());
        ASSERT_TRUE(display->isBiting()) << "display: the eat button did not switch bite mode on";
        input().tap(at);
        tapNode(display->getDoneItem());
    }
};

}  // namespace recipes_test
