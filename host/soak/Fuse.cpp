/*
 * Kills the process at a random moment, to leave things as a sudden death would. `light` chooses
 * what to count, frames, requests or file steps, and how many; the frame hook, the interceptor and
 * the wrapped file calls count down with `burn`, and the one that uses up the count calls `kill`.
 * A `FreeFileStep` fuse fills the disk first and then goes on in frames.
 */
#include "soak/Fuse.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/platform/HttpInterceptor.h"

using namespace eng;

namespace soak {

namespace {

constexpr int kMostFramesOnFullDisk = 900;

Fuse* fuse = nullptr;

/// Standard error may be a file as well.
bool isStoredFile(int file) {
    struct stat status {};
    return file > STDERR_FILENO && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

Fuse::Fuse(Life& life) : life(life) {
    fuse = this;
    life.afterFrame.emplace_back([this] {
        if (!burn(Unit::Frame) || (diskFull && sparesFullDisk)) return;
        kill(diskFull ? "with a full disk" : "between frames");
    });
    http::setInterceptor([this](const HttpRequest&, const http::Callback& callback) {
        // A request burns here and again before its answer, when the server may already have
        // acted.
        if (burn(Unit::Request)) kill("before a request");
        return [this, callback](const HttpResponse& response) {
            if (burn(Unit::Request)) kill("before an answer");
            if (callback) callback(response);
        };
    });
}

void Fuse::light(int reach) {
    if (unit != Unit::None) return;
    unit = life.dice.pick({Unit::Frame, Unit::Request, Unit::FileStep, Unit::FileStep, Unit::FreeFileStep});
    // With a reach of 5, a request fuse lasts at most 7 steps and a file fuse 30. Three times in
    // ten the limit is lowered to 12, if it is above that.
    const int most = unit == Unit::Frame ? 600 : unit == Unit::Request ? 2 + reach : 6 * reach;
    left = life.dice.between(1, life.dice.percent(30) ? std::min(most, 12) : most);
}

void Fuse::kill(const std::string& when) {
    // The ledger comes first, since nothing in this process runs after SIGKILL.
    life.ledger.note("killed " + when);
    ++life.ledger.report["kills: " + when];
    ++life.ledger.done;
    life.ledger.killed = true;
    std::raise(SIGKILL);
    std::abort();
}

bool Fuse::burnFileStep() {
    if (beforeFileStep) beforeFileStep();
    if (burn(Unit::FreeFileStep)) {
        life.ledger.note("the disk is full");
        diskFull = true;
        unit = Unit::Frame;
        left = life.dice.between(1, kMostFramesOnFullDisk);
    }
    return burn(Unit::FileStep);
}

}  // namespace soak

// The linker sends the game's own calls here. Those of Java, which stands for the phone's system, go straight on.
extern "C" {

using soak::fuse;

ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (!fuse || !soak::isStoredFile(file)) return __real_write(file, bytes, count);
    // Comes before the disk is looked at, since this step may fill it; then this very write fails.
    const bool fatal = fuse->burnFileStep();
    if (!fatal && !fuse->isDiskFull()) return __real_write(file, bytes, count);
    // Half the bytes land, so that the file is torn in both cases.
    __real_write(file, bytes, count / 2);
    if (fatal) fuse->kill("in mid-write");
    errno = ENOSPC;
    return -1;
}

int __wrap_rename(const char* from, const char* to) {
    // Done first, so that death finds the new file in place; `unlink` is cut off before it acts.
    const int result = __real_rename(from, to);
    if (fuse && fuse->burnFileStep()) fuse->kill("after a write");
    return result;
}

int __wrap_unlink(const char* path) {
    if (fuse && fuse->burnFileStep()) fuse->kill("before a removal");
    return __real_unlink(path);
}
}
