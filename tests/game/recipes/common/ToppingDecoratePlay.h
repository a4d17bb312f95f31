// The topping decorate steps (the chocolate model and its look-alikes) as their tests and the
// roads drive them: a tab pressed by its place in the row, a cell of the open picker tapped,
// the newest topping dragged, Undo pressed, and the cells' locks read.
#pragma once

#include "DecoratePlay.h"

#include "engine/ui/Menu.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "recipes/common/ToppingDecorateScene.h"

namespace recipes_test {

class ToppingDecorateMovesTest : public virtual DecorateMovesTest {
protected:
    // The tab button at `place` (0 to 3, left to right) of the step's row.
    engine::Node* tabAt(ToppingDecorateScene* step, int place, int firstTabTag) {
        return testing_support::findByTag(step->getTopLayer(), firstTabTag + place);
    }
    // Cell `index` (0-based) of the picker open for tab `place`, or null.
    QBMenuLockItemImage* openCell(int place, int index) {
        return dynamic_cast<QBMenuLockItemImage*>(
            testing_support::findByTag(runningRoot(), 10000 * (place + 1) + index + 1));
    }
    // Taps the tab and waits for its picker.
    void openTabAt(ToppingDecorateScene* step, int place, int firstTabTag) {
        engine::Node* tab = tabAt(step, place, firstTabTag);
        ASSERT_NE(tab, nullptr) << "decorate: no tab " << place;
        tapNode(tab);
        stepSeconds(0.4);
        ASSERT_NE(testing_support::findNode<QBScrollView>(runningRoot()), nullptr) << "decorate: tab " << place << " opened no picker";
    }
    // Opens the tab, taps cell `index` and waits for the picker to have gone.
    void pickAt(ToppingDecorateScene* step, int place, int index, int firstTabTag) {
        ASSERT_NO_FATAL_FAILURE(openTabAt(step, place, firstTabTag));
        QBMenuLockItemImage* cell = openCell(place, index);
        ASSERT_NE(cell, nullptr) << "decorate: no cell " << index << " in tab " << place;
        tapNode(cell);
        stepSeconds(0.4);
    }
    void pressUndo(ToppingDecorateScene* step) {
        ASSERT_FALSE(step->getUndoMenu()->getChildren().empty());
        tapNode(step->getUndoMenu()->getChildren().front().get());
    }
    // The number of toppings on the holder.
    static int toppingCount(ToppingDecorateScene* step) {
        return static_cast<int>(step->getToppingHolder()->getChildren().size());
    }
};

}  // namespace recipes_test
