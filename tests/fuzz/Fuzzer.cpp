// usage: fuzzer --target=NAME [--stall-ms=N] [--leak] [LIBFUZZER OPTION...] [CORPUS FOLDER... | INPUT...]
// Two switches show that the fuzzer's own limits hold: --stall-ms makes each input take that much longer, --leak loses
// one block of 4321 bytes.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include "engine/platform/Audio.h"
#include "engine/platform/Http.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Clock = std::chrono::steady_clock;

const fuzz::Target* target = nullptr;

/// libFuzzer's own default for -timeout.
constexpr std::chrono::seconds kDefaultTimeLimit(1200);

struct Options {
    /// libFuzzer's -timeout, of which 0 means none.
    std::chrono::seconds timeLimit = kDefaultTimeLimit;
    std::chrono::milliseconds stall{0};
    bool leak = false;
};

Options options;

Options readOptions(int count, char** arguments) {
    constexpr std::string_view kTimeout = "-timeout=";
    constexpr std::string_view kStall = "--stall-ms=";
    Options read;
    for (int index = 1; index < count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument.starts_with(kTimeout))
            read.timeLimit = std::chrono::seconds(std::atoi(argument.data() + kTimeout.size()));
        if (argument.starts_with(kStall))
            read.stall = std::chrono::milliseconds(std::atoi(argument.data() + kStall.size()));
        if (argument == "--leak") read.leak = true;
    }
    return read;
}

/// Busy, as a slow reader would be.
void stall(std::chrono::milliseconds duration) {
    for (const Clock::time_point end = Clock::now() + duration; Clock::now() < end;) {
    }
}

/// The complement of where the lost block lies: the address itself would keep the block reachable.
volatile std::uintptr_t lostBlock = 0;

void leakOnce() {
    constexpr std::size_t kLeakBytes = 4321;
    if (lostBlock == 0) lostBlock = ~reinterpret_cast<std::uintptr_t>(new char[kLeakBytes]);
}

/// The leak check at the end stops every thread to read what it holds; one that is still decoding, or ending, would
/// be read half gone.
void endGameThreads() {
    audio::end();
    http::shutDown();
}

/// libFuzzer looks at a run only every half of its limit and a second, so a run a little longer than the limit may end
/// unseen; and where it checks each input for leaks, it runs each twice, and each run has the whole limit. This sees
/// every run.
void requireQuick(Clock::duration took) {
    using std::chrono::milliseconds;
    if (options.timeLimit.count() == 0 || took < options.timeLimit) return;
    const auto taken = std::chrono::duration_cast<milliseconds>(took).count();
    fmt::print(stderr, "Finding: an input took {} ms, beyond -timeout={}\n", taken, options.timeLimit.count());
    std::abort();
}

constexpr const char* kOddValues[] = {"0",
                                      "1",
                                      "-1",
                                      "-2",
                                      "2",
                                      "3",
                                      "4",
                                      "9",
                                      "100",
                                      "200",
                                      "1000",
                                      "65536",
                                      "16777217",
                                      "1073741824",
                                      "2147483646",
                                      "2147483647",
                                      "-65536",
                                      "-2147483647",
                                      "-2147483648",
                                      "0.5",
                                      "1e-8",
                                      "3e38",
                                      "-3e38",
                                      "1e300",
                                      "null",
                                      "true",
                                      "[]",
                                      "{}",
                                      "[{}]",
                                      "[null]",
                                      "[2147483647,2147483647]",
                                      R"("")",
                                      R"("7")",
                                      R"("%s%d%n")",
                                      R"("../x")",
                                      R"("\u0000\n")",
                                      "\"\xE9\xAD\""};

struct Span {
    std::size_t start;
    std::size_t length;
};

/// Where the members' values and the elements stand in what may be JSON. The byte that picks the kind is passed over.
[[clang::no_sanitize("coverage")]] std::vector<Span> findValues(std::string_view text) {
    std::vector<Span> values;
    std::vector<std::size_t> starts;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (quoted && byte == '\\') ++at;
        if (byte == '"' && at > 0) quoted = !quoted;
        if (quoted) continue;
        if (byte == '{' || byte == '[') starts.push_back(at + 1);
        if (starts.empty()) continue;
        if (byte == ',' || byte == '}' || byte == ']') values.push_back({starts.back(), at - starts.back()});
        if (byte == ',' || byte == ':') starts.back() = at + 1;
        if (byte == '}' || byte == ']') starts.pop_back();
    }
    return values;
}

/// Changes one value and keeps the syntax, which changes of single bytes rarely do. False when there is no value.
bool changeValue(std::string& text, std::minstd_rand& random) {
    const std::vector<Span> values = findValues(text);
    if (values.empty()) return false;
    const Span changed = values[random() % values.size()];
    const Span other = values[random() % values.size()];
    const std::string own = text.substr(changed.start, changed.length);
    const std::string odd = kOddValues[random() % std::size(kOddValues)];
    // What follows an array's element is a second element; after a member's value, a further member is needed.
    const std::string added = text[changed.start - 1] == ':'
                                  ? fmt::format(R"({},"{:c}":{})", own, static_cast<char>('a' + random() % 26), odd)
                                  : own + "," + own;
    const std::string choices[] = {
        odd, odd, odd, added, std::to_string(random() % 64), text.substr(other.start, other.length)};
    text.replace(changed.start, changed.length, choices[random() % std::size(choices)]);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr std::string_view kOption = "--target=";
    const std::string_view first = *argc > 1 ? (*argv)[1] : "";
    target = &fuzz::targetNamed(first.starts_with(kOption) ? first.substr(kOption.size()) : "");
    options = readOptions(*argc, *argv);
    static const fuzz::Sandbox sandbox;
    std::atexit(endGameThreads);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Clock::time_point start = Clock::now();
    stall(options.stall);
    if (options.leak) leakOnce();
    target->read({reinterpret_cast<const char*>(data), size});
    fuzz::resetGame();
    requireQuick(Clock::now() - start);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Changes pile up on one input, and a single one that breaks the syntax wastes those that follow.
    constexpr unsigned kBytewiseOneIn = 8;
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    const bool mayBeJson = text.ends_with('}') || text.ends_with(']');
    if (!mayBeJson || random() % kBytewiseOneIn == 0 || !changeValue(text, random) || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(text, data);
    return text.size();
}
