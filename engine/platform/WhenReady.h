#pragma once

#include <chrono>
#include <functional>
#include <future>

#include "engine/core/MainLoop.h"

namespace eng {

template <class Result>
bool isReady(const std::shared_future<Result>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Runs `then` on the main loop, in the first later frame by which another thread has supplied the result.
///
/// The frame thread asks, rather than the worker posting: results that are ready together are then handled in order of
/// asking, however the threads were scheduled, and whatever `then` holds never leaves the frame thread.
template <class Result>
void whenReady(std::shared_future<Result> result, std::function<void()> then) {
    mainloop::post([result = std::move(result), then = std::move(then)]() mutable {
        if (isReady(result)) {
            then();
        } else {
            whenReady(std::move(result), std::move(then));
        }
    });
}

}  // namespace eng
