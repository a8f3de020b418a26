/*
 * Keeps timers in a list that owns them and in an index by target identity that finds the pending
 * ones. Arming adds to both, and each step walks a copy of the list, counts down and calls what is
 * due. Cancelling or the last firing takes a timer out of the index at once, while the list lets
 * go of it later, so functions may arm and cancel during a step.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/FrameTasks.h"

namespace eng::scheduler {
namespace {

struct Timer {
    Target target;
    std::string key;
    std::function<void()> function;
    double remaining = 0;
    float interval = 0;
    int timesLeft = 0;
    unsigned long armedFrame = 0;
    bool pending = true;
};

using TimerList = std::vector<std::shared_ptr<Timer>>;

struct Timers {
    /// In order of arming. Timers that are no longer pending stay until the end of the next step.
    TimerList all;
    std::unordered_map<const void*, std::vector<Timer*>> pendingByTarget;
};

Timers& timers() {
    static auto* instance = new Timers;
    return *instance;
}

Timer* findPending(Target target, const std::string& key) {
    const auto entry = timers().pendingByTarget.find(target.identity);
    if (entry == timers().pendingByTarget.end()) return nullptr;
    const auto found = std::ranges::find(entry->second, key, &Timer::key);
    return found == entry->second.end() ? nullptr : *found;
}

// The timer must still be pending, as its index entry is used without a check.
void retire(Timer& timer) {
    timer.pending = false;
    const auto entry = timers().pendingByTarget.find(timer.target.identity);
    std::erase(entry->second, &timer);
    if (entry->second.empty()) timers().pendingByTarget.erase(entry);
}

void stepTimer(Timer& timer, float seconds) {
    if (!timer.pending || timer.armedFrame == FrameTasks::get().getFrame()) return;
    if (timer.target.node && !timer.target.node->isRunning()) return;
    timer.remaining -= seconds;
    if (timer.remaining > FrameTasks::kTimeTolerance) return;

    // Carries the overshoot into the next round: 0.25 s left and a step of 0.5 give -0.25, which
    // an interval of 1 turns into 0.75. The floor of 0 keeps one long step from leaving several
    // firings owed.
    timer.remaining = std::max(timer.remaining + timer.interval, 0.0);
    // Retiring comes before the call, so a function that arms its own key again gets a new timer
    // with its new function.
    if (timer.timesLeft != kForever && --timer.timesLeft == 0) retire(timer);
    const RefPtr<Node> keepAlive = timer.target.node;
    if (timer.function) timer.function();
}

}  // namespace

void once(Target target, const std::string& key, float delay, std::function<void()> function) {
    repeat(target, key, 0, std::move(function), 1, delay);
}

void repeat(Target target, const std::string& key, float interval, std::function<void()> function, int times,
            float firstDelay) {
    if (!target.identity || times == 0) return;
    Timer* timer = findPending(target, key);
    if (!timer) {
        timer = timers().all.emplace_back(std::make_shared<Timer>(Timer{target, key, std::move(function)})).get();
        timers().pendingByTarget[target.identity].push_back(timer);
    }
    timer->remaining = firstDelay > 0 ? firstDelay : interval;
    timer->interval = interval;
    timer->timesLeft = std::max(times, kForever);
    timer->armedFrame = FrameTasks::get().getFrame();
}

bool isPending(Target target, const std::string& key) { return findPending(target, key) != nullptr; }

void cancel(Target target, const std::string& key) {
    if (Timer* timer = findPending(target, key)) retire(*timer);
}

void cancelAll(Target target) {
    cancelTimersOf(target.identity);
    if (target.node) target.node->unscheduleUpdate();
}

void cancelTimersOf(const void* identity) {
    const auto entry = timers().pendingByTarget.find(identity);
    if (entry == timers().pendingByTarget.end()) return;
    // Marks the timers directly, as retire() would erase from the list that this loop walks.
    for (Timer* timer : entry->second) timer->pending = false;
    timers().pendingByTarget.erase(entry);
}

void stepTimers(float seconds) {
    // The copy also keeps the retired timers until the list is whole again: what they captured may arm others as it
    // goes.
    const TimerList due = timers().all;
    for (const auto& timer : due) stepTimer(*timer, seconds);
    // A timer armed and cancelled within this step is not in the copy, so its count is 1. It waits
    // for the next step, so that nothing it captured is destroyed while the list is being
    // compacted.
    std::erase_if(timers().all, [&](const auto& timer) { return !timer->pending && timer.use_count() > 1; });
}

void dropTimers() {
    timers().pendingByTarget.clear();
    // The member is emptied first, so a captured object that arms a timer as it is destroyed finds
    // a usable list. Clearing the flags stops timers that a running step still holds.
    const TimerList dropped = std::exchange(timers().all, {});
    for (const auto& timer : dropped) timer->pending = false;
}

}  // namespace eng::scheduler
