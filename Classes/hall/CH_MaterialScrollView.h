// The material shop's shelf picker: a vertical scroll view of tappable cells standing on
// shelves, four to a shelf, that drop in from above when the shop opens. It knows nothing of
// materials: its delegate supplies the cells. It can scroll a cell's row into view and, for
// the first-cake tutorial, leave one cell enabled and grey out the rest.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <vector>

namespace engine {
class Layer;
class MenuItem;
}  // namespace engine

class CH_MaterialScrollViewDelegate;
class QBMenu;

class CH_MaterialScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // The shop's picker and the shop layer share this priority; the one registered last is
    // asked first.
    static constexpr int kTouchPriority = -127;
    // The picker's tag in its host layer.
    static constexpr int kPickerTag = 100;
    // Seconds of the cells' drop-in (the shelves take 0.3 s).
    static constexpr float kDropInSeconds = 0.5f;

    // The host layer (fit-scaled, anchored bottom-left) with the picker inside at tag 100;
    // the cells have started their drop-in. Null when the layer or picker cannot be made.
    static engine::Layer* showPopupScrollViewWithDelegate(CH_MaterialScrollViewDelegate* delegate);
    // A picker of that view size; a null container gives one of the engine's own.
    static CH_MaterialScrollView* createWithSize(const engine::Size& viewSize,
                                                 engine::Node* container);
    // The closing animation of the picker on top of the running scene; unused by the game.
    static void removePopScrollView();

    ~CH_MaterialScrollView() override;
    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container) override;
    void initScrollView();

    // Container, shelves and cells rebuilt from the delegate, the top row in view.
    void reloadData();
    void setMoveEnable(bool enabled) { moveEnabled = enabled; }
    // Every cell enabled or disabled; colours stay.
    void setAllMenuEnable(bool enabled);
    // Cell n enabled = !flag, every other cell = flag; disabled cells grey, enabled white.
    void setAllMenuEnableWithoutIndex(bool flag, int n);
    // Scrolls the row of cell `index` to the second row from the top (the first row to the
    // top); asked during the drop-in, it waits for the drop-in's end at a 0.1 s grain.
    void scrollViewAutoScrollByIntemIndex(int index);
    // Takes the host layer out of its parent.
    virtual void removeCallFunc();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    // A drag that moved more than 5 points since the previous report disables every cell.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // What the shop and the tests read.
    CH_MaterialScrollViewDelegate* getScrollDelegate() const { return scrollDelegate; }
    int getCellCount() const { return cellCount; }
    const engine::Size& getCellSize() const { return cellSize; }
    QBMenu* getItemMenu() const { return itemMenu; }
    bool isScrollable() const { return scrollable; }
    bool isMoveEnabled() const { return moveEnabled; }
    bool isDroppingIn() const { return droppingIn; }
    int getAutoScrollTarget() const { return autoScrollTarget; }
    int getTutorialIndex() const { return tutorialIndex; }
    engine::Array* getShelfSprites() const { return shelfSprites.get(); }
    std::vector<engine::MenuItem*> cells() const;

private:
    void startDropIn();
    void scrollEndCallback();
    void scrollScheduleCallback(float dt);
    void autoScrollNow();
    float dropDistance() const { return 960 * dropFactor; }

    CH_MaterialScrollViewDelegate* scrollDelegate = nullptr;  // not owned: the shop
    int cellCount = 0;
    engine::Size cellSize;
    QBMenu* itemMenu = nullptr;  // a child of the container
    float lastOffsetY = 0;
    bool scrollable = true;
    float dropFactor = 0.5f;
    bool moveEnabled = true;
    engine::RefPtr<engine::Array> shelfSprites;
    bool droppingIn = false;
    int autoScrollTarget = 0;
    int tutorialIndex = -1;
};
