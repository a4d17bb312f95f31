// The hub's grid of game cells: a vertical scroll view filled by its delegate, laid out two
// to a row. While every row fits the view it takes no touches and the cells are plain
// buttons; otherwise a drag disables the cells until the finger lifts.
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {
class Layer;
class Menu;
}  // namespace engine

class MiniGameScrollViewDelegate;

// Ahead of the cells' menu at -128.
constexpr int kMiniGameGridTouchPriority = -129;

class MiniGameScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // A plain layer (anchored to the window's bottom left) over the running scene at z 1,
    // holding a grid of the window's shape filled by `delegate`; null without a scene.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate);
    // A view of that size; a null container gives one of its own.
    static MiniGameScrollView* createWithSize(const engine::Size& size, engine::Node* container);

    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container) override;
    // No delegate, its own scroll listener, no cells, scrolling on.
    void initScrollView();

    // Not owned: the hub page, which outlives its grid.
    void setDelegate(MiniGameScrollViewDelegate* cells) { delegate = cells; }
    MiniGameScrollViewDelegate* getDelegate() const { return delegate; }

    // Builds the cells from the delegate and shows the top row at the top of the view.
    void reloadData();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    int getCellCount() const { return cellCount; }
    const engine::Size& getCellSize() const { return cellSize; }
    engine::Menu* getCellMenu() const { return cellMenu; }
    bool getIsScrollEnabled() const { return isScrollEnabled; }

private:
    void setCellsEnabled(bool enabled);

    MiniGameScrollViewDelegate* delegate = nullptr;
    int cellCount = 0;
    engine::Size cellSize;
    engine::Menu* cellMenu = nullptr;  // a child of the container
    float lastOffsetY = 0;
    bool isScrollEnabled = true;
};
