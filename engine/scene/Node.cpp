/*
 * Keeps the scene tree and carries stage events, transforms, colour and drawing down it. A parent
 * owns its children, while a child points back with a plain pointer that is cleared on removal.
 * `enter`, `endTransition` and `exit` walk the tree around hooks that may themselves change it, so
 * they go over copies and check the state again after each hook. Draw order and the local
 * transform are worked out lazily: changes set a flag, and the next reader does the work. Actions
 * and updates are registered with `FrameTasks`, which steps them while the node is running.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/FrameTasks.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchRegistration.h"

namespace eng {
namespace {

// Shared by all nodes and only ever counted up, so that siblings of equal z have a definite order.
unsigned long lastArrival = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    scheduler::cancelTimersOf(this);
    stopAllActions();
    removeTouchListeners();
    // A child held elsewhere outlives this node and must not keep a dangling parent.
    for (Node* child : children) child->parent = nullptr;
}

void Node::attach(Node* child, int z, int childTag) {
    if (child->parent || child == this) {
        logging::warning("a node that has a parent was added again");
        return;
    }
    child->parent = this;
    child->zOrder = z;
    child->tag = childTag;
    child->arrival = ++lastArrival;
    // A child whose z is no lower than the last one's is already in place, since its arrival is
    // the highest. Adding z 5 after 0 keeps the order; adding 2 after that calls for a sort.
    if (!children.empty() && children.back()->zOrder > z) childrenUnsorted = true;
    children.emplace_back(child);
    childrenOfTag[childTag].push_back(child);

    if (!running) return;
    // The child's `onEnter` may remove it again.
    const RefPtr<Node> held = child;
    child->enter();
    if (transitionEnded) child->endTransition();
}

void Node::removeChild(Node* child) {
    if (!child || child->parent != this) return;
    // The child's own code is often still running, and its `onExit` may remove this node.
    pool::add(child);
    const RefPtr<Node> self = this;
    child->exit();
    child->cancelTasks();
    // If `onExit` removed the child itself, that inner call has already done the rest; going on
    // would erase it twice.
    if (child->parent != this) return;
    child->parent = nullptr;
    forgetTag(child);
    children.erase(std::find(children.rbegin(), children.rend(), child).base() - 1);
}

void Node::forgetTag(Node* child) {
    const auto ofTag = childrenOfTag.find(child->tag);
    if (ofTag == childrenOfTag.end()) return;
    std::vector<Node*>& same = ofTag->second;
    // From the back, where the children that leave first mostly are.
    if (const auto found = std::find(same.rbegin(), same.rend(), child); found != same.rend()) {
        same.erase(found.base() - 1);
    }
    // `findChild` dereferences the smallest entry of a list it finds, so an empty list must not
    // stay in the map.
    if (same.empty()) childrenOfTag.erase(ofTag);
}

void Node::setTag(int newTag) {
    if (newTag == tag) return;
    if (parent) parent->forgetTag(this);
    tag = newTag;
    if (parent) parent->childrenOfTag[newTag].push_back(this);
}

void Node::removeChildByTag(int childTag) { removeChild(findChild(childTag)); }

void Node::removeAllChildren() {
    // A copy, since each removal changes the list and may run code that changes it further.
    const std::vector<RefPtr<Node>> leaving = getChildren();
    // From the back, where removal is cheap.
    std::for_each(leaving.rbegin(), leaving.rend(), [this](Node* child) { removeChild(child); });
}

void Node::removeFromParent() {
    if (parent) parent->removeChild(this);
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    if (childrenUnsorted) {
        childrenUnsorted = false;
        std::ranges::sort(children, drawsBefore);
    }
    return children;
}

bool Node::drawsBefore(const Node* left, const Node* right) {
    return std::tie(left->zOrder, left->arrival) < std::tie(right->zOrder, right->arrival);
}

Node* Node::findChild(int childTag) const {
    const auto ofTag = childrenOfTag.find(childTag);
    if (ofTag == childrenOfTag.end()) return nullptr;
    // The list of a tag is in no set order, so the child drawn first is searched for. This leaves
    // the sorting of all children to `getChildren`.
    return *std::ranges::min_element(ofTag->second, drawsBefore);
}

std::vector<Node*> Node::getChildrenByTag(int childTag) const {
    const auto ofTag = childrenOfTag.find(childTag);
    if (ofTag == childrenOfTag.end()) return {};
    std::vector<Node*> found = ofTag->second;
    std::ranges::sort(found, drawsBefore);
    return found;
}

void Node::setZOrder(int z) {
    if (z == zOrder) return;
    zOrder = z;
    // The fresh number moves the node behind its equals: of siblings with arrivals 1, 2 and 3 at z
    // 0, the first one sent to z 1 and back to 0 is drawn last.
    arrival = ++lastArrival;
    if (parent) parent->childrenUnsorted = true;
}

void Node::enter() {
    if (running) return;
    running = true;
    onEnter();
    // Reaches the children even when an override leaves out the base call. After an override that
    // did call it, those already running return at once. If the hook took the node off stage,
    // nothing more is entered.
    if (running) Node::onEnter();
}

void Node::onEnter() {
    for (Node* child : std::vector(children)) {
        // An earlier sibling's `onEnter` may have removed this child or taken the whole node off
        // stage.
        if (running && child->parent == this) child->enter();
    }
}

void Node::endTransition() {
    if (!running || transitionEnded) return;
    transitionEnded = true;
    // Children are told before their parent, so `onTransitionEnd` finds the subtree ready.
    for (Node* child : std::vector(children)) child->endTransition();
    if (running) onTransitionEnd();
}

void Node::exit() {
    // `running` stays true until the base `onExit`, so `exiting` is what stops a hook that removes
    // its own node from starting the exit anew.
    if (!running || exiting) return;
    exiting = true;
    onExit();
    if (running) Node::onExit();
    exiting = false;
}

void Node::onExit() {
    running = false;
    transitionEnded = false;
    removeTouchListeners();
    for (Node* child : std::vector(children)) child->exit();
}

void Node::cancelTasks() {
    stopAllActions();
    scheduler::cancelAll(this);
    for (Node* child : children) child->cancelTasks();
}

void Node::scheduleUpdate() {
    // Ticket 0 means not scheduled; `addUpdate` gives out a higher one, so a second call adds no
    // second entry.
    if (updateTicket == 0) FrameTasks::get().addUpdate(this);
}

void Node::unscheduleUpdate() { updateTicket = 0; }

void Node::setPosition(float x, float y) {
    position = {x, y};
    transformStale = true;
}

void Node::placeCenter(float x, float y, float f) {
    // In a parent of 200 x 100, (10, 5) with f 0.5 gives x = 200 * 0.5 + 10 = 110 and y = 50 + 5 =
    // 55. Without a parent the node stays where it is.
    if (parent) placeBottom(x, parent->contentSize.height * 0.5f + y, f);
}

void Node::placeTop(float x, float y, float f) {
    if (parent) placeBottom(x, parent->contentSize.height + y, f);
}

void Node::placeBottom(float x, float y, float f) {
    if (parent) setPosition(parent->contentSize.width * f + x, y);
}

void Node::setAnchorPoint(Vec2 point) {
    anchor = point;
    transformStale = true;
}

void Node::setIgnoreAnchor(bool ignore) {
    ignoresAnchor = ignore;
    transformStale = true;
}

void Node::setContentSize(Size size) {
    contentSize = size;
    transformStale = true;
}

void Node::setScale(float x, float y) {
    scale = {x, y};
    transformStale = true;
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    transformStale = true;
}

const Transform& Node::getLocalTransform() const {
    if (transformStale) {
        transformStale = false;
        const Vec2 pivot(anchor.x * contentSize.width, anchor.y * contentSize.height);
        const Vec2 place = ignoresAnchor ? position + pivot : position;
        // The right-hand factor applies first: it brings the pivot to the origin, so that scale
        // and rotation turn about it. With size 100 x 50, anchor (0.5, 0.5), position (10, 20) and
        // the anchor ignored, the pivot is (50, 25) and the place (60, 45), which leaves the
        // unscaled corner at (10, 20).
        localTransform = Transform::compose(place, rotation, scale) * Transform{1, 0, 0, 1, -pivot.x, -pivot.y};
    }
    return localTransform;
}

Transform Node::getWorldTransform() const {
    // Only the local part is cached; each call walks up to the root.
    return parent ? parent->getWorldTransform() * getLocalTransform() : getLocalTransform();
}

Rect Node::getBoundingBox() const { return getLocalTransform().apply(Rect({}, contentSize)); }

bool Node::isShownAt(Vec2 worldPoint) const {
    for (const Node* node = this; node; node = node->parent) {
        if (!node->visible) return false;
    }
    return Rect({}, contentSize).contains(toNode(worldPoint));
}

void Node::setOpacity(int value) { color = Color4(color.rgb(), std::clamp(value, 0, 255)); }

int Node::getDisplayedOpacity() const {
    // The parent's flag decides, not the node's own. Whole-number division rounds down: 128 under
    // 128 gives 16384 / 255 = 64.
    return parent && parent->cascadesOpacity ? color.a * parent->getDisplayedOpacity() / 255 : color.a;
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    const RefPtr<Action> held = action;
    // One object serves one run, so it leaves its former node first. `held` keeps it alive when
    // that node drops its reference.
    if (action->owner) action->owner->stopAction(action);
    action->owner = this;
    actions.push_back(held);
    FrameTasks::get().addAction(action);
    action->start(this, action);
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::find(actions.begin(), actions.end(), action);
    if (found == actions.end()) return;
    // The cleared owner is the mark by which `FrameTasks` drops the action from its own list.
    action->owner = nullptr;
    actions.erase(found);
}

void Node::stopActionByTag(int actionTag) { stopAction(getActionByTag(actionTag)); }

void Node::stopAllActions() {
    for (Action* action : std::exchange(actions, {})) action->owner = nullptr;
}

Action* Node::getActionByTag(int actionTag) const {
    const auto found = std::ranges::find_if(actions, [&](const Action* action) { return action->tag == actionTag; });
    return found == actions.end() ? nullptr : found->get();
}

void Node::addTouchListener(TouchListener listener) {
    touchListeners.push_back(std::make_shared<TouchRegistration>(TouchRegistration{this, std::move(listener)}));
}

void Node::addMultiTouchListener(MultiTouchListener listener) {
    touchListeners.push_back(std::make_shared<TouchRegistration>(TouchRegistration{this, std::move(listener)}));
}

void Node::swallowTouches() {
    addTouchListener({.swallow = true, .onBegan = [](const Touch&) { return true; }});
}

void Node::removeTouchListeners() {
    // Registrations are shared, so whoever still holds one sees by the null node that it is void.
    for (const auto& registration : std::exchange(touchListeners, {})) registration->node = nullptr;
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible) return;
    const bool untinted = inherited.tint == Color4();
    drawTree(renderer, {inherited.transform * getLocalTransform(), untinted ? color : color * inherited.tint});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    if (children.empty()) {
        drawSelf(renderer, state);
        return;
    }
    // The transform is always handed down; colour and opacity become white and 255 unless they
    // cascade.
    const DrawState handedDown{state.transform,
                               {cascadesColor ? state.tint.rgb() : kWhite, cascadesOpacity ? state.tint.a : 255}};
    // This refers to the live list, so drawing code must not add or remove children.
    const auto& sorted = getChildren();
    std::size_t next = 0;
    // With children at z -1, 0 and 3, the first is drawn before the node's own picture and the
    // other two after it.
    for (; next < sorted.size() && sorted[next]->zOrder < 0; ++next) sorted[next]->visit(renderer, handedDown);
    drawSelf(renderer, state);
    for (; next < sorted.size(); ++next) sorted[next]->visit(renderer, handedDown);
}

void Node::drawSelf(Renderer& renderer, const DrawState& state) {
    if (globalZOrder > 0) {
        // Only this node's picture is put off, not its children's. The state is copied for the
        // later call, but the node is held by a plain pointer and must still exist then.
        renderer.drawLater(globalZOrder, [this, &renderer, state] { draw(renderer, state); });
    } else {
        draw(renderer, state);
    }
}

}  // namespace eng
