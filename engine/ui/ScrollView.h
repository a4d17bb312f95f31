// A layer that shows a window (the view rect) onto a larger container node, which the
// player drags with one finger; the container is drawn clipped to the view rect.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollViewDelegate;

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

// Duration of the animated offset changes (programmatic and the move back after a drag).
constexpr float kScrollViewAnimationDuration = 0.15f;

// The content offset is the container's position in the view (the container is anchored
// at its lower-left corner). The view's content size is the container's; the view's own
// extent is the view size. There is no opacity: fades do nothing to a scroll view.
class ScrollView : public Layer {
public:
    // A null container gives a plain node of the window's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView();
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- geometry ---------------------------------------------------------------------
    const Size& getViewSize() const { return viewSize_; }
    void setViewSize(const Size& size);
    Node* getContainer() const { return container_.get(); }
    // Replaces (and cleans up) the previous container; null is ignored.
    void setContainer(Node* container);
    const Size& getContentSize() const override;
    void setContentSize(const Size& size) override;

    ScrollViewDirection getDirection() const { return direction_; }
    void setDirection(ScrollViewDirection direction) { direction_ = direction; }

    // Never clamped. Animated offsets take kScrollViewAnimationDuration.
    Point getContentOffset() const;
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);

    // Recomputes the limits from the view size and the scaled content size: along y
    // from viewH - contentH * scaleY to 0 when the content is taller than the view; a
    // shorter content has the single limit that aligns its top with the view's top. Along
    // x from viewW - contentW * scaleX to 0, or 0 alone when the content is narrower.
    void updateInset();
    const Point& minContainerOffset() const { return minOffset_; }
    const Point& maxContainerOffset() const { return maxOffset_; }

    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    // True from the first movement of the tracked finger until it lifts.
    bool isDragging() const { return dragging_; }

    // --- touch --------------------------------------------------------------------------
    // A targeted handler at the layer's touch priority that does not swallow; subclasses
    // override it to register elsewhere and call the handlers below from theirs.
    void registerWithTouchDispatcher() override;
    // Claims one touch at a time, inside the view rect, while the view and its ancestors
    // are visible.
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

    // --- children -----------------------------------------------------------------------
    // Children given to the view go into the container, so they scroll.
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;

    void onExit() override;
    // The children drawn clipped to the view rect.
    void visit(DrawContext& ctx) override;

protected:
    // Moves the container back inside the limits along the scroll directions.
    void relocateContainer(bool animated);
    void notifyScrolled();

private:
    void stopOffsetAnimation();
    void animationStep(float dt);
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;

    RefPtr<Node> container_;
    Size viewSize_;
    Point minOffset_;
    Point maxOffset_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    RefPtr<Touch> trackedTouch_;
    bool dragging_ = false;
};

}  // namespace engine
