// CH_MaterialScrollView: the shelves and cells built from the delegate, the drop-in, the
// queued auto-scroll, the tutorial's single enabled cell and the drag rule.
#include "hall/CH_MaterialScrollView.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/GridPickerParts.h"
#include "foundation/QBMenu.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CH_MaterialScrollViewDelegate.h"

#include <algorithm>

namespace {
// Shorter than kDropInSeconds, so the shelves stand still for the last 0.2 s while the cells are
// still coming down onto them.
constexpr float kShelfDropSeconds = 0.3f;
// reloadData builds the cells at a tenth of their size, and startDropIn grows them to 1.0. A
// rebuild without the drop-in would leave them tiny and above their shelves.
constexpr float kCellStartScale = 0.1f;
constexpr float kAutoScrollRetrySeconds = 0.1f;
constexpr engine::Color3B kGrey{50, 50, 50};

// Rounds a / b up: 25 cells at 4 to a row give (25 + 3) / 4 = 7 rows. A divisor of zero or less
// gives 0 instead of a division by zero.
int roundUpDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

// --- opening ----------------------------------------------------------------------------

engine::Layer* CH_MaterialScrollView::showPopupScrollViewWithDelegate(
    CH_MaterialScrollViewDelegate* delegate) {
    WVAD::showAD(false);
    engine::Layer* host = engine::Layer::create();
    if (!host) return nullptr;
    QBUtilities::scaleLayerToLeftbottom(host, kSizeDevice);

    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    const float d = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The window's height in the layout's units: with W 640, a 320 x 480 window gives 960. The
    // picker's top edge then lies 94 * d below that height, whatever the window's proportions.
    const float D = W * win.height / win.width;
    const float bottom = 0.3f * H - 20 * d;
    CH_MaterialScrollView* picker =
        createWithSize(engine::Size(W, D - bottom - 94 * d), nullptr);
    if (!picker) return nullptr;
    // Has to come between creation, which clears scrollDelegate, and reloadData, which builds
    // nothing while it is null.
    picker->scrollDelegate = delegate;
    picker->setAnchorPoint(engine::Point(0, 0));
    picker->setPosition(engine::Point(0, bottom));
    picker->reloadData();
    host->addChild(picker, 0, kPickerTag);
    picker->startDropIn();
    return host;
}

// Takes off the height that reloadData added to each shelf and cell, so that they land on their
// rows. The targets are reckoned from the present positions: a second call without a rebuild would
// carry everything a further dropDistance down.
void CH_MaterialScrollView::startDropIn() {
    const engine::Point drop(0, -dropDistance());
    if (shelfSprites) {
        for (const auto& object : shelfSprites->items()) {
            auto* shelf = static_cast<engine::Node*>(object.get());
            shelf->runAction(engine::MoveTo::create(kShelfDropSeconds, shelf->getPosition() + drop));
        }
    }
    for (engine::MenuItem* cell : cells()) {
        // Runs beside the move below, not before it: a cell has its full size after 0.3 s and
        // lands after 0.5 s.
        cell->runAction(engine::ScaleTo::create(kShelfDropSeconds, 1.0f));
        cell->runAction(engine::Sequence::create(
            engine::MoveTo::create(kDropInSeconds, cell->getPosition() + drop),
            engine::CallFunc::create(
                this, engine::callfuncSelector(&CH_MaterialScrollView::scrollEndCallback))));
    }
    // While this is set, auto-scroll requests wait and touches are refused. scrollEndCallback,
    // called at the end of the cells' sequences, undoes both flags.
    droppingIn = true;
    moveEnabled = false;
}

// Runs at the end of each cell's own sequence, so 25 cells make 25 calls. The first one already
// opens the picker to touches and to the waiting auto-scroll; the delegate has to bear the
// repeats.
void CH_MaterialScrollView::scrollEndCallback() {
    droppingIn = false;
    moveEnabled = true;
    if (scrollDelegate) scrollDelegate->scrollViewOnEnterActionEnd();
}

CH_MaterialScrollView* CH_MaterialScrollView::createWithSize(const engine::Size& viewSize,
                                                             engine::Node* container) {
    return engine::createWith<CH_MaterialScrollView>(
        [&](CH_MaterialScrollView& view) { return view.initWithViewSize(viewSize, container); });
}

CH_MaterialScrollView::~CH_MaterialScrollView() = default;

bool CH_MaterialScrollView::initWithViewSize(const engine::Size& viewSize, engine::Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    initScrollView();
    return true;
}

// Sets the state of an empty picker and makes the view its own scroll delegate, which is how
// scrollViewDidScroll gets its reports. The cast picks the ScrollViewDelegate base out of the two
// this class has.
void CH_MaterialScrollView::initScrollView() {
    scrollDelegate = nullptr;
    cellCount = 0;
    cellSize = engine::Size();
    itemMenu = nullptr;
    lastOffsetY = 0;
    scrollable = true;
    dropFactor = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    moveEnabled = true;
    droppingIn = false;
    autoScrollTarget = 0;
    tutorialIndex = -1;
    ScrollView::setDelegate(static_cast<engine::ScrollViewDelegate*>(this));
}

// --- building ---------------------------------------------------------------------------

void CH_MaterialScrollView::reloadData() {
    ScrollView::setDelegate(static_cast<engine::ScrollViewDelegate*>(this));
    cellCount = 0;
    cellSize = engine::Size();
    // The menu hangs in the container that goes here, and itemMenu does not own it, so the pointer
    // is cleared straight after.
    removeAllChildren();
    itemMenu = nullptr;
    if (!scrollDelegate) return;

    cellSize = scrollDelegate->sizeOfCellInScrollView(this);
    if (QBUtilities::shouldShowHighRetinaImages()) {
        // The delegate gives sizes for a window 320 wide. At a width of 640, k is 2 and a cell of
        // 80 x 90 becomes 160 x 180.
        const float k = engine::Director::getInstance()->getWinSize().width / 320.0f;
        cellSize = engine::Size(cellSize.width * k, cellSize.height * k);
    }
    cellCount = std::max(0, scrollDelegate->numberOfCellInScrollView(this));
    // Fewer than one cell to a row would divide by zero.
    const int perRow = std::max(1, scrollDelegate->numberOfCellInARow(this));
    const int rows = roundUpDiv(cellCount, perRow);
    // 25 cells at 4 to a row leave 1 for the last row; 24 leave no remainder, which means a full
    // row of 4, not an empty one.
    const int lastRow = cellCount % perRow == 0 ? perRow : cellCount % perRow;
    const float w = cellSize.width;
    const float h = cellSize.height;
    // One row height more than there are rows. With 7 rows of 90 the content is 720 high and the
    // row lines lie at 630 down to 90, which leaves room above the top line for the cells that
    // stand on it.
    const float contentHeight = static_cast<float>(rows + 1) * h;

    engine::Layer* content = engine::Layer::create();
    if (!content) return;
    content->setAnchorPoint(engine::Point(0, 0));
    content->setPosition(engine::Point(0, 0));
    content->setContentSize(engine::Size(getContentSize().width, contentHeight));
    setContainer(content);
    // Content that fits the view, or just fills it, needs no scrolling; the touch handlers then
    // ignore every touch.
    if (contentHeight <= getViewSize().height) scrollable = false;

    setDirection(engine::ScrollViewDirection::Vertical);
    shelfSprites = engine::Array::create();

    const float W = kSizeDevice.width;
    const float fit = QBUtilities::calculateFitScaleTimes(kSizeDevice);
    // Everything below is placed this much too high; startDropIn brings it down by the same
    // amount.
    const float lift = dropDistance();
    engine::Array* items = engine::Array::create();
    for (int i = 0; i < rows; ++i) {
        const float yRow = static_cast<float>(rows - i) * h;
        // Stays 0 when the shelf picture cannot be loaded; the cells then stand on the bare row
        // line.
        float shelfHalf = 0;
        if (engine::Sprite* shelf = engine::Sprite::create(QBUtilities::getCakeHallPath("ui_gwbgb.png"))) {
            const engine::Size ss = shelf->getContentSize();
            shelfHalf = ss.height / 2;
            shelf->setPosition(engine::Point(W / 2, yRow - shelfHalf + lift));
            // Stretches the shelf across to W / fit: with W 640 and fit 0.8, a picture 400 wide
            // gets the factor 2 and covers 800.
            if (ss.width > 0 && fit > 0) shelf->setScaleX((W / ss.width) / fit);
            content->addChild(shelf);
            shelfSprites->addObject(shelf);
        }
        const int inRow = i == rows - 1 ? lastRow : perRow;
        for (int j = 0; j < inRow; ++j) {
            engine::MenuItem* item = scrollDelegate->itemInScrollViewAtIndex(this, i * perRow + j);
            // A null cell leaves its place on the shelf empty, and the menu holds fewer items than
            // cellCount. Positions in cells() match the delegate's indexes as long as the nulls
            // come last.
            if (!item) continue;
            // Anchored near its foot, the cell stands on the shelf and grows upwards from it.
            item->setAnchorPoint(engine::Point(0.5f, 0.1f));
            item->setPosition(engine::Point((static_cast<float>(j) + 0.5f) * w, yRow - shelfHalf + lift));
            item->setScale(kCellStartScale);
            items->addObject(item);
        }
    }
    itemMenu = gridpicker::addCellsMenu(content, items);
    // Brings the content's top edge to the view's top edge: a view of 500 over content of 720
    // gives an offset of -220.
    setContentOffset(engine::Point(0, getViewSize().height - contentHeight), false);
    updateInset();
}

std::vector<engine::MenuItem*> CH_MaterialScrollView::cells() const { return gridpicker::menuCells(itemMenu); }

// --- cells ------------------------------------------------------------------------------

void CH_MaterialScrollView::setAllMenuEnable(bool enabled) {
    for (engine::MenuItem* cell : cells()) cell->setEnabled(enabled);
}

// An n of -1 matches no cell, so (false, -1) disables and greys them all. The index is kept
// because ccTouchEnded has to restore the same single cell after a drag.
void CH_MaterialScrollView::setAllMenuEnableWithoutIndex(bool flag, int n) {
    tutorialIndex = n;
    const std::vector<engine::MenuItem*> list = cells();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const bool enabled = i == n ? !flag : flag;
        list[i]->setEnabled(enabled);
        if (auto* tinted = dynamic_cast<engine::RGBAProtocol*>(list[i]))
            tinted->setColor(enabled ? engine::kWhite : kGrey);
    }
}

// --- auto-scroll ------------------------------------------------------------------------

void CH_MaterialScrollView::scrollViewAutoScrollByIntemIndex(int index) {
    // Kept counting from 1, so that rounding up gives the row: at 4 to a row, index 3 becomes 4
    // and row 1, index 4 becomes 5 and row 2. A later request overwrites a waiting one.
    autoScrollTarget = index + 1;
    if (droppingIn) {
        scheduleOnce(engine::scheduleSelector(&CH_MaterialScrollView::scrollScheduleCallback),
                     kAutoScrollRetrySeconds);
        return;
    }
    autoScrollNow();
}

// Asks again every 0.1 s until the drop-in is over, then scrolls to the latest target.
void CH_MaterialScrollView::scrollScheduleCallback(float) {
    if (droppingIn) {
        scheduleOnce(engine::scheduleSelector(&CH_MaterialScrollView::scrollScheduleCallback),
                     kAutoScrollRetrySeconds);
        return;
    }
    autoScrollNow();
}

void CH_MaterialScrollView::autoScrollNow() {
    if (!scrollDelegate) return;
    const int perRow = scrollDelegate->numberOfCellInARow(this);
    const int rows = roundUpDiv(cellCount, perRow);
    const int row = roundUpDiv(autoScrollTarget, perRow);
    const float viewH = getViewSize().height;
    const float h = cellSize.height;
    // The general formula would ask for rows + 2 heights here, one more than the content has, so
    // the first row gets the same offset as a fresh reloadData.
    if (row == 1) {
        setContentOffset(engine::Point(0, viewH - static_cast<float>(rows + 1) * h), true);
        return;
    }
    // Each further row lifts the content by one row height. With 7 rows of 90 in a view of 500,
    // row 2 gives 500 - 720 = -220, still the top, and row 3 gives 500 - 630 = -130.
    setContentOffset(engine::Point(0, viewH - static_cast<float>(rows + 3 - row) * h), true);
    updateInset();
}

// --- closing ----------------------------------------------------------------------------

void CH_MaterialScrollView::removePopScrollView() {
    WVAD::showAD(true);
    // When the topmost pop-up is not a picker of this class, nothing is closed.
    auto* picker = dynamic_cast<CH_MaterialScrollView*>(gridpicker::topmostPopupContent());
    if (!picker) return;
    gridpicker::closeGridPicker(picker, picker->cells(),
                                engine::callfuncSelector(&CH_MaterialScrollView::removeCallFunc));
}

// Removes the host made by showPopupScrollViewWithDelegate, and the picker goes with it; removing
// just the picker would leave the empty layer in the scene.
void CH_MaterialScrollView::removeCallFunc() {
    if (engine::Node* host = getParent()) host->removeFromParentAndCleanup(true);
}

// --- touch ------------------------------------------------------------------------------

void CH_MaterialScrollView::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, this,
                                                                              kTouchPriority, false);
}

bool CH_MaterialScrollView::ccTouchBegan(engine::Touch* touch) {
    if (!scrollable || !moveEnabled) return false;
    return ScrollView::ccTouchBegan(touch);
}

void CH_MaterialScrollView::ccTouchMoved(engine::Touch* touch) {
    if (scrollable && moveEnabled) ScrollView::ccTouchMoved(touch);
}

// moveEnabled is not asked here: a drag that began before moving was switched off still has to end
// and give the cells back.
void CH_MaterialScrollView::ccTouchEnded(engine::Touch* touch) {
    if (!scrollable) return;
    ScrollView::ccTouchEnded(touch);
    if (itemMenu) itemMenu->setEnabled(true);
    // Until the tutorial's flag is stored, a finished drag may give back no more than the
    // tutorial's cell; enabling all of them would let the player tap past it.
    if (!engine::SettingsStore::instance().getBoolForKey(gamekeys::kTipLevel1, false))
        setAllMenuEnableWithoutIndex(false, tutorialIndex);
    else
        setAllMenuEnable(true);
}

void CH_MaterialScrollView::ccTouchCancelled(engine::Touch* touch) {
    if (scrollable && moveEnabled) ScrollView::ccTouchCancelled(touch);
}

// Switches the menu and its cells off during a drag, so that lifting the finger does not count as
// a tap on a cell. ccTouchEnded switches them on again.
void CH_MaterialScrollView::scrollViewDidScroll(engine::ScrollView*) {
    if (gridpicker::draggedPastCells(*this, lastOffsetY)) {
        if (itemMenu) itemMenu->setEnabled(false);
        setAllMenuEnable(false);
    }
}

void CH_MaterialScrollView::scrollViewDidZoom(engine::ScrollView*) {}
