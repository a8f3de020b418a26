#pragma once

#include <functional>
#include <string>

namespace eng {

class Node;

/// Timers, keyed by target and text, in steps of one frame.
///
/// A timer starts counting with the next frame. It is no longer pending while it fires for the last time. Arming a
/// pending key takes the new times and keeps the first function. A node's timers wait while it is off stage and end
/// when it is removed, so they may capture the node as a plain pointer.
namespace scheduler {

inline constexpr int kForever = -1;

/// A node, or any other object, which then cancels its timers before it goes.
struct Target {
    Target(Node* node) : identity(node), node(node) {}
    Target(const void* object) : identity(object) {}

    const void* identity;
    Node* node = nullptr;
};

void once(Target target, const std::string& key, float delay, std::function<void()> function);
/// Fires `times` times in all, `interval` apart, and at most once a frame. The first comes after `firstDelay`, or
/// after one interval when that is 0.
void repeat(Target target, const std::string& key, float interval, std::function<void()> function, int times = kForever,
            float firstDelay = 0);
bool isPending(Target target, const std::string& key);
void cancel(Target target, const std::string& key);
/// For a node this ends its per-frame update too.
void cancelAll(Target target);

}  // namespace scheduler
}  // namespace eng
