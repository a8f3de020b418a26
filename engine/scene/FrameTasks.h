#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace eng {

/// Steps the running actions, the per-frame updates and the timers, each in the order of their start.
class FrameTasks {
public:
    /// Slack for sums of frame times, which never add up exactly.
    static constexpr float kTimeTolerance = 1e-4f;

    static FrameTasks& get();

    /// Counts the frames. What starts during a frame is first stepped in the next.
    unsigned long getFrame() const { return frame; }
    void beginFrame() { ++frame; }
    void run(float seconds);
    void clear();

    void addAction(Action* action);
    void addUpdate(Node* node);

private:
    struct Update {
        WeakRef<Node> node;
        unsigned long ticket;
    };

    void stepActions(float seconds);
    void runUpdates(float seconds);

    unsigned long frame = 0;
    unsigned long lastTicket = 0;
    std::vector<RefPtr<Action>> actions;
    std::vector<Update> updates;
};

namespace scheduler {
void stepTimers(float seconds);
void dropTimers();
/// As `cancelAll`, for a target that may be half destroyed.
void cancelTimersOf(const void* identity);
}  // namespace scheduler

}  // namespace eng
