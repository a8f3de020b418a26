#include "net/Outcome.h"

#include "engine/core/MainLoop.h"
#include "engine/platform/Worker.h"
#include "net/QvHttp.h"

std::string Outcome::await() const {
    constexpr int kLongestChain = 1000;
    for (int step = 0; step < kLongestChain && (QvHttp::getInstance()->isBusy() || worker::isBusy()); ++step) {
        http::waitUntilIdle();
        worker::waitUntilIdle();
        mainloop::runPosted();
    }
    return fmt::format("{}", fmt::join(std::exchange(*lines, {}), "; "));
}
