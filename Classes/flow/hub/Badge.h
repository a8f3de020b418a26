#pragma once

#include "frame/QvBuilders.h"

/// A small bubble on a button, which fades and greys with it.
namespace Badge {

/// Nothing for an empty text or a null button.
void add(Node* button, const std::string& text, At at);
/// Nothing for a count below 1.
void addCount(Node* button, int count, At at);

}  // namespace Badge
