#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

/// One finger, in scene coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// Is asked about each touch as it begins, and hears the rest of those that it claims. Any handler may be empty.
struct TouchListener {
    bool swallow = false;  ///< A claimed touch goes no further.
    std::function<bool(const Touch&)> onBegan{};
    std::function<void(const Touch&)> onMoved{};
    std::function<void(const Touch&)> onEnded{};
    std::function<void(const Touch&)> onCancelled{};
};

/// Hears all touches at once, except the swallowed ones.
struct MultiTouchListener {
    using Handler = std::function<void(const std::vector<Touch>&)>;

    Handler onBegan{};
    Handler onMoved{};
    Handler onEnded{};
    Handler onCancelled{};
};

/// The way in for the host's touches, in design coordinates.
namespace touches {

void begin(Vec2 location, int id = 0);
void move(Vec2 location, int id = 0);
void end(Vec2 location, int id = 0);
void cancelAll();
/// Runs before any listener is asked about a new touch; text entry gives up its focus here.
void setWillBeginHook(std::function<void(Vec2)> hook);

}  // namespace touches
}  // namespace eng
