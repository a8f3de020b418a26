/*
 * Routes each finger's touch from the host to listeners on the nodes of the running scene. A new
 * touch gathers the listeners front to back, asks the claiming kind one by one, and tells the
 * multi-touch kind only if nobody swallowed it. Those that took it are stored under the finger's
 * id, and later moves and the end go to them alone, without another search of the scene.
 * Registrations are shared and their node is checked before each call, so handlers may remove
 * listeners or nodes along the way.
 */
#include "engine/scene/Touch.h"

#include <algorithm>
#include <map>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TouchRegistration.h"

namespace eng {

/// Offers each new touch to the running scene's listeners, and sends its moves and its end to those that took it.
class TouchDispatcher {
public:
    enum class Phase { Moved, Ended, Cancelled };

    static TouchDispatcher& get() {
        static auto* instance = new TouchDispatcher;
        return *instance;
    }

    void begin(Vec2 location, int id) {
        // An id that begins again without an end has its old touch cancelled first, so its takers
        // are not left waiting.
        finish(id, Phase::Cancelled);
        if (willBegin) willBegin(location);
        const Director* director = Director::getInstance();
        // A scene that another is to replace is no longer the player's, even before the change has begun.
        if (!director->getRunningScene() || director->isChangingScene()) return;

        Registrations listeners;
        collectInDrawOrder(director->getRunningScene(), listeners);
        // What is drawn last lies on top and is asked first.
        std::ranges::reverse(listeners);

        const Touch touch{id, location, location, location};
        Registrations takers;
        if (!offerOneByOne(touch, listeners, takers)) tellAllAtOnce(touch, listeners, takers);
        active[id] = {touch, std::move(takers)};
    }

    void move(Vec2 location, int id) {
        if (const ActiveTouch* entry = relocate(location, id)) deliver(*entry, Phase::Moved);
    }

    void end(Vec2 location, int id) {
        relocate(location, id);
        finish(id, Phase::Ended);
    }

    void cancelAll() {
        while (!active.empty()) finish(active.begin()->first, Phase::Cancelled);
    }

    std::function<void(Vec2)> willBegin;

private:
    using Registrations = std::vector<std::shared_ptr<TouchRegistration>>;

    struct ActiveTouch {
        Touch touch;
        Registrations takers;
    };

    // Relies on children being sorted by z-order, as the first loop stops at the first child that
    // is not negative. With children at -1, 0 and 2 the order is -1, the node itself, 0, 2.
    static void collectInDrawOrder(const Node* node, Registrations& found) {
        const auto& children = node->getChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectInDrawOrder(*child, found);
        found.insert(found.end(), node->touchListeners.begin(), node->touchListeners.end());
        for (; child != children.end(); ++child) collectInDrawOrder(*child, found);
    }

    /// Gives whether the touch was swallowed.
    static bool offerOneByOne(const Touch& touch, const Registrations& listeners, Registrations& takers) {
        for (const auto& registration : listeners) {
            const auto* listener = std::get_if<TouchListener>(&registration->listener);
            // Holds the node through its own handler, which may remove it. Null means that an
            // earlier handler removed this listener after the list was gathered.
            const RefPtr<Node> node = registration->node;
            if (!listener || !node || !listener->onBegan || !listener->onBegan(touch)) continue;
            takers.push_back(registration);
            // Listeners that claimed without swallowing stay takers: if A claims, B claims and
            // swallows, and C lies below, A and B get the moves and C is not asked.
            if (listener->swallow) return true;
        }
        return false;
    }

    static void tellAllAtOnce(const Touch& touch, const Registrations& listeners, Registrations& takers) {
        for (const auto& registration : listeners) {
            const auto* listener = std::get_if<MultiTouchListener>(&registration->listener);
            const RefPtr<Node> node = registration->node;
            if (!listener || !node) continue;
            // Added even without an onBegan, so that its other handlers still hear the touch.
            takers.push_back(registration);
            if (listener->onBegan) listener->onBegan({touch});
        }
    }

    /// Takes a copy, as a handler may end the touch.
    static void deliver(ActiveTouch entry, Phase phase) {
        for (const auto& registration : entry.takers) {
            const RefPtr<Node> node = registration->node;
            if (!node) continue;
            std::visit(
                [&](const auto& listener) {
                    const auto& handler = phase == Phase::Moved   ? listener.onMoved
                                          : phase == Phase::Ended ? listener.onEnded
                                                                  : listener.onCancelled;
                    // The braces fit both kinds: they form a single Touch for one and a vector
                    // holding one Touch for the other.
                    if (handler) handler({entry.touch});
                },
                registration->listener);
        }
    }

    // The start stays as it was. A move from (10, 10) to (15, 10) leaves (10, 10) as the previous
    // location. Gives null for a finger without an active touch, so its moves are ignored.
    ActiveTouch* relocate(Vec2 location, int id) {
        const auto entry = active.find(id);
        if (entry == active.end()) return nullptr;
        Touch& touch = entry->second.touch;
        touch.previousLocation = std::exchange(touch.location, location);
        return &entry->second;
    }

    void finish(int id, Phase phase) {
        // Taken out of the map before any handler runs, so a handler that ends the same touch
        // finds nothing and it is not ended twice. It also lets cancelAll() reach an empty map
        // when a scene change silences delivery.
        auto entry = active.extract(id);
        // A finger that was down when a change was asked for no longer acts on the scene that is leaving.
        if (entry && !Director::getInstance()->isChangingScene()) deliver(std::move(entry.mapped()), phase);
    }

    std::map<int, ActiveTouch> active;
};

namespace touches {

void begin(Vec2 location, int id) { TouchDispatcher::get().begin(location, id); }

void move(Vec2 location, int id) {
    if (!Director::getInstance()->isChangingScene()) TouchDispatcher::get().move(location, id);
}

void end(Vec2 location, int id) { TouchDispatcher::get().end(location, id); }

void cancelAll() { TouchDispatcher::get().cancelAll(); }

void setWillBeginHook(std::function<void(Vec2)> hook) { TouchDispatcher::get().willBegin = std::move(hook); }

}  // namespace touches
}  // namespace eng
