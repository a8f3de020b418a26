#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

namespace eng {

class Renderer;
struct TouchRegistration;

/// What a node is drawn with: its place in the scene, and its colour and opacity after cascading.
struct DrawState {
    Transform transform;
    Color4 tint;
};

/// A member of the scene graph. The origin is bottom left; a plain node has no size and the anchor (0, 0).
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;
    virtual bool init() { return true; }

    // The tree.

    /// Gives the child back; does nothing for null. Without z or tag the child keeps its own. A child of a running
    /// node enters the stage inside this call.
    template <class T>
    T* addChild(T* child) {
        if (child) attach(child, child->getZOrder(), child->getTag());
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        if (child) attach(child, z, child->getTag());
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, int childTag) {
        if (child) attach(child, z, childTag);
        return child;
    }
    /// Removal ends the timers and actions of the node and its descendants. It lives to the end of the frame.
    void removeChild(Node* child);
    void removeChildByTag(int childTag);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent; }
    /// In draw order. Copy the list to add or remove children while walking it.
    const std::vector<RefPtr<Node>>& getChildren() const;
    /// The first child with the tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int childTag) const {
        return dynamic_cast<T*>(findChild(childTag));
    }
    std::vector<Node*> getChildrenByTag(int childTag) const;
    int getTag() const { return tag; }
    void setTag(int newTag);
    int getZOrder() const { return zOrder; }
    /// A change puts the node after its siblings of that z.
    void setZOrder(int z);
    /// Above 0, the node's own picture is drawn after the rest of the scene, in order of this value.
    void setGlobalZOrder(int z) { globalZOrder = z; }

    // The stage.

    /// True from the start of `onEnter` to the base `onExit`.
    bool isRunning() const { return running; }
    /// The base version enters the children that the node already has.
    virtual void onEnter();
    /// The scene's cross-fade has ended, or there was none. Follows `onEnter` at once in a scene that is already shown.
    virtual void onTransitionEnd() {}
    virtual void onExit();
    /// Once a frame, between `scheduleUpdate` and `unscheduleUpdate` or removal.
    virtual void update(float /*seconds*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    // Geometry.

    /// Every way to move a node ends here. An override needs `using Node::setPosition`.
    virtual void setPosition(float x, float y);
    void setPosition(Vec2 point) { setPosition(point.x, point.y); }
    void setPositionX(float x) { setPosition(x, position.y); }
    void setPositionY(float y) { setPosition(position.x, y); }
    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    /// Places the node at (parent width * f + x, y above the parent's middle, top or bottom). Needs a parent.
    void placeCenter(float x = 0, float y = 0, float f = 0.5f);
    void placeTop(float x, float y, float f = 0.5f);
    void placeBottom(float x, float y, float f = 0.5f);

    void setAnchorPoint(Vec2 point);
    Vec2 getAnchorPoint() const { return anchor; }
    /// When set, the position is that of the bottom left corner; scale and rotation still keep to the anchor.
    void setIgnoreAnchor(bool ignore);
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    /// Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation; }

    const Transform& getLocalTransform() const;
    Transform getWorldTransform() const;
    /// In the parent's coordinates.
    Rect getBoundingBox() const;
    Vec2 toWorld(Vec2 nodePoint) const { return getWorldTransform().apply(nodePoint); }
    Vec2 toNode(Vec2 worldPoint) const { return getWorldTransform().inverse().apply(worldPoint); }
    /// Whether the point lies within the content size, while the node and all its ancestors are visible.
    bool isShownAt(Vec2 worldPoint) const;

    // Looks.

    void setVisible(bool show) { visible = show; }
    bool isVisible() const { return visible; }
    /// Held within 0 to 255.
    void setOpacity(int value);
    int getOpacity() const { return color.a; }
    virtual void setColor(Color3 value) { color = Color4(value, color.a); }
    Color3 getColor() const { return color.rgb(); }
    /// Whether the children fade, or are tinted, with this node. Both start off.
    void setCascadeOpacity(bool cascade) { cascadesOpacity = cascade; }
    void setCascadeColor(bool cascade) { cascadesColor = cascade; }
    /// The opacity after cascading.
    int getDisplayedOpacity() const;

    // Actions. They start with the next frame and wait while the node is off stage.

    Action* runAction(Action* action);
    /// Does nothing for null or an action that has ended; hold the action in a `RefPtr` or `WeakRef`.
    void stopAction(Action* action);
    /// Stops the first action with the tag.
    void stopActionByTag(int actionTag);
    /// Timers go on.
    void stopAllActions();
    Action* getActionByTag(int actionTag) const;
    int getRunningActionCount() const { return static_cast<int>(actions.size()); }

    // Touch. Listeners are asked in reverse draw order, visible or not, and are dropped when the node leaves the stage.

    void addTouchListener(TouchListener listener);
    void addMultiTouchListener(MultiTouchListener listener);
    /// Adds a listener that claims and swallows every touch.
    void swallowTouches();
    void removeTouchListeners();

    // Drawing.

    /// Draws the node and its descendants. `inherited` is the parent's transform with the tint that it hands down.
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    /// The node's own picture.
    virtual void draw(Renderer&, const DrawState&) {}
    /// The children behind, the node, the children in front. Nodes that clip or distort wrap this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

private:
    friend class Director;
    friend class FrameTasks;
    friend class TouchDispatcher;

    void attach(Node* child, int z, int childTag);
    Node* findChild(int childTag) const;
    void forgetTag(Node* child);
    static bool drawsBefore(const Node* left, const Node* right);
    void enter();
    void endTransition();
    void exit();
    void cancelTasks();
    void drawSelf(Renderer& renderer, const DrawState& state);

    // What each frame's walk reads comes first, to share cache lines.
    bool visible = true;
    mutable bool transformStale = false;
    mutable bool childrenUnsorted = false;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    bool running = false;
    bool transitionEnded = false;
    bool ignoresAnchor = false;
    Color4 color;
    int zOrder = 0;
    int globalZOrder = 0;
    mutable Transform localTransform;
    Size contentSize;
    mutable std::vector<RefPtr<Node>> children;
    /// The children of each tag, so that a lookup neither walks all children nor puts them in draw order.
    std::unordered_map<int, std::vector<Node*>> childrenOfTag;

    Node* parent = nullptr;
    int tag = kNoTag;
    bool exiting = false;
    unsigned long arrival = 0;
    unsigned long updateTicket = 0;
    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    std::vector<RefPtr<Action>> actions;
    std::vector<std::shared_ptr<TouchRegistration>> touchListeners;
};

}  // namespace eng
