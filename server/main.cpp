/*
 * Starts the server from its command line and keeps it up until it is told to end. The main thread
 * blocks the end signals, opens the world, puts the gateway and the HTTPS listener on top of it
 * and then waits, while the listener runs on a thread of its own. At the end it pauses the
 * gateway, checkpoints the database and leaves the process without unwinding. Exceptions that
 * escape from this are reported by main, which returns failure.
 */
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <iostream>
#include <thread>

#include "server/HttpsListener.h"
#include "server/game/Refusal.h"
#include "server/wire/Gateway.h"

namespace {

using namespace server;

constexpr const char* kUsage =
    "usage: quenthal-server --settings FILE --content DIR --state DIR [--port N] [--test [--seed N]]";

// The three paths are required, and an empty one counts as missing. Without a port the settings'
// one is used, without a seed a random one.
struct Options {
    std::filesystem::path settings;
    std::filesystem::path content;
    std::filesystem::path state;
    std::optional<uint16_t> port;
    std::optional<uint64_t> seed;
    bool test = false;
};

// The whole argument must be a number that fits the type: as a port "8443" passes, while "",
// "8443x" and "70000" throw.
template <typename Number>
Number parseNumber(std::string_view digits) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end()) throw std::invalid_argument(kUsage);
    return value;
}

Options parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view name = *argument;
        if (name == "--test") {
            options.test = true;
            continue;
        }
        // Every option but --test takes a value, so this steps on to it and refuses a name that
        // comes last.
        if (++argument == arguments.end()) throw std::invalid_argument(kUsage);
        if (name == "--settings") {
            options.settings = *argument;
        } else if (name == "--content") {
            options.content = *argument;
        } else if (name == "--state") {
            options.state = *argument;
        } else if (name == "--port") {
            options.port = parseNumber<uint16_t>(*argument);
        } else if (name == "--seed") {
            options.seed = parseNumber<uint64_t>(*argument);
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    const bool complete = !options.settings.empty() && !options.content.empty() && !options.state.empty();
    // With a fixed seed the world's random draws, the ids of new players among them, repeat from
    // run to run; hence it is accepted with --test alone.
    if (!complete || (options.seed && !options.test)) throw std::invalid_argument(kUsage);
    return options;
}

/// Must be called before any thread starts, so that all of them leave these signals to the descriptor.
int watchEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Blocked signals stay pending until the descriptor reports them. Left unblocked, they would
    // end the process before serve reaches its checkpoint.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

// Returns on a signal or when standard input ends, as it does when a parent process closes its
// pipe. Input before that is read and dropped. With /dev/null as standard input it returns at
// once.
void waitForEnd(int signals) {
    std::array<pollfd, 2> watched = {{{signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
    std::array<char, 256> ignored{};
    for (;;) {
        // An interrupted poll has not filled in the results, so the wait starts over.
        if (poll(watched.data(), watched.size(), -1) < 0) continue;
        // The signals are looked at first: if they alone woke the poll, the read would block.
        if (watched[0].revents != 0 || read(STDIN_FILENO, ignored.data(), ignored.size()) <= 0) return;
    }
}

[[noreturn]] void serve(const Options& options) {
    const int signals = watchEndSignals();
    std::filesystem::create_directories(options.state);
    World world(Settings::load(options.settings), options.content, options.state / "world.db",
                ensureTokenKey(options.state), options.seed.value_or(std::random_device()()));
    Gateway gateway(world, options.test);
    HttpsListener listener(ensureCertificate(options.state), options.port.value_or(world.settings.port),
                           world.settings.limits,
                           [&gateway](const HttpRequest& request) { return gateway.respond(request); });
    // Nothing joins this thread, so the listener and the gateway must stay in scope until the
    // process ends.
    std::thread([&listener] { listener.run(); }).detach();
    // The flush lets a process that reads this through a pipe learn the port at once.
    std::cout << "listening " << listener.port() << std::endl;

    waitForEnd(signals);
    // Between two requests everything is on disk. Closing idle connections politely would take seconds.
    const auto paused = gateway.pause();
    // So that a copy of the database file alone, as a backup would take it, holds everything.
    world.database.checkpoint();
    // Skips the destructors, as the listener's thread may still be using these objects and the
    // gateway is still held.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        serve(parseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "quenthal-server: " << error.what() << '\n';
    } catch (const Refusal&) {
        std::cerr << "quenthal-server: the content's tables do not fit together\n";
    }
    return EXIT_FAILURE;
}
