#pragma once

#include <variant>

#include "engine/scene/Node.h"

namespace eng {

/// A listener on a node. The dispatcher shares it while a touch lasts, so its functions outlive their removal.
struct TouchRegistration {
    Node* node;  ///< Null once the listener is removed.
    std::variant<TouchListener, MultiTouchListener> listener;
};

}  // namespace eng
