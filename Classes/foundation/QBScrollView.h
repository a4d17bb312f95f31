// The pop-up grid picker of the decorate steps: a vertically scrolling grid of cells that
// the scene supplies, under a title bar with a close button, on a dimming pop layer.
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

class QBMenu;
class QBScrollViewDelegate;

namespace QBUI {
class QBPopLayer;
}  // namespace QBUI

// Ahead of the pop layer and the menus at -128.
constexpr int kPickerTouchPriority = -129;

class QBScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // A view of that size; a null container gives one of its own.
    static QBScrollView* createWithSize(const engine::Size& size, engine::Node* container);
    // Opens a picker filled by `delegate` over the running scene (at z 10, its pop layer
    // fading to 150) and returns the pop layer; null without a running scene.
    static QBUI::QBPopLayer* showPopupScrollViewWithDelegate(QBScrollViewDelegate* delegate);
    // Closes the picker on top of the running scene: its cells shrink and, 0.3 s later,
    // the pop layer goes with the picker.
    static void removePopScrollView();

    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container) override;

    // The cell supplier (not owned: the scene, which outlives the picker).
    void setDelegate(QBScrollViewDelegate* delegate) { delegate_ = delegate; }
    QBScrollViewDelegate* getDelegate() const { return delegate_; }

    // Builds the title bar, the close button and the cells from the delegate.
    void reloadData();
    // The close button: a click, the delegate told, then the picker closes.
    void removeScrollView(engine::Ref* sender);
    // Takes the pop layer (the view's parent) out of its parent.
    virtual void removeCallFunc();

    // Targeted at -129, not swallowing.
    void registerWithTouchDispatcher() override;
    // Do nothing while every row fits the view; otherwise the scroll view's handling,
    // and a lifted finger enables the cells again.
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    // A drag of more than 5 points between two reports disables every cell, so that a
    // drag never selects one.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    int getCellCount() const { return cellCount_; }
    const engine::Size& getCellSize() const { return cellSize_; }
    QBMenu* getItemsMenu() const { return itemsMenu_; }
    bool isScrollEnabled() const { return scrollEnabled_; }

private:
    void setCellsEnabled(bool enabled);

    QBScrollViewDelegate* delegate_ = nullptr;
    int cellCount_ = 0;
    engine::Size cellSize_;
    QBMenu* itemsMenu_ = nullptr;  // a child of the content
    float lastOffsetY_ = 0;
    bool scrollEnabled_ = true;
};
