/*
 * Watches the running scene's tree through weak references, which keep nothing alive, and notes
 * for each node the scene or hub layer it was found under. A node that lives on while neither it
 * nor that screen is running becomes overdue, and a Failure then names its class.
 */
#include "driver/LeakWatch.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "driver/Words.h"
#include "engine/scene/Director.h"
#include "flow/hub/HubLayer.h"

using namespace eng;

namespace driver {
namespace {

constexpr int kFramesPerLook = 30;
constexpr int kLooksOfGrace = 6;

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : typeid(node).name();
}

}  // namespace

void LeakWatch::afterFrame() {
    if (++frames % kFramesPerLook != 0) return;
    // Freed nodes go before the tree is walked: a new node at a reused address would otherwise
    // pass for a known one.
    std::erase_if(entries, [](const auto& pair) { return !pair.second.node; });
    if (const Node* scene = Director::getInstance()->getRunningScene()) note(scene, scene);

    std::set<std::string> leftOver;
    for (auto& [node, entry] : entries) {
        const bool hasPlace = node->isRunning() || (entry.screen && entry.screen->isRunning());
        entry.looksOverdue = hasPlace ? 0 : entry.looksOverdue + 1;
        // Six looks in a row make about 180 frames; a single look with a place starts the count
        // again.
        if (entry.looksOverdue == kLooksOfGrace) leftOver.insert(classOf(*node));
    }
    if (!leftOver.empty()) throw Failure(fmt::format("not freed with their screen: {}", fmt::join(leftOver, ", ")));
}

void LeakWatch::note(const Node* node, const Node* screen) {
    if (dynamic_cast<const HubLayer*>(node)) screen = node;
    if (!entries.contains(node)) entries[node] = {node, screen};
    for (const Node* child : node->getChildren()) note(child, screen);
}

}  // namespace driver
