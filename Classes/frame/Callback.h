#pragma once

#include <functional>
#include <utility>

/// Calls a stored function when it is set. It runs as a copy, so it may replace itself or free its holder.
template <class Signature, class... Args>
void callIfSet(std::function<Signature> function, Args&&... arguments) {
    if (function) function(std::forward<Args>(arguments)...);
}
