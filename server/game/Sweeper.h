#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/base/Clock.h"
#include "server/base/Database.h"

namespace server {

/// Deletes what has expired from the tables that count wrong passwords and their uses, on a connection and a thread
/// of its own and a few rows at a time, so that no request waits for it and it takes as long as what it deletes. An
/// in-memory database has no second connection, and keeps nothing from one launch to the next; there it does nothing.
class Sweeper {
public:
    explicit Sweeper(const std::string& databaseFile);
    ~Sweeper();
    Sweeper(const Sweeper&) = delete;
    Sweeper& operator=(const Sweeper&) = delete;

    /// The game's time, from a request; a sweep begins when it has moved on far enough since the last.
    void due(Time now);

    /// Waits for the rows being deleted and lets no more go for as long as the lock is held. A sweep in progress
    /// gives way at its next batch, and goes on once the lock is given back.
    std::unique_lock<std::mutex> pause();

private:
    void run();
    void sweep(Time now);

    std::optional<Database> database;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Time> pending;
    std::optional<Time> lastSwept;
    std::atomic<bool> stopping = false;
    /// Those that wait to pause: the sweep leaves them the next batch, as the lock alone would not.
    int pausing = 0;
    std::condition_variable paused;
    std::mutex deleting;
    std::thread thread;
};

}  // namespace server
