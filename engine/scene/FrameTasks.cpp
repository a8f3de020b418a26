/*
 * Steps the actions and updates of nodes from two flat lists, then hands the time to the timers.
 * Nodes never take entries out themselves: they clear an action's `owner` or their own
 * `updateTicket`, and the sweep at the end of each pass drops what is marked. This keeps the lists
 * in place while the code being stepped starts and stops things.
 */
#include "engine/scene/FrameTasks.h"

#include <algorithm>
#include <utility>

namespace eng {

FrameTasks& FrameTasks::get() {
    static auto* instance = new FrameTasks;
    return *instance;
}

void FrameTasks::run(float seconds) {
    stepActions(seconds);
    runUpdates(seconds);
    scheduler::stepTimers(seconds);
}

void FrameTasks::clear() {
    for (Action* action : std::exchange(actions, {})) {
        action->listed = false;
        if (action->owner) action->owner->stopAction(action);
    }
    for (const Update& update : std::exchange(updates, {})) {
        if (update.node) update.node->unscheduleUpdate();
    }
    scheduler::dropTimers();
}

void FrameTasks::addAction(Action* action) {
    action->startFrame = frame;
    // An action stopped and run again before the sweep is still listed; it keeps its place and
    // just gets the new start frame.
    if (!std::exchange(action->listed, true)) actions.emplace_back(action);
}

void FrameTasks::addUpdate(Node* node) {
    // Unscheduling and scheduling again may turn ticket 5 into 6. The entry with 5 is then stale,
    // so the node is not updated twice a frame.
    node->updateTicket = ++lastTicket;
    updates.push_back({node, lastTicket});
}

void FrameTasks::stepActions(float seconds) {
    // By index: a step may start further actions.
    for (std::size_t index = 0, count = actions.size(); index < count; ++index) {
        Action* action = actions[index];
        if (!action->owner || !action->owner->isRunning() || action->startFrame == frame) continue;
        const RefPtr<Node> node = action->owner;
        const bool ended = action->step(seconds).has_value();
        // An action run again from within its own step bears this frame's number; the end reported
        // belongs to the earlier run and must not stop the new one.
        if (ended && action->startFrame != frame) node->stopAction(action);
    }

    // Released only once the list is whole again, since a captured object's destructor may start an action.
    std::vector<RefPtr<Action>> stopped;
    std::erase_if(actions, [&](const RefPtr<Action>& action) {
        if (action->owner) return false;
        action->listed = false;
        stopped.push_back(action);
        return true;
    });
}

void FrameTasks::runUpdates(float seconds) {
    const auto isStale = [](const Update& update) {
        return !update.node || update.node->updateTicket != update.ticket;
    };
    // The count is fixed first, so updates scheduled during this pass wait for the next frame.
    for (std::size_t index = 0, count = updates.size(); index < count; ++index) {
        if (isStale(updates[index])) continue;
        const RefPtr<Node> node = updates[index].node.get();
        if (node->isRunning()) node->update(seconds);
    }
    std::erase_if(updates, isStale);
}

}  // namespace eng
