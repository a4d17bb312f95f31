// The node tree: every visible object is a node with a transform, children ordered by
// z then arrival, lifecycle callbacks, and access to its actions and timers.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"

#include <climits>
#include <vector>

namespace engine {

class Action;
class DrawContext;
class Touch;

constexpr int kNodeTagInvalid = -1;
constexpr unsigned int kRepeatForever = UINT_MAX - 1;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- children ---------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // The first child (in child order) with the tag, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    virtual void removeFromParent();  // with cleanup
    void removeFromParentAndCleanup(bool cleanup);
    // Does nothing when the node is not a child.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // A new z counts as a new arrival among equal z.
    void reorderChild(Node* child, int zOrder);

    int getZOrder() const { return zOrder_; }
    void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) { userObject_ = object; }

    // --- transform properties --------------------------------------------------------
    const Point& getPosition() const { return position_; }
    virtual void setPosition(const Point& p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }

    const Point& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Point& anchor);
    Point getAnchorPointInPoints() const;
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);

    float getScale() const { return scaleX_; }  // the X scale when they differ
    virtual void setScale(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    // Degrees, clockwise positive, any magnitude.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // True when this node and every ancestor are visible.
    bool isVisibleWithAncestors() const;

    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    void ignoreAnchorPointForPosition(bool ignore);

    // p' = P + I + R(theta) S (p - A), with I = A when the anchor is ignored for position.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    // Through every ancestor, the scene included.
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The transformed (0, 0, w, h) as an axis-aligned box in the parent's space.
    Rect boundingBox() const;

    // --- lifecycle --------------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops all actions and timers, recursively.
    virtual void cleanup();

    // --- drawing ----------------------------------------------------------------------
    // Children with z < 0, then the node itself, then the others.
    virtual void visit(DrawContext& ctx);
    virtual void draw(DrawContext& ctx);

    // --- actions ----------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // --- timers -----------------------------------------------------------------------
    void schedule(SelSchedule selector);  // every frame
    void schedule(SelSchedule selector, float interval);
    void schedule(SelSchedule selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SelSchedule selector, float delay);
    void unschedule(SelSchedule selector);
    void unscheduleAllSelectors();
    bool isScheduled(SelSchedule selector) const;
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pauses and resumes this node's actions and timers together.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    unsigned long getOrderOfArrival() const { return orderOfArrival_; }

protected:
    // Keeps children sorted by (z, arrival).
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    bool running_ = false;

private:
    std::vector<RefPtr<Node>> children_;
    Node* parent_ = nullptr;
    int zOrder_ = 0;
    int tag_ = kNodeTagInvalid;
    unsigned long orderOfArrival_ = 0;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;
};

}  // namespace engine
