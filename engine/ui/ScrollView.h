#pragma once

#include <memory>

#include "engine/scene/Layer.h"

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// Whenever the content has moved.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// A clipped window on a container node that a finger drags, with inertia and bounce. The node's own content size is
/// the size of the window. It does not swallow touches. Content left beyond its ends springs back.
class ScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }
    explicit ScrollView(Size viewSize);
    ~ScrollView() override;

    /// The parent of what scrolls.
    Node* getContainer() const { return container; }
    void setDirection(Direction value) { direction = value; }
    /// The size of the container.
    void setScrollSize(Size size);
    Size getScrollSize() const { return container->getContentSize(); }
    /// Where the container's bottom left corner lies in the window: y is (window - container height) at the top.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const { return container->getPosition(); }
    void setBounce(bool value) { bounce = value; }
    /// Starts on. Switching it off ends a drag.
    void setTouchEnabled(bool enabled);
    /// Not owned.
    void setDelegate(ScrollViewDelegate* value) { delegate = value; }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    struct Motion;

    bool scrollsAcross() const { return direction == Direction::Horizontal || direction == Direction::Both; }
    bool scrollsUp() const { return direction == Direction::Vertical || direction == Direction::Both; }
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    Vec2 withinLimits(Vec2 offset) const;
    void moveContent(Vec2 offset);

    RefPtr<Node> container;
    Direction direction = Direction::Both;
    bool bounce = true;
    ScrollViewDelegate* delegate = nullptr;
    std::unique_ptr<Motion> motion;
};

}  // namespace eng
