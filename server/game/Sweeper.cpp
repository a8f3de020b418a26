#include "server/game/Sweeper.h"

#include <iostream>

#include "server/game/Accounts.h"

namespace server {
namespace {

/// Often enough that little is left behind, seldom enough that it costs nothing beside the requests.
constexpr Time kSweepEvery = kMinute;
/// Rows deleted in one transaction: it keeps the requests' writes waiting for no more than a few milliseconds.
constexpr int kRowsAtOnce = 256;

bool inMemory(const std::string& file) { return file.empty() || file == ":memory:"; }

}  // namespace

Sweeper::Sweeper(const std::string& databaseFile) {
    if (inMemory(databaseFile)) return;
    database.emplace(databaseFile);
    database->useWriteAheadLog();
    thread = std::thread([this] { run(); });
}

Sweeper::~Sweeper() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    paused.notify_all();
    if (thread.joinable()) thread.join();
}

void Sweeper::due(Time now) {
    if (!database) return;
    {
        const std::lock_guard lock(mutex);
        if (lastSwept && now - *lastSwept < kSweepEvery) return;
        lastSwept = now;
        pending = now;
    }
    wake.notify_all();
}

std::unique_lock<std::mutex> Sweeper::pause() {
    {
        const std::lock_guard lock(mutex);
        ++pausing;
    }
    std::unique_lock held(deleting);
    {
        const std::lock_guard lock(mutex);
        --pausing;
    }
    paused.notify_all();
    return held;
}

void Sweeper::run() {
    for (;;) {
        Time now = 0;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || pending; });
            if (stopping) return;
            now = *pending;
            pending.reset();
        }
        try {
            sweep(now);
        } catch (const std::exception& error) {
            // Left for the next sweep: the counts look at the time of each row, not at what is left.
            std::cerr << "expired rows were not deleted: " << error.what() << '\n';
        }
    }
}

void Sweeper::sweep(Time now) {
    for (int deleted = kRowsAtOnce; deleted == kRowsAtOnce && !stopping;) {
        {
            // Else the sweep would take the lock again before one that waits for it wakes.
            std::unique_lock lock(mutex);
            paused.wait(lock, [this] { return pausing == 0 || stopping; });
        }
        const std::lock_guard lock(deleting);
        Database::Transaction transaction(*database);
        deleted = accounts::deleteExpired(*database, now, kRowsAtOnce);
        transaction.commit();
    }
}

}  // namespace server
