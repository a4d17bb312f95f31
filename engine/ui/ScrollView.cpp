// Scroll view: dragging the container, the limits it returns to, and the clipped drawing.
#include "engine/ui/ScrollView.h"

#include "engine/actions/MoveActions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawContext.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <algorithm>

namespace engine {

namespace {
// Tag of the move that animates the offset on the container.
constexpr int kOffsetAnimationTag = 0x5c011;

float clampTo(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith<ScrollView>(
        [&](ScrollView& v) { return v.initWithViewSize(viewSize, container); });
}

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    return initWithViewSize(Director::getInstance()->getWinSize(), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Node::create();
        if (!container) return false;
        container->setContentSize(Director::getInstance()->getWinSize());
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setContainer(container);
    setViewSize(viewSize);
    return true;
}

// --- geometry ---------------------------------------------------------------------------

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    if (container_) {
        stopOffsetAnimation();
        Layer::removeChild(container_.get(), true);
    }
    container_ = container;
    // The offset is the container's lower-left corner in the view.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Point(0, 0));
    Layer::addChild(container, container->getZOrder(), container->getTag());
    updateInset();
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Layer::getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    // The layer's own initialisation sets a size before any container exists.
    if (!container_) {
        Layer::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
    updateInset();
}

bool ScrollView::scrollsHorizontally() const {
    return direction_ == ScrollViewDirection::Horizontal || direction_ == ScrollViewDirection::Both;
}

bool ScrollView::scrollsVertically() const {
    return direction_ == ScrollViewDirection::Vertical || direction_ == ScrollViewDirection::Both;
}

void ScrollView::updateInset() {
    if (!container_) return;
    const Size& content = container_->getContentSize();
    float low = viewSize_.width - content.width * container_->getScaleX();
    float bottom = viewSize_.height - content.height * container_->getScaleY();
    // Narrow content stays at the left edge, short content at the top edge.
    minOffset_ = Point(std::min(low, 0.0f), bottom);
    maxOffset_ = Point(0.0f, std::max(bottom, 0.0f));
}

Point ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Point();
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kScrollViewAnimationDuration);
        return;
    }
    stopOffsetAnimation();
    container_->setPosition(offset);
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    if (!container_) return;
    stopOffsetAnimation();
    MoveTo* move = MoveTo::create(duration, offset);
    if (!move) return;
    move->setTag(kOffsetAnimationTag);
    container_->runAction(move);
    // Timers run after the actions of a frame, so each report sees that frame's step.
    schedule(scheduleSelector(&ScrollView::animationStep));
}

void ScrollView::animationStep(float) {
    // The last report comes in the frame the move finishes (it is gone by then).
    if (!container_ || !container_->getActionByTag(kOffsetAnimationTag)) {
        unschedule(scheduleSelector(&ScrollView::animationStep));
    }
    notifyScrolled();
}

void ScrollView::stopOffsetAnimation() {
    if (container_) container_->stopActionByTag(kOffsetAnimationTag);
    unschedule(scheduleSelector(&ScrollView::animationStep));
}

void ScrollView::relocateContainer(bool animated) {
    if (!container_) return;
    Point current = getContentOffset();
    Point target = current;
    if (scrollsHorizontally()) target.x = clampTo(current.x, minOffset_.x, maxOffset_.x);
    if (scrollsVertically()) target.y = clampTo(current.y, minOffset_.y, maxOffset_.y);
    if (target != current) setContentOffset(target, animated);
}

void ScrollView::notifyScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// --- touch ------------------------------------------------------------------------------

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, this,
                                                                      getTouchPriority(), false);
}

bool ScrollView::ccTouchBegan(Touch* touch) {
    if (trackedTouch_ || !container_ || !isVisibleWithAncestors()) return false;
    Point local = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
    // The finger catches the content where it is.
    stopOffsetAnimation();
    trackedTouch_ = touch;
    dragging_ = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch) {
    if (touch != trackedTouch_.get() || !container_) return;
    // Both ends in the view's own space, so a drag inside a scaled parent follows the finger.
    Point now = convertToNodeSpace(touch->getLocation());
    Point before = convertToNodeSpace(touch->getPreviousLocation());
    Point delta = now - before;
    if (!scrollsHorizontally()) delta.x = 0;
    if (!scrollsVertically()) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    dragging_ = true;
    // The animation was stopped when the touch began; no need to stop it per move.
    container_->setPosition(getContentOffset() + delta);
    notifyScrolled();
}

void ScrollView::ccTouchEnded(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    trackedTouch_ = nullptr;
    dragging_ = false;
    relocateContainer(true);
}

void ScrollView::ccTouchCancelled(Touch* touch) {
    ccTouchEnded(touch);
}

void ScrollView::onExit() {
    // A touch that was taking place will never end here.
    trackedTouch_ = nullptr;
    dragging_ = false;
    Layer::onExit();
}

// --- children ---------------------------------------------------------------------------

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (container_ && child != container_.get()) {
        container_->addChild(child, zOrder, tag);
    } else {
        Layer::addChild(child, zOrder, tag);
    }
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (container_ && child && child != container_.get() && child->getParent() == container_.get()) {
        container_->removeChild(child, cleanup);
    } else {
        Layer::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildren() {
    if (container_) {
        container_->removeAllChildren();
    } else {
        Layer::removeAllChildren();
    }
}

// --- drawing ----------------------------------------------------------------------------

void ScrollView::visit(DrawContext& ctx) {
    if (!isVisible()) return;
    AffineTransform mine = nodeToParentTransform().concat(ctx.transform());
    ctx.pushClipRect(mine.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(ctx);
    ctx.popClipRect();
}

}  // namespace engine
