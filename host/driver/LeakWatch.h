#pragma once

#include <unordered_map>

#include "engine/scene/Node.h"

namespace driver {

/// Finds the nodes that outlive their scene, hub screen or dialog, as those in a reference cycle do. LeakSanitizer
/// cannot: it does not run beside Java, and a game ends by being killed.
class LeakWatch {
public:
    /// Throws `Failure`, naming the classes of what has been left over for some seconds.
    void afterFrame();

private:
    struct Entry {
        eng::WeakRef<const eng::Node> node;
        eng::WeakRef<const eng::Node> screen;
        int looksOverdue = 0;
    };

    void note(const eng::Node* node, const eng::Node* screen);

    std::unordered_map<const eng::Node*, Entry> entries;
    long frames = 0;
};

}  // namespace driver
