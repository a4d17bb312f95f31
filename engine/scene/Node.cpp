/*
 * Builds and runs the node tree. A parent holds its children through RefPtr and keeps them sorted
 * for drawing, while a child points back with a raw parent_ that is cleared when it is detached or
 * the parent dies. Transforms are composed on demand by walking parent_, lifecycle calls travel
 * down the children, and visit draws in list order. The running_ flag ties a node to the
 * director's scheduler and action manager: what is started before onEnter is registered paused,
 * onEnter resumes it and onExit pauses it again.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Arrival counter shared by every node: a later add (or re-z) sorts after earlier ones.
unsigned long gNextArrival = 1;

Scheduler& scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node* Node::create() {
    return createObject<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Timers and actions of a node that dies without cleanup must not outlive it.
    if (Director* d = Director::peekInstance()) {
        d->getScheduler().unscheduleAllForTarget(this);
        d->getScheduler().unscheduleUpdateForTarget(this);
        d->getActionManager().removeAllActionsFromTarget(this);
    }
    // A child held elsewhere survives its parent, and its raw parent_ would then dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

// --- children ---------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The default z is 0: a moved node takes its z from the new add, not its old parent.
    addChild(child, 0, child ? child->tag_ : kNodeTagInvalid);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNodeTagInvalid);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is, so moving a node means removing it
    // from the old parent first.
    if (!child || child->parent_ || child == this) return;
    child->tag_ = tag;
    insertChild(child, zOrder);
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = gNextArrival++;
    // upper_bound finds the slot after the last equal z, so arrival needs no comparison of its
    // own: z 0 put into 0, 0, 5 goes to index 2. This relies on the list being sorted already, so
    // the z of a listed child must change only through reorderChild.
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const RefPtr<Node>& n) { return z < n->zOrder_; });
    children_.insert(pos, RefPtr<Node>(child));
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(child, i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read afresh on each pass, since the exit callbacks in detachChild may remove
    // further children.
    while (!children_.empty()) {
        detachChild(children_.back().get(), children_.size() - 1, cleanup);
    }
}

// The child leaves in a fixed order: exit callbacks, optional cleanup, then the link to the
// parent, so its callbacks still see the parent. Without cleanup, the timers and actions of a
// running child stay registered, paused by onExit, and carry on when another running parent takes
// it in.
void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    RefPtr<Node> keep(child);  // the child's callbacks run before it is released
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have changed the child list; find the child again.
    if (index >= children_.size() || children_[index].get() != child) {
        auto it = std::find_if(children_.begin(), children_.end(),
                               [child](const RefPtr<Node>& n) { return n.get() == child; });
        // A callback has already removed the child, and that nested call finished the detaching.
        if (it == children_.end()) return;
        index = static_cast<std::size_t>(it - children_.begin());
    }
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const RefPtr<Node>& n) { return n.get() == child; });
    if (it == children_.end()) return;
    // The list may hold the last reference, which erase drops.
    RefPtr<Node> keep(child);
    children_.erase(it);
    insertChild(child, zOrder);
}

// A parent has to re-sort its list, so it does the writing. A node without one just stores the
// value, which the next addChild overwrites.
void Node::setZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        zOrder_ = z;
    }
}

// --- transform --------------------------------------------------------------------------

void Node::setPosition(const Point& p) { position_ = p; }
void Node::setAnchorPoint(const Point& anchor) { anchorPoint_ = anchor; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
// Writes both fields directly, so an override of setScaleX or setScaleY does not see this call.
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

Point Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return Point(anchorPoint_.x * size.width, anchorPoint_.y * size.height);
}

bool Node::isVisibleWithAncestors() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// Rotation and scale pivot on the anchor in either case; the flag only changes which point lands
// on position_. Unscaled and unrotated at (10, 20) with the anchor at (100, 50), the node's origin
// falls on (-90, -30), or on (10, 20) when the anchor is ignored.
AffineTransform Node::nodeToParentTransform() const {
    Point anchor = getAnchorPointInPoints();
    Point offset = position_;
    if (ignoreAnchorPointForPosition_) offset += anchor;
    return AffineTransform::placement(anchor, rotation_, scaleX_, scaleY_, offset);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // The node's own transform comes first and the outermost ancestor's last, the same order
        // visit uses.
        t = t.concat(p->nodeToParentTransform());
    }
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor instead of the node's origin: with the anchor at (100, 50), node-space
// (130, 60) becomes (30, 10).
Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    const Size& size = getContentSize();
    return nodeToParentTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

// --- lifecycle --------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child that a callback adds here is entered by addChild
    // itself. An override must call this method, or the node does not count as running and its
    // timers stay paused.
    running_ = true;
    // Callbacks may change children_, so the loop walks a copy that also keeps each child alive.
    // The parent_ test skips those removed meanwhile.
    for (const auto& child : std::vector<RefPtr<Node>>(children_)) {
        if (child->parent_ == this) child->onEnter();
    }
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    for (const auto& child : std::vector<RefPtr<Node>>(children_)) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (const auto& child : std::vector<RefPtr<Node>>(children_)) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Paused and marked as stopped before the children exit, so what their callbacks start on this
    // node is registered paused.
    pauseSchedulerAndActions();
    running_ = false;
    for (const auto& child : std::vector<RefPtr<Node>>(children_)) {
        if (child->parent_ == this) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    unscheduleUpdate();
    for (const auto& child : std::vector<RefPtr<Node>>(children_)) {
        child->cleanup();
    }
}

// --- drawing ----------------------------------------------------------------------------

void Node::visit(DrawContext& ctx) {
    if (!visible_) return;
    AffineTransform parentTransform = ctx.transform();
    AffineTransform mine = nodeToParentTransform().concat(parentTransform);
    // Both loops share i. As the list is sorted by z, the first stops at the first child with z of
    // 0 or more and the second goes on from there: with z -2, 0, 3 the order is -2, this node, 0,
    // 3.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        ctx.setTransform(mine);
        children_[i]->visit(ctx);
    }
    ctx.setTransform(mine);
    draw(ctx);
    for (; i < children_.size(); ++i) {
        ctx.setTransform(mine);
        children_[i]->visit(ctx);
    }
    ctx.setTransform(parentTransform);
}

void Node::draw(DrawContext&) {}

// --- actions ----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }
unsigned int Node::numberOfRunningActions() const {
    return actionManager().numberOfRunningActionsInTarget(this);
}

// --- timers -----------------------------------------------------------------------------

void Node::schedule(SelSchedule selector) { schedule(selector, 0.0f); }

void Node::schedule(SelSchedule selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.0f);
}

// The other schedule forms and scheduleOnce end here, so the paused start for a node that is not
// running is decided in one place.
void Node::schedule(SelSchedule selector, float interval, unsigned int repeat, float delay) {
    scheduler().scheduleSelector(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SelSchedule selector, float delay) {
    // Repeat 0 makes the first firing also the last.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SelSchedule selector) { scheduler().unscheduleSelector(selector, this); }
// Leaves the per-frame update in place, which is why cleanup also calls unscheduleUpdate.
void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(SelSchedule selector) const { return scheduler().isScheduled(selector, this); }
void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }
void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdateForTarget(this, priority, !running_);
}
void Node::unscheduleUpdate() { scheduler().unscheduleUpdateForTarget(this); }
void Node::update(float) {}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

// Pausing does not nest in the scheduler: one resume undoes any number of pauses, so onEnter also
// wakes the timers of a node that was paused by hand.
void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

}  // namespace engine
