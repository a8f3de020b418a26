#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "frame/QvCommon.h"
#include "frame/QvMenuChild.h"

/// Decides which of its registered buttons a touch belongs to. It starts disabled, and then claims no touch.
class QvMenu : public Layer {
public:
    static QvMenu* create() { return make<QvMenu>(); }
    ~QvMenu() override;
    bool init() override;
    void onEnter() override;

    /// Registers the button, wherever it stands in the scene, until it leaves the scene. Give it its z-order first:
    /// higher ones are hit first, and of equal ones the first registered. Does nothing for null. Registering and
    /// removing cost next to nothing however many buttons the menu holds.
    void addChildMenu(QvMenuChild* button);
    void removeChildMenu(QvMenuChild* button);
    /// Visits each button with its tag.
    void getMenu(const std::function<void(QvMenuChild*, int tag)>& visit) const;
    QvMenuChild* getMenuWithIndex(int index) const;
    /// The first enabled button under a scene point, visible or not.
    QvMenuChild* getMenuWithPosition(Vec2 point) const;

    bool getEnable() const { return enabled; }
    /// `changeLook` greys or restores the buttons that are the menu's own children. The menu is disabled while a tap
    /// function runs and enabled after it, whatever that function sets.
    void setEnable(bool enable, bool changeLook = false);
    /// Takes effect when the menu next enters the scene.
    void setSwallowTouch(bool value) { swallow = value; }
    /// Where a touch may begin, in scene coordinates.
    void setTouchRect(Rect rect) { touchRect = rect; }

    /// How long the buttons that come up as a talk is tapped through wait for a tap of their own.
    static constexpr float kTalkTapHoldSeconds = 0.3f;
    /// For that long from this frame on, no menu takes a tap: a choice that comes up under the finger, or a button that
    /// a talk leaves uncovered as it ends, would take the tap meant for the words. A touch that begins on a button in
    /// that time is claimed, so that it reaches nothing else either, and chooses nothing.
    static void holdTaps(float seconds = kTalkTapHoldSeconds);
    static bool isHoldingTaps();

private:
    bool _touchBegan(Vec2 location);
    void _touchMoved(Vec2 location);
    void _touchEnded();
    void _longPress();

    bool enabled = false;
    bool swallow = true;
    bool dragging = false;
    Rect touchRect;
    /// By the z-order that each had when it was registered, highest first.
    using Buttons = std::multimap<int, RefPtr<QvMenuChild>, std::greater<>>;
    Buttons buttons;
    /// Where each registered button lies in `buttons`; a button registered twice lies there twice.
    std::unordered_multimap<QvMenuChild*, Buttons::iterator> places;
    Vec2 touchStart;
    QvMenuChild* held = nullptr;
};
