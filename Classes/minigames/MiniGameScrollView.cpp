// MiniGameScrollView: opening over the hub, the cell layout and the drag rule.
#include "minigames/MiniGameScrollView.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "foundation/GameGlobals.h"
#include "foundation/GridPickerParts.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameScrollViewDelegate.h"
#include "minigames/MiniGameUtil.h"

#include <algorithm>
#include <vector>

// Opens a grid of game cells over the running scene and decides whether a touch scrolls it or
// presses a cell. `reloadData` asks the delegate for counts, size and cells, lays them out from
// the top row down in one menu, and turns scrolling off when the content fits. The view is also
// its own scroll listener: a drag that has gone far enough disables that menu, and the end or
// cancelling of the touch enables it again. The delegate has to be set after creation, which
// clears it, and before `reloadData`.
engine::Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* cells) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return nullptr;
    WVAD::showAD(false);
    engine::Layer* layer = engine::Layer::create();
    if (!layer) return nullptr;
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    scene->addChild(layer, 1);

    const engine::Size win = director->getWinSize();
    const float width = kMiniGameSizeDevice.width;
    // The height follows the window's proportions: a design width of 640 in a 320 by 480 window
    // gives a view of 640 by 960.
    MiniGameScrollView* view = createWithSize(engine::Size(width, width * win.height / win.width), nullptr);
    // The layer is already in the scene at this point, so the caller still gets it, without a
    // grid.
    if (!view) return layer;
    view->setDelegate(cells);
    view->setAnchorPoint(engine::Point(0, 0));
    view->setPosition(engine::Point(0, 0));
    view->reloadData();
    layer->addChild(view);
    return layer;
}

MiniGameScrollView* MiniGameScrollView::createWithSize(const engine::Size& size, engine::Node* container) {
    return engine::createWith<MiniGameScrollView>(
        [&](MiniGameScrollView& view) { return view.initWithViewSize(size, container); });
}

bool MiniGameScrollView::initWithViewSize(const engine::Size& viewSize, engine::Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    initScrollView();
    return true;
}

void MiniGameScrollView::initScrollView() {
    delegate = nullptr;
    // Two delegates are in play: the member `delegate` supplies the cells, while the base class's
    // one hears about scrolling. The call is qualified because this class's own `setDelegate`
    // hides the base one.
    ScrollView::setDelegate(static_cast<engine::ScrollViewDelegate*>(this));
    cellCount = 0;
    lastOffsetY = 0;
    cellSize = engine::Size(0, 0);
    isScrollEnabled = true;
}

void MiniGameScrollView::reloadData() {
    if (engine::Node* old = getContainer()) old->removeAllChildrenWithCleanup(true);
    // The menu was a child of the old container and has just been removed with it, so the pointer
    // is dropped before any early return.
    cellMenu = nullptr;
    if (!delegate) return;
    cellSize = delegate->sizeOfCellInScrollView(this);
    cellCount = std::max(0, delegate->numberOfCellInScrollView(this));
    // Fewer than one cell a row would divide by zero.
    const int perRow = std::max(1, delegate->numberOfCellInARow(this));
    // Rounds up: 7 cells at 2 a row give 4 rows with 1 cell in the last, and 8 cells give 4 rows
    // with 2. With no cells `rows` is 0 and the loops below do not run, whatever `lastRow` holds.
    const int rows = cellCount / perRow + (cellCount % perRow ? 1 : 0);
    const int lastRow = cellCount - (rows - 1) * perRow;
    // One row more than the cells fill, because they are all shifted up by a fifth of the design
    // height.
    const float contentHeight = static_cast<float>(rows + 1) * cellSize.height;
    const engine::Size design = kMiniGameSizeDevice;

    engine::Layer* container = engine::Layer::create();
    if (!container) return;
    container->setAnchorPoint(engine::Point(0, 0));
    container->setPosition(engine::Point(0, 0));
    container->setContentSize(engine::Size(engine::Director::getInstance()->getWinSize().width, contentHeight));
    setContainer(container);
    if (contentHeight <= getViewSize().height) isScrollEnabled = false;
    setDirection(engine::ScrollViewDirection::Vertical);

    std::vector<engine::MenuItem*> cells;
    for (int r = 0; r < rows; ++r) {
        const int inRow = r == rows - 1 ? lastRow : perRow;
        for (int k = 0; k < inRow; ++k) {
            engine::MenuItem* cell = delegate->itemInScrollViewAtIndex(this, r * perRow + k);
            // A null cell leaves a gap; the cells after it keep their places.
            if (!cell) continue;
            // The anchor is the middle of the cell's top edge. With 4 rows of 200 and a design
            // height of 960, row 0 has its top at 800 + 192 = 992, inside a content height of
            // 1000, and row 3 has its top at 392.
            cell->setAnchorPoint(engine::Point(0.5f, 1.0f));
            cell->setPosition(engine::Point(
                static_cast<float>(k) * cellSize.width + cellSize.width * 0.5f + design.width * 0.02f,
                static_cast<float>(rows - r) * cellSize.height + design.height * 0.2f));
            cells.push_back(cell);
        }
    }
    cellMenu = engine::Menu::create();
    if (cellMenu) {
        for (engine::MenuItem* cell : cells) cellMenu->addChild(cell);
        cellMenu->setAnchorPoint(engine::Point(0, 0));
        cellMenu->setPosition(engine::Point(0, 0));
        container->addChild(cellMenu);
    }
    // Lines up the top of the content with the top of the view: a view of 900 and content of 1000
    // give an offset of -100. Shorter content gets a positive offset and so also starts at the
    // top.
    setContentOffset(engine::Point(0, getViewSize().height - contentHeight), false);
    updateInset();
}

void MiniGameScrollView::registerWithTouchDispatcher() {
    // The final `false` leaves the touch unswallowed, so the cells' menu behind this priority can
    // receive it as well.
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, kMiniGameGridTouchPriority, false);
}

bool MiniGameScrollView::ccTouchBegan(engine::Touch* touch) {
    if (!isScrollEnabled) return false;
    return ScrollView::ccTouchBegan(touch);
}

void MiniGameScrollView::ccTouchMoved(engine::Touch* touch) {
    if (isScrollEnabled) ScrollView::ccTouchMoved(touch);
}

void MiniGameScrollView::ccTouchEnded(engine::Touch* touch) {
    if (!isScrollEnabled) return;
    // The base class handles the touch first, so a scroll reported during that call cannot leave
    // the cells disabled.
    ScrollView::ccTouchEnded(touch);
    setCellsEnabled(true);
}

void MiniGameScrollView::ccTouchCancelled(engine::Touch* touch) {
    if (!isScrollEnabled) return;
    ScrollView::ccTouchCancelled(touch);
    // A cancelled drag lifts the finger too: the cells must not stay dead.
    setCellsEnabled(true);
}

void MiniGameScrollView::scrollViewDidScroll(engine::ScrollView*) {
    // This callback only disables; enabling is left to the end of the touch, so dragging back does
    // not revive the cells midway.
    if (gridpicker::draggedPastCells(*this, lastOffsetY)) setCellsEnabled(false);
}

void MiniGameScrollView::scrollViewDidZoom(engine::ScrollView*) {}

void MiniGameScrollView::setCellsEnabled(bool enabled) { gridpicker::setMenuCellsEnabled(cellMenu, enabled); }
