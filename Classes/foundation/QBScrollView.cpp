// QBScrollView: opening over the running scene, the grid built from the delegate, the
// drag rule that keeps cells from being selected, and the closing animation.
#include "foundation/QBScrollView.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GridPickerParts.h"
#include "foundation/QBMenu.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBScrollViewDelegate.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "foundation/GameNames.h"

#include <vector>

namespace {
// The grid is laid out at this fixed width; only the height follows the window's proportions.
constexpr float kDesignWidth = 320.0f;
constexpr float kAnimation = 0.3f;
constexpr float kCellStartScale = 0.1f;
constexpr uint8_t kDimmedOpacity = 150;
constexpr int kPickerZ = 10;

}  // namespace

QBScrollView* QBScrollView::createWithSize(const engine::Size& size, engine::Node* container) {
    return engine::createWith<QBScrollView>(
        [&](QBScrollView& view) { return view.initWithViewSize(size, container); });
}

bool QBScrollView::initWithViewSize(const engine::Size& viewSize, engine::Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    // The qualified name is needed because this class's own setDelegate, which takes the cell
    // supplier, hides the base one. Registering itself here is what brings the scroll reports to
    // scrollViewDidScroll.
    ScrollView::setDelegate(static_cast<engine::ScrollViewDelegate*>(this));
    return true;
}

// --- opening and closing ----------------------------------------------------------------

QBUI::QBPopLayer* QBScrollView::showPopupScrollViewWithDelegate(QBScrollViewDelegate* delegate) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return nullptr;
    // Placed after the scene check, so a call without a running scene leaves the ad as it was;
    // removePopScrollView makes the matching call with true.
    WVAD::showAD(false);

    QBUI::QBPopLayer* pop = QBUI::QBPopLayer::create();
    if (!pop) return nullptr;
    // The picker is closed by its close button, so the pop layer must not remove itself on a
    // touch.
    pop->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToLeftbottom(pop, kSizeDevice);
    scene->addChild(pop, kPickerZ);
    pop->setColor(engine::kBlack);
    // The FadeTo below runs from the current opacity, so the dimming has to start at 0 to fade in.
    pop->setOpacity(0);

    const engine::Size win = director->getWinSize();
    // The height keeps the window's aspect ratio: a 640 x 960 window gives a view of 320 x 480.
    QBScrollView* view =
        createWithSize(engine::Size(kDesignWidth, kDesignWidth * win.height / win.width), nullptr);
    if (!view) return pop;
    view->setDelegate(delegate);
    view->setAnchorPoint(engine::Point(0, 0));
    view->setPosition(engine::Point(0, 0));
    // Has to follow setDelegate, since without a delegate reloadData returns before building
    // anything.
    view->reloadData();

    pop->addChild(view);
    pop->runAction(engine::FadeTo::create(kAnimation, kDimmedOpacity));
    // reloadData left the cells at a scale of 0.1; they grow to full size in the same 0.3 s in
    // which the dimming fades in.
    for (engine::MenuItem* cell : gridpicker::menuCells(view->itemsMenu_)) {
        cell->runAction(engine::ScaleTo::create(kAnimation, 1.0f));
    }
    return pop;
}

void QBScrollView::removePopScrollView() {
    WVAD::showAD(true);
    // The method is static, so it looks the picker up. When the topmost pop-up holds something
    // other than a QBScrollView, the cast gives null and nothing is closed.
    auto* view = dynamic_cast<QBScrollView*>(gridpicker::topmostPopupContent());
    if (!view) return;
    // The view has no opacity, so the fade only waits: the dimming stays at 150 until
    // the pop layer leaves with the picker.
    gridpicker::closeGridPicker(view, gridpicker::menuCells(view->itemsMenu_),
                                engine::callfuncSelector(&QBScrollView::removeCallFunc));
}

void QBScrollView::removeScrollView(engine::Ref* sender) {
    // One close per picker: a second press during the closing animation does nothing.
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) {
        if (auto* menu = dynamic_cast<engine::Menu*>(item->getParent())) menu->setEnabled(false);
        item->setEnabled(false);
    }
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    // The delegate hears of the press while the picker is still in place, before the closing
    // animation starts.
    if (delegate_) delegate_->clickCloseButtonScrollView();
    removePopScrollView();
}

void QBScrollView::removeCallFunc() {
    // The view leaves together with its parent and may be destroyed by this call, so no member may
    // be touched after it.
    if (engine::Node* pop = getParent()) pop->removeFromParentAndCleanup(true);
}

// --- building ---------------------------------------------------------------------------

void QBScrollView::reloadData() {
    // The old cell menu hangs below the removed content, so itemsMenu_ is cleared straight after;
    // otherwise the early returns below could leave it pointing at a destroyed menu.
    removeAllChildren();
    itemsMenu_ = nullptr;
    if (!delegate_) return;
    cellSize_ = delegate_->sizeOfCellInScrollView(this);
    cellCount_ = std::max(0, delegate_->numberOfCellInScrollView(this));
    // Fewer than one column would divide by zero.
    const int columns = std::max(1, delegate_->numberOfCellInARow(this));
    const float w = cellSize_.width;
    const float h = cellSize_.height;

    // Division rounded up: 10 cells in 3 columns give 3 + 1 = 4 rows, and lastRow becomes 10 - 3 *
    // 3 = 1. With 9 cells there are 3 rows and lastRow is 3. With no cells rows is 0, and lastRow
    // goes unused because the loop below does not run.
    const int rows = cellCount_ / columns + (cellCount_ % columns ? 1 : 0);
    const int lastRow = cellCount_ - (rows - 1) * columns;
    // The additional row is the space of the title bar: 4 rows of height 100 make a content of
    // 500.
    const float contentHeight = static_cast<float>(rows + 1) * h;

    engine::Layer* content = engine::Layer::create();
    if (!content) return;
    content->setAnchorPoint(engine::Point(0, 0));
    content->setPosition(engine::Point(0, 0));
    content->setContentSize(engine::Size(getContentSize().width, contentHeight));
    setContainer(content);
    // The title row counts too. When everything fits, the touch handlers return early and the grid
    // stays still.
    scrollEnabled_ = contentHeight > getViewSize().height;

    // Title bar across the top row.
    if (engine::Sprite* bar = engine::Sprite::create(QBUtilities::getUICommonPath("ui_slt.png"))) {
        const engine::Size size = bar->getContentSize();
        bar->setPosition(engine::Point(kDesignWidth / 2, contentHeight - size.height / 2));
        // Stretches or shrinks the bar to the design width, so a picture 640 wide gets 0.5; the
        // test keeps a zero width out of the division.
        if (size.width > 0) bar->setScale(kDesignWidth / size.width);
        content->addChild(bar);
        if (engine::Sprite* title =
                engine::Sprite::create(QBUtilities::getUICommonPath("ui_choose.png"))) {
            title->setPosition(bar->getPosition());
            content->addChild(title);
        }
        const char* cancel = QBUtilities::getUICommonPath("ui_cancel.png");
        if (engine::MenuItemImage* close = engine::MenuItemImage::create(
                cancel, cancel, this, engine::menuSelector(&QBScrollView::removeScrollView))) {
            engine::Array* one = engine::Array::create();
            one->addObject(close);
            if (QBMenu* menu = QBMenu::createWithArray(one)) {
                // The menu sits one button width in from the right edge: a button 40 wide puts it
                // at x = 280, level with the bar.
                menu->setPosition(
                    engine::Point(kDesignWidth - close->getContentSize().width, bar->getPositionY()));
                menu->alignItemsHorizontallyWithPadding(kDesignWidth / 4);
                content->addChild(menu);
            }
        }
    }

    setDirection(engine::ScrollViewDirection::Vertical);

    engine::Array* cells = engine::Array::create();
    for (int r = 0; r < rows; ++r) {
        // Only the last row can be short; the rows before it are full.
        const int inRow = r == rows - 1 ? lastRow : columns;
        for (int i = 0; i < inRow; ++i) {
            // Indices run row by row: with 3 columns, row 2 and column 1 ask for cell 7.
            QBMenuLockItemImage* cell = delegate_->itemInScrollViewAtIndex(this, r * columns + i);
            // Positions come from the row and column, so a missing cell leaves a gap and the
            // others keep their places.
            if (!cell) continue;
            // The position below is the middle of the cell's top edge, so the cell grows downwards
            // from there when it is scaled up.
            cell->setAnchorPoint(engine::Point(0.5f, 1.0f));
            // y counts upwards from the bottom of the content. With 4 rows of height 100, row 0
            // has its top at 400, right under the title row, and row 3 has its top at 100 and ends
            // at 0.
            cell->setPosition(engine::Point(static_cast<float>(i) * w + w / 2,
                                            static_cast<float>(rows - r) * h));
            cell->setScale(kCellStartScale);
            cells->addObject(cell);
        }
    }
    itemsMenu_ = gridpicker::addCellsMenu(content, cells);

    // The first row at the top of the view.
    setContentOffset(engine::Point(0, getViewSize().height - contentHeight), false);
    updateInset();
}

// --- touch ------------------------------------------------------------------------------

void QBScrollView::registerWithTouchDispatcher() {
    // The view must see a touch before the cells do, to be able to disable them during a drag, and
    // must not swallow it, or a tap would not reach the cell.
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, kPickerTouchPriority, false);
}

bool QBScrollView::ccTouchBegan(engine::Touch* touch) {
    if (!scrollEnabled_) return false;
    return ScrollView::ccTouchBegan(touch);
}

void QBScrollView::ccTouchMoved(engine::Touch* touch) {
    if (!scrollEnabled_) return;
    ScrollView::ccTouchMoved(touch);
}

void QBScrollView::ccTouchEnded(engine::Touch* touch) {
    if (!scrollEnabled_) return;
    ScrollView::ccTouchEnded(touch);
    // Undoes what scrollViewDidScroll switched off, so that the next tap can select a cell.
    setCellsEnabled(true);
}

void QBScrollView::ccTouchCancelled(engine::Touch* touch) {
    if (!scrollEnabled_) return;
    ScrollView::ccTouchCancelled(touch);
}

void QBScrollView::scrollViewDidScroll(engine::ScrollView*) {
    // This only ever disables. A drag that slows down keeps the cells off until ccTouchEnded, so
    // lifting the finger gently does not count as a tap.
    if (gridpicker::draggedPastCells(*this, lastOffsetY_)) setCellsEnabled(false);
}

void QBScrollView::scrollViewDidZoom(engine::ScrollView*) {}

void QBScrollView::setCellsEnabled(bool enabled) { gridpicker::setMenuCellsEnabled(itemsMenu_, enabled); }
