/*
 * Sends each line through `write`, which filters it by level and passes it to the sink or to
 * standard error. One lock guards the settings and is held during the callbacks, so lines from
 * several threads come out one after another.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

namespace eng::logging {
namespace {

struct Log {
    // Recursive because a sink or handler runs under the lock and may log a line itself.
    std::recursive_mutex mutex;
    Level lowest = Level::Warning;
    std::function<void(Level, const std::string&)> sink;
    std::function<void(const std::string&)> unusableHandler;
};

Log& theLog() {
    // Never destroyed, so that destructors of static objects can still log.
    static auto* log = new Log;
    return *log;
}

void write(Level level, const std::string& line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (level < log.lowest) return;
    if (log.sink) {
        log.sink(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void debug(std::string_view line) { write(Level::Debug, std::string(line)); }

void warning(std::string_view line) { write(Level::Warning, std::string(line)); }

void unusable(std::string_view kind, std::string_view name, std::string_view why) {
    const std::string line = fmt::format("{} \"{}\" {}", kind, name, why);
    write(Level::Warning, line);
    // Taken anew, as `write` has released it; another thread's line may come in between.
    const std::scoped_lock lock(theLog().mutex);
    if (theLog().unusableHandler) theLog().unusableHandler(line);
}

void setLevel(Level lowest) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().lowest = lowest;
}

void setSink(std::function<void(Level, const std::string&)> sink) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

void setUnusableHandler(std::function<void(const std::string&)> handler) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().unusableHandler = std::move(handler);
}

}  // namespace eng::logging
