#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class QvMenu;
namespace eng {
class Node;
}

namespace soak {

/// What stands in the running scene, as far as a random player cares. Valid until the next touch or frame.
struct Stage {
    /// An enabled button or an edit box in plain sight. Something may still cover it.
    struct Control {
        eng::Node* node;
        const QvMenu* menu;  ///< Null for an edit box.
        eng::Vec2 middle;
        std::string name;  ///< Its screen, picture and caption. The rows of a list share one.
    };

    static Stage look();

    std::set<std::string> screens;  ///< The classes of the game's layers.
    std::vector<Control> controls;
    std::set<const eng::Node*> alerts;
};

}  // namespace soak
