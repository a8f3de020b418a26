/*
 * Splits the requested count into shards, plays each in a child process, and prints the findings
 * and totals. The parent keeps a few children running, waits until a channel has something to say,
 * and reads the verdict from it and the counts from the shared ledger. Any verdict other than the
 * clean one is a finding, and a single finding makes the exit status a failure.
 */
#include <fmt/format.h>
#include <poll.h>

#include <algorithm>
#include <charconv>
#include <list>
#include <random>
#include <thread>

#include "soak/Ledger.h"
#include "soak/Shard.h"

namespace soak {
namespace {

constexpr const char* kUsage = "usage: scripts/soak floors|taps|faults|kills N [SEED]\nSee docs/soak.md.\n";
constexpr unsigned kMostProcesses = 4;
constexpr const char* kClean = "clean";

struct Kind {
    std::string_view name;
    int shardSize;
    void (Shard::*play)();
};

constexpr Kind kKinds[] = {
    {"floors", 50, &Shard::floors},
    {"taps", 5000, &Shard::taps},
    {"faults", 100, &Shard::faults},
    {"kills", 25, &Shard::kills},
};

/// A shard in a process of its own, which ends by saying whether it was clean.
struct Job {
    Job(const Kind& kind, std::uint32_t seed, int size)
        : command(fmt::format("scripts/soak {} {} {}", kind.name, size, seed)),
          ledger(Ledger::open()),
          process([&](const Channel& channel) {
              channel.writeLine(play(kind, seed, size));
              return EXIT_SUCCESS;
          }) {}

    static std::string play(const Kind& kind, std::uint32_t seed, int size) {
        try {
            Shard shard(seed, size);
            (shard.*kind.play)();
            return kClean;
        } catch (const std::exception& error) {
            std::string problem = error.what();
            // The parent reads a single line as the verdict, so a message of several lines would
            // lose its end.
            std::ranges::replace(problem, '\n', ' ');
            return problem;
        }
    }

    std::string command;
    // Members are initialised in the order of their declaration. The ledger must come before the
    // process, so that the child inherits it as the one that Ledger::get gives.
    const Ledger& ledger;
    ChildProcess process;
};

class Soak {
public:
    /// Gives the number of findings.
    int run(const Kind& kind, int count, std::uint32_t seed) {
        fmt::print("{} {}, seed {}\n", kind.name, count, seed);
        const unsigned processes = std::clamp(std::thread::hardware_concurrency(), 1u, kMostProcesses);
        // The last shard takes the remainder: 120 floors become shards of 50, 50 and 20, with
        // seeds 7, 8 and 9 if the first is 7. Each can thus be repeated alone.
        for (int left = count; left > 0; left -= kind.shardSize) {
            if (jobs.size() == processes) finishOne();
            jobs.emplace_back(kind, seed++, std::min(left, kind.shardSize));
        }
        while (!jobs.empty()) finishOne();
        printTotals();
        fmt::print("{} {} done, {} findings\n", done, kind.name, findings);
        return findings;
    }

private:
    // Waits without limit until a channel has a line or was closed by the end of its child. Such a
    // channel has a nonzero revents, so the largest value finds one. A child that died before its
    // verdict leaves no line to read.
    void finishOne() {
        std::vector<pollfd> channels;
        for (const Job& job : jobs) channels.push_back({job.process.getChannel().getSocket(), POLLIN, 0});
        poll(channels.data(), channels.size(), -1);
        const auto ready = std::ranges::max_element(channels, {}, &pollfd::revents);
        const auto job = std::next(jobs.begin(), ready - channels.begin());

        const std::string verdict = job->process.getChannel().readLine().value_or("the shard crashed");
        if (verdict != kClean) {
            ++findings;
            fmt::print("FINDING: {}\n  after {}, the last steps being\n{}  Repeat it with: {}\n", verdict,
                       job->ledger.done, job->ledger.describeLastSteps(), job->command);
        }
        done += job->ledger.done;
        job->ledger.report.addTo(totals);
        // The job goes last, since its command, channel and ledger are used up to here.
        jobs.erase(job);
    }

    /// One paragraph for each heading.
    void printTotals() const {
        std::map<std::string, std::vector<std::string>> paragraphs;
        for (const auto& [name, count] : totals) {
            // A count of 7 under "checks: drafts" becomes the entry "drafts 7" in the paragraph
            // "checks".
            const std::size_t colon = name.find(": ");
            paragraphs[name.substr(0, colon)].push_back(fmt::format("{} {}", name.substr(colon + 2), count));
        }
        for (const auto& [heading, entries] : paragraphs) {
            fmt::print("{} ({}): {}\n", heading, entries.size(), fmt::join(entries, ", "));
        }
    }

    std::list<Job> jobs;
    std::map<std::string, int> totals;
    int done = 0;
    int findings = 0;
};

// Takes a word only if all of it is a number that fits: "12x" fails, and so does "-5" for an
// unsigned type.
template <class Number>
bool parse(std::string_view word, Number& number) {
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end();
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
    using namespace soak;
    const Kind* kind = std::ranges::find(kKinds, argc > 1 ? argv[1] : "", &Kind::name);
    int count = 0;
    std::uint32_t seed = std::random_device()() % 1'000'000;
    // The order matters: argc is checked before argv[2] or argv[3] is read.
    const bool understood = kind != std::end(kKinds) && (argc == 3 || (argc == 4 && parse(argv[3], seed))) &&
                            parse(argv[2], count) && count > 0;
    if (!understood) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    return Soak().run(*kind, count, seed) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
