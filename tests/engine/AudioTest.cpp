/*
 * Drives the audio module end to end: tones are encoded with oggenc, preloaded or played by name,
 * and mixed by SDL's disk driver into a file that is read back and measured. Decoding runs on
 * other threads, so a test asks for sounds, calls finishDecoding(), and then looks at the reports
 * or calls listen(). listen() reduces a tenth of a second of output to the levels of two known
 * frequencies, which tells which sounds are mixed and how loudly. Files to be refused are built
 * from altered bytes or by vorbisfile, many in pairs on either side of a limit.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>

#include <atomic>
#include <barrier>
#include <complex>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <numbers>
#include <span>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/OggDecoder.h"
#include "engine/platform/VorbisHeaders.h"
#include "support/Allocations.h"
#include "support/Paths.h"
#include "support/StageTest.h"
#include "support/VorbisFile.h"

using namespace eng;
using namespace testing;

namespace {

constexpr int kMixerRate = 22050;
// A tenth of a second holds 44 whole cycles of this tone and 150 of the high one. Over whole
// cycles the two do not leak into each other's measured level.
constexpr double kLow = 440;
constexpr double kHigh = 1500;
// Both tones at full volume add up to at most 20,000, which a 16-bit sample holds without
// clipping.
constexpr double kToneAmplitude = 10'000;

// The angle in radians that a tone has reached at `sample`. The product is a double before the
// division, so the integer arguments lose nothing.
double phase(double frequency, int sample, int rate) { return 2 * std::numbers::pi * frequency * sample / rate; }

/// How many of `count` threads, let go together, fail to decode the sound.
int failedTogether(const std::string& ogg, int count) {
    // Lives on the caller's stack and refers to the caller's string, so every started thread must
    // be waited for before the function returns.
    struct Shared {
        std::barrier<> together;
        std::atomic<int> failed = 0;
        const std::string& ogg;
    } shared{std::barrier<>(count), {}, ogg};
    // Captures nothing, so that it converts to the plain function pointer SDL takes; its state
    // comes through `data`.
    const auto run = [](void* data) {
        auto& shared = *static_cast<Shared*>(data);
        // Holds each thread until the last one has arrived, so that the decodes begin as close
        // together as possible.
        shared.together.arrive_and_wait();
        if (!decodesOgg(shared.ogg, kMixerRate, std::chrono::minutes(1))) ++shared.failed;
        return 0;
    };
    std::vector<SDL_Thread*> threads;
    for (int thread = 0; thread < count; ++thread) {
        // The threads get the decoder's own stack size, so a decode that needs more than that
        // shows up here too.
        if (SDL_Thread* started = SDL_CreateThreadWithStackSize(run, "sound", vorbis::kDecoderStackBytes, &shared)) {
            threads.push_back(started);
        } else {
            // Counted as a failure, and not waited for by the others.
            ++shared.failed;
            shared.together.arrive_and_drop();
        }
    }
    // Besides freeing the thread, the wait makes the count final and keeps `shared` alive for as
    // long as a thread uses it.
    for (SDL_Thread* thread : threads) SDL_WaitThread(thread, nullptr);
    return shared.failed;
}

/// The mixer writes to a file, which the test listens to.
class AudioTest : public StageTest {
protected:
    // The variables are set before a test first uses the audio module, as SDL reads them when it
    // opens the device. One tone has the mixer's rate and the other twice that, so both the direct
    // and the converted path are heard.
    AudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (home + "output").c_str(), 1);
        writeTone("low.ogg", kLow, kMixerRate);
        writeTone("high.ogg", kHigh, 44100);
    }

    // Audio ends while the driver variable still stands; clearing it afterwards also undoes the
    // driver name that a test may have set in its place.
    ~AudioTest() override {
        audio::end();
        unsetenv("SDL_AUDIODRIVER");
    }

    // Counts in whole seconds: 2 seconds at 44,100 Hz are 88,200 frames.
    void writeTone(const std::string& name, double frequency, int rate, int seconds = 1, int channels = 1) const {
        writeFrames(name, frequency, rate, rate * seconds, channels);
    }

    // Writes interleaved 16-bit samples to the scratch file `raw`, which the next call overwrites,
    // and has oggenc encode them. The function returns void because ASSERT_EQ needs that; a failed
    // encoding ends this function but not the test that called it.
    void writeFrames(const std::string& name, double frequency, int rate, int frames, int channels = 1) const {
        std::vector<std::int16_t> samples;
        for (int sample = 0; sample < frames; ++sample) {
            const auto value = static_cast<std::int16_t>(kToneAmplitude * std::sin(phase(frequency, sample, rate)));
            // Every channel gets the same value, so listening to the left one is enough.
            samples.insert(samples.end(), channels, value);
        }
        writeFile("raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        const std::string command =
            fmt::format("oggenc -Q -r -C {} -R {} -o {}{} {}raw", channels, rate, home, name, home);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// The file as if it were recorded at another rate: the rate stands at a fixed place of the first page.
    std::string withRate(const std::string& name, std::uint32_t rate) const {
        // The rate follows 28 bytes of page header (27 and one segment length) and 12 bytes of the
        // identification packet: its type, "vorbis", the version and the channel count.
        constexpr std::size_t kRateField = 40;
        constexpr std::size_t kChecksumField = 22;
        constexpr std::size_t kSegmentCount = 26;
        std::string ogg = files::readText(name);
        // Lowest byte first: 400,000 is 0x00061A80 and is stored as 80 1A 06 00.
        for (int byte = 0; byte < 4; ++byte) ogg[kRateField + byte] = static_cast<char>(rate >> (8 * byte));
        // A page is its 27 fixed bytes, one length byte for each segment, and the segments
        // themselves. With a single segment of 30 bytes that makes 27 + 1 + 30 = 58.
        std::size_t pageSize = kSegmentCount + 1 + static_cast<unsigned char>(ogg[kSegmentCount]);
        for (int segment = 0; segment < static_cast<unsigned char>(ogg[kSegmentCount]); ++segment) {
            pageSize += static_cast<unsigned char>(ogg[kSegmentCount + 1 + segment]);
        }
        // The checksum is defined over the page with its own field zeroed, so the old value must
        // go before the sum is taken.
        ogg.replace(kChecksumField, 4, 4, '\0');
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at < pageSize; ++at) {
            sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(ogg[at])) << 24;
            // Ogg's CRC runs from the highest bit down, starts at zero and is not inverted at the
            // end, so the common reflected CRC-32 would not match. The shift binds tighter than
            // the exclusive or.
            for (int bit = 0; bit < 8; ++bit) sum = sum & 0x80000000U ? sum << 1 ^ 0x04C11DB7U : sum << 1;
        }
        for (int byte = 0; byte < 4; ++byte) ogg[kChecksumField + byte] = static_cast<char>(sum >> (8 * byte));
        return ogg;
    }

    /// The first two pages, which hold the headers and no sound.
    std::string headersOf(const std::string& name) const {
        constexpr std::size_t kSegmentCount = 26;
        const std::string ogg = files::readText(name);
        std::size_t end = 0;
        // The length of a page is known only from its own segment table, so the second page is
        // found by measuring the first. This relies on the encoder ending the setup header with
        // the second page.
        for (int page = 0; page < 2; ++page) {
            const auto segments = static_cast<unsigned char>(ogg[end + kSegmentCount]);
            std::size_t size = kSegmentCount + 1 + segments;
            for (int segment = 0; segment < segments; ++segment) {
                size += static_cast<unsigned char>(ogg[end + kSegmentCount + 1 + segment]);
            }
            end += size;
        }
        return ogg.substr(0, end);
    }

    // The wait comes first, so that the frame that follows finds the decoding done and can hand
    // out its reports. Callbacks that capture a test's locals need this call before those locals
    // go.
    static void finishDecoding() {
        audio::waitUntilIdle();
        runFrames(1);
    }

    /// The left channel of what is mixed from now on, for a tenth of a second.
    std::vector<std::int16_t> record() const {
        // One 16-bit sample for each of two channels, the left one first.
        constexpr std::size_t kFrameBytes = 4;
        // Output that may still have been mixed before the latest change: 3,072 frames, or about
        // 0.14 seconds, are skipped.
        constexpr std::size_t kBufferedBytes = 12'288;
        std::vector<std::int16_t> left(kMixerRate / 10);
        // Rounds the present size down to a whole frame, so that left and right are not confused:
        // 10 bytes become 8, and reading starts at 8 + 12,288 = 12,296.
        const std::size_t start = files::readText("output").size() / kFrameBytes * kFrameBytes + kBufferedBytes;
        std::string output;
        // Polls for at least 20 seconds before giving up. If the output is still too short then,
        // `at` below throws and the test fails instead of measuring stray bytes.
        for (int tries = 0; tries < 2000 && output.size() < start + left.size() * kFrameBytes; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            output = files::readText("output");
        }
        for (std::size_t frame = 0; frame < left.size(); ++frame) {
            std::memcpy(&left[frame], &output.at(start + frame * kFrameBytes), sizeof left[frame]);
        }
        return left;
    }

    /// How loud the low and the high tone are, 1 being as in their files.
    std::vector<double> listen() const {
        // Both levels come from one recording, so they describe the same moment.
        const std::vector<std::int16_t> samples = record();
        std::vector<double> levels;
        for (const double frequency : {kLow, kHigh}) {
            std::complex<double> sum;
            for (int at = 0; at < std::ssize(samples); ++at) {
                // Correlates the recording with a rotating unit vector. A tone of this frequency
                // adds up while others cancel out, and the magnitude does not depend on where in
                // its cycle the recording began.
                sum += std::polar(1.0, phase(frequency, at, kMixerRate)) * static_cast<double>(samples[at]);
            }
            // A sine of amplitude A over N samples sums to A * N / 2. For 2,205 samples of
            // amplitude 10,000 that is 11,025,000, which this scales back to 1.
            levels.push_back(2 * std::abs(sum) / samples.size() / kToneAmplitude);
        }
        return levels;
    }

    struct SoundCase {
        // Not owned: the text must outlive the case.
        const char* name;
        std::string bytes;
        bool plays;
    };

    /// Writes each case as NAME.ogg, checks its bytes as a download is checked and preloads the file: the check and
    /// the player must both say of each whether it plays.
    void expectCheckedAsPlayed(std::span<const SoundCase> cases, std::chrono::seconds longest) {
        // Names stand for sounds that play and "-" for refused ones, so a mismatch shows which
        // case differs.
        std::vector<std::string> expected;
        std::vector<std::string> checked;
        std::vector<std::string> played;
        for (const SoundCase& each : cases) {
            const std::string name = std::string(each.name) + ".ogg";
            writeFile(name, each.bytes);
            expected.push_back(each.plays ? name : "-");
            // `longest` reaches the check alone. The player goes by audio::setLongestSound(), so a
            // test of lengths has to give both the same limit.
            checked.push_back(audio::decodes(each.bytes, longest) ? name : "-");
            // The callback writes to a local of this function, which is why finishDecoding() runs
            // before it returns.
            audio::preload(name, [&played, name](bool loaded) { played.push_back(loaded ? name : "-"); });
        }
        finishDecoding();
        EXPECT_EQ(checked, expected);
        EXPECT_EQ(played, expected);
    }

    // Takes the levels in the order listen() gives them. The tolerance leaves room for lossy
    // encoding and rate conversion, yet tells 0, 0.5 and 1 apart.
    static auto areAbout(double low, double high) { return ElementsAre(DoubleNear(low, 0.15), DoubleNear(high, 0.15)); }
};

TEST_F(AudioTest, TwoTracksAreMixedAtTheirVolumesUntilPausedStoppedOrUncached) {
    const int low = audio::play("low.ogg", true, 0.1f);
    audio::play("high.ogg", true, 0.5f);
    // Set before the decoding is waited for: the sound must come out at 1, not at the 0.1 it was
    // asked for with.
    audio::setVolume(low, 1);
    finishDecoding();
    EXPECT_THAT(listen(), areAbout(1, 0.5));
    audio::pauseAll();
    EXPECT_THAT(listen(), areAbout(0, 0));
    audio::resumeAll();
    audio::stop(low);
    EXPECT_THAT(listen(), areAbout(0, 0.5));
    // Goes by file name rather than by handle, and must silence the sound even while it plays.
    audio::uncache("high.ogg");
    EXPECT_THAT(listen(), areAbout(0, 0));
}

TEST_F(AudioTest, ABurstOfEffectsCannotCrowdOutMusic) {
    // Volume 0 keeps the effects out of the measurement, so the level of the low tone shows only
    // whether the music got its place in the mix.
    for (int effect = 0; effect < 100; ++effect) audio::play("high.ogg", false, 0);
    finishDecoding();
    audio::play("low.ogg", true, 1);
    finishDecoding();
    EXPECT_THAT(listen(), areAbout(1, 0));
}

TEST_F(AudioTest, ASoundThatTheMixerCannotPlayOrThatLastsTooLongIsRefused) {
    constexpr int kLongest = 4;
    audio::setLongestSound(std::chrono::seconds(kLongest));
    writeTone("stereo.ogg", kHigh, 48'000, 1, 2);
    writeTone("long.ogg", kLow, kMixerRate, kLongest + 1);
    writeTone("many.ogg", kLow, kMixerRate, 1, 9);
    // The same 22,050 frames last over six hours at 1 Hz, and about 2.8 seconds at the 8,000 Hz
    // used below, which is within the limit.
    writeFile("slow.ogg", withRate("low.ogg", 1));
    writeFile("fast.ogg", withRate("low.ogg", 400'000));
    writeFile("eight.ogg", withRate("low.ogg", 8'000));
    // Headers alone are a sound of no length.
    writeFile("silent.ogg", headersOf("low.ogg"));

    std::vector<std::string> loaded;
    // The wait belongs inside the measured call; otherwise the requests would be measured but not
    // the decoding they cause.
    const auto largest = largestAllocation([&] {
        for (const char* name :
             {"low.ogg", "stereo.ogg", "eight.ogg", "long.ogg", "many.ogg", "slow.ogg", "fast.ogg", "silent.ogg"}) {
            audio::preload(name, [&loaded, name](bool played) { loaded.push_back(played ? name : "-"); });
        }
        finishDecoding();
    });
    EXPECT_THAT(loaded, ElementsAre("low.ogg", "stereo.ogg", "eight.ogg", "-", "-", "-", "-", "silent.ogg"));
    // Nothing holds more than the longest sound.
    constexpr int kFrameBytes = 4;
    // 4 seconds * 22,050 frames * 4 bytes = 352,800 bytes for the largest single allocation,
    // refused files included.
    EXPECT_LE(largest, kLongest * kMixerRate * kFrameBytes);
}

TEST_F(AudioTest, ASoundOfExactlyTheLongestLengthPlaysAndOneFrameMoreDoesNot) {
    constexpr int kLongest = 7;
    audio::setLongestSound(std::chrono::seconds(kLongest));
    // A deque leaves its elements in place as it grows. The cases point into these names, and a
    // growing vector would move the short strings and leave the pointers dangling.
    std::deque<std::string> names;
    std::vector<SoundCase> cases;
    // Rates above and below the mixer's, in one and two channels, so that rounding in the
    // conversion cannot hide or invent the extra frame.
    for (const auto& [rate, channels] : {std::pair(48'000, 2), {44'100, 1}, {32'000, 2}, {8'000, 1}}) {
        for (const int extra : {0, 1}) {
            const std::string& name = names.emplace_back(fmt::format("{}x{}+{}", rate, channels, extra));
            // At 48,000 Hz this gives 336,000 frames, which play, and 336,001, which do not.
            writeFrames(name + ".ogg", kLow, rate, rate * kLongest + extra, channels);
            cases.push_back({name.c_str(), files::readText(name + ".ogg"), extra == 0});
        }
    }
    expectCheckedAsPlayed(cases, std::chrono::seconds(kLongest));
}

TEST_F(AudioTest, EachStreamOfAChainPlaysInItsOwnChannelsAndRate) {
    constexpr int kFrameBytes = 4;
    constexpr int kSeconds = 1;
    writeTone("narrow.ogg", kLow, 8'000);
    writeTone("stereo.ogg", kHigh, 44'100, kSeconds, 2);
    writeTone("fast.ogg", kHigh, 192'000);
    writeTone("long.ogg", kHigh, 44'100, 2 * kSeconds, 2);
    // How loud each tone is in a tenth of a second of the left channel, from `second` on.
    const auto levelsAt = [](const Samples& samples, double second) {
        std::vector<double> levels;
        // Frames of the decoded result are counted at the mixer's rate, whatever the file's was:
        // 0.4 seconds is frame 8,820.
        const auto start = static_cast<std::size_t>(second * kMixerRate);
        for (const double frequency : {kLow, kHigh}) {
            std::complex<double> sum;
            for (int at = 0; at < kMixerRate / 10; ++at) {
                std::int16_t left = 0;
                std::memcpy(&left, &samples.at((start + at) * kFrameBytes), sizeof left);
                sum += std::polar(1.0, phase(frequency, at, kMixerRate)) * static_cast<double>(left);
            }
            // The scale that listen() uses: with a tenth of the rate as the sample count, 2 / N is
            // 20 / rate.
            levels.push_back(20.0 * std::abs(sum) / kMixerRate / kToneAmplitude);
        }
        return levels;
    };
    for (const char* second : {"stereo.ogg", "fast.ogg"}) {
        SCOPED_TRACE(second);
        // Ogg streams chain by plain concatenation. The rate changes at the seam, and with
        // stereo.ogg the channel count does too.
        writeFile("chained.ogg", files::readText("narrow.ogg") + files::readText(second));
        // A failed decode becomes an empty sound, which the length check below reports.
        const Samples samples =
            decodeOgg(home + "chained.ogg", kMixerRate, std::chrono::seconds(3 * kSeconds)).value_or(Samples());
        // Each stream lasts its second, the encoder's padding aside.
        EXPECT_NEAR(static_cast<double>(samples.size()) / (kFrameBytes * kMixerRate), 2 * kSeconds, 0.05);
        // The windows at 0.4 and 1.4 seconds lie well inside their streams, clear of the seam at
        // about 1 second.
        EXPECT_THAT(levelsAt(samples, 0.4), areAbout(1, 0));
        EXPECT_THAT(levelsAt(samples, 1.4), areAbout(0, 1));
    }
    // The limit counts each stream at its own rate: these last 3 seconds, of 8,000 and then 88,200 frames.
    writeFile("chained.ogg", files::readText("narrow.ogg") + files::readText("long.ogg"));
    // Counted wholly at 8,000 Hz, the 96,200 frames would last 12 seconds and fail this check.
    EXPECT_TRUE(decodeOgg(home + "chained.ogg", kMixerRate, std::chrono::seconds(4 * kSeconds)));
    EXPECT_FALSE(decodeOgg(home + "chained.ogg", kMixerRate, std::chrono::seconds(2 * kSeconds)));
}

TEST_F(AudioTest, APacketLongerThanEncodersWriteIsRefusedBeforeItIsDecoded) {
    // Each limit is tried at its exact value and one byte above it, for a sound packet and for the
    // comment header.
    const struct {
        const char* name;
        vorbisfile::Lengths lengths;
        bool plays;
    } cases[] = {
        {"sound", {.firstSound = vorbis::kMostAudioPacketBytes}, true},
        {"longer sound", {.firstSound = vorbis::kMostAudioPacketBytes + 1}, false},
        {"comment", {.comment = vorbis::kMostCommentBytes}, true},
        {"longer comment", {.comment = vorbis::kMostCommentBytes + 1}, false},
    };
    std::vector<std::string> expected;
    std::vector<std::string> loaded;
    for (const auto& each : cases) {
        const std::string name = std::string(each.name) + ".ogg";
        // A default setup and 200 sound packets, so that only the stretched packet can decide the
        // outcome.
        writeFile(name, vorbisfile::write({}, 200, each.lengths));
        expected.push_back(each.plays ? name : "-");
        audio::preload(name, [&loaded, name](bool played) { loaded.push_back(played ? name : "-"); });
    }
    finishDecoding();
    EXPECT_EQ(loaded, expected);
}

TEST_F(AudioTest, WithoutADevicePreloadsStillReportAndBadFilesAreNamed) {
    // Must be set before start(), which is expected to succeed even though no such driver can be
    // opened.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    ASSERT_TRUE(audio::start());
    // Drops whatever start() logged, so that the last check sees only warnings about the files.
    warnings.clear();
    writeFile("cut.ogg", files::readText("low.ogg").substr(0, 200));
    std::vector<bool> reports;
    for (const char* name : {"low.ogg", "cut.ogg", "none.ogg"}) {
        audio::preload(name, [&](bool loaded) { reports.push_back(loaded); });
    }
    // A report never comes from within preload() itself, so a caller may finish its own setup
    // first.
    EXPECT_THAT(reports, IsEmpty());
    finishDecoding();
    EXPECT_THAT(reports, ElementsAre(true, false, false));
    EXPECT_THAT(warnings, UnorderedElementsAre(HasSubstr("cut.ogg"), HasSubstr("none.ogg")));
    // A good sound gets a valid handle even with no device to play it, so callers need no separate
    // path for silence.
    EXPECT_GT(audio::play("low.ogg", false, 1), 0);
    EXPECT_EQ(audio::play("cut.ogg", false, 1), audio::kNoHandle);
}

TEST_F(AudioTest, EverySoundThatTheEncoderMakesPassesTheSurvey) {
    writeTone("stereo.ogg", kHigh, 44'100, 1, 2);
    writeTone("wide.ogg", kHigh, 192'000, 1, 8);
    writeTone("narrow.ogg", kLow, 8'000, 1, 1);
    std::vector<std::string> paths = {home + "stereo.ogg", home + "wide.ogg", home + "narrow.ogg"};
    for (const char* folder : {"/data/200", "/server/resources/200"}) {
        for (const auto& entry : std::filesystem::directory_iterator(paths::kContent + std::string(folder))) {
            if (entry.path().extension() == ".ogg") paths.push_back(entry.path());
        }
    }
    // Three of the paths were made above. Without this check, empty content folders would let the
    // test pass having surveyed next to nothing.
    ASSERT_GT(paths.size(), 20u);
    for (const std::string& path : paths) {
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
        // Hands out the next bytes of the file and returns how many there were; 0 marks the end.
        const auto read = [&](char* bytes, std::size_t size) { return std::fread(bytes, 1, size, file.get()); };
        EXPECT_TRUE(vorbis::survey(read)) << path;
    }
}

TEST_F(AudioTest, ASetupHeaderThatAsksMoreThanASoundNeedsIsRefusedBeforeItIsDecoded) {
    using Books = std::vector<vorbisfile::Setup::Book>;
    // The cases come in pairs around a limit. One book of 16 passes and one of 17 does not; three
    // of 16 pass and four do not, so the sum is bounded as well as each book. The classified pair
    // differs in its residues: 3 * 65,536 = 196,608 rows pass, 64 * 65,536 = 4,194,304 do not.
    const struct {
        const char* name;
        vorbisfile::Setup setup;
        bool plays;
    } cases[] = {
        {"plain", {}, true},
        // The largest codebook that passes is readied on the decoding thread's stack.
        {"largest", {Books{{1}, {16}}}, true},
        {"larger", {Books{{1}, {17}}}, false},
        {"huge", {Books{{1}, {20}}}, false},
        {"three", {Books{{1}, {16}, {16}, {16}}}, true},
        {"four", {Books{{1}, {16}, {16}, {16}, {16}}}, false},
        {"many", {Books(220, {19})}, false},
        {"deep", {Books{{1}, {4, 16}}}, true},
        {"deeper", {Books{{1}, {4, 17}}}, false},
        // Each residue keeps a row for each of the 4 to the power of 8 classifications that an entry stands for.
        {"classified", {Books{{16, 8}}, 3, 4}, true},
        {"reclassified", {Books{{16, 8}}, 64, 4}, false},
    };
    std::vector<std::string> expected;
    std::vector<std::string> loaded;
    for (const auto& each : cases) {
        const std::string name = std::string(each.name) + ".ogg";
        writeFile(name, vorbisfile::write(each.setup));
        expected.push_back(each.plays ? name : "-");
        audio::preload(name, [&loaded, name](bool played) { loaded.push_back(played ? name : "-"); });
    }
    finishDecoding();
    EXPECT_EQ(loaded, expected);
    // One line for each refused sound.
    EXPECT_EQ(warnings.size(), static_cast<std::size_t>(std::ranges::count(expected, "-")));
}

TEST_F(AudioTest, ASoundIsReadOnlyAsPagesThatFollowEachOtherWhole) {
    const std::string sound = vorbisfile::write({});
    const std::string other = files::readText("low.ogg");
    // The search starts past the marker at position 0, so it finds the start of the second page,
    // which is also the length of the first.
    const std::size_t firstPage = other.find("OggS", 4);
    const std::size_t secondPage = sound.find("OggS", 4);
    std::string flipped = sound;
    // One changed bit in the last page, whose checksum is left as it was.
    flipped[sound.size() - 1] ^= 1;
    std::string reordered = sound;
    // Byte 18 of a page is the low byte of its sequence number. The second and third page trade
    // numbers, and withChecksums() then mends the sums, so that the order alone is wrong.
    std::swap(reordered[secondPage + 18], reordered[sound.find("OggS", secondPage + 4) + 18]);
    // A chain of two different streams is accepted, but `sound + sound` is not: its second copy
    // carries the serial number of the first.
    const std::pair<std::string, bool> cases[] = {
        {sound, true},
        {other, true},
        {sound + other, true},
        {flipped, false},
        {sound + "junk", false},
        {"junk" + sound, false},
        {vorbisfile::withChecksums(reordered), false},
        // A second stream that begins before the first has ended.
        {sound.substr(0, secondPage) + other.substr(0, firstPage) + sound.substr(secondPage), false},
        {sound + sound, false},
    };
    std::vector<bool> loaded;
    for (int index = 0; const auto& [file, plays] : cases) {
        const std::string name = fmt::format("{}.ogg", index++);
        writeFile(name, file);
        audio::preload(name, [&loaded](bool played) { loaded.push_back(played); });
    }
    finishDecoding();
    std::vector<bool> expected;
    for (const auto& [file, plays] : cases) expected.push_back(plays);
    EXPECT_EQ(loaded, expected);
}

TEST_F(AudioTest, WhatTheCheckOfADownloadTakesPlaysAndWhatItRefusesNeverPlays) {
    using Books = std::vector<vorbisfile::Setup::Book>;
    writeFile("nothing", "");
    ASSERT_EQ(std::system(fmt::format("oggenc -Q -r -C 1 -R 22050 -o {0}empty.ogg {0}nothing", home).c_str()), 0);
    const std::string tone = files::readText("low.ogg");
    // The books fail on how their code lengths fill the tree: 1, 1, 1 claims 3/2 of it, and 1, 2
    // only 1/2 + 1/4 = 3/4.
    const SoundCase cases[] = {
        {"tone", tone, true},
        // Silence is a sound, however little of it the file holds.
        {"empty recording", files::readText("empty.ogg"), true},
        {"one packet", vorbisfile::write({}, 1), true},
        {"headers alone", vorbisfile::write({}, 0), true},
        // The decoder refuses these as it readies itself.
        {"bare comment", vorbisfile::write({}, 200, {.comment = 7}), false},
        {"overfull book", vorbisfile::write({Books{{1}, {.entryBits = 0, .lengths = {1, 1, 1}}}}), false},
        {"underfull book", vorbisfile::write({Books{{1}, {.entryBits = 0, .lengths = {1, 2}}}}), false},
        {"crowded book", vorbisfile::write({Books{{1}, {.entryBits = 0, .lengths = {1, 1, 1}, .ordered = true}}}),
         false},
        {"cut", tone.substr(0, tone.size() / 2), false},
    };
    std::vector<std::string> damaged;
    // The handler refers to a local and outlives the call, so it is replaced below before the test
    // ends.
    files::setDamageHandler([&damaged](const std::string& name) { damaged.push_back(name); });
    expectCheckedAsPlayed(cases, std::chrono::minutes(1));
    files::setDamageHandler({});
    // Each refused file is named once and no accepted one is. The names come from the player, as
    // the check is given bytes alone.
    EXPECT_THAT(damaged, UnorderedElementsAre("bare comment.ogg", "overfull book.ogg", "underfull book.ogg",
                                              "crowded book.ogg", "cut.ogg"));
    // A sound of silence plays as one.
    EXPECT_GT(audio::play("empty recording.ogg", true, 1), 0);
    EXPECT_GT(audio::play("headers alone.ogg", false, 1), 0);
    finishDecoding();
    EXPECT_THAT(listen(), areAbout(0, 0));
}

TEST_F(AudioTest, ADecodeThatCouldNotRunSaysNothingOfTheFile) {
    std::vector<std::string> damaged;
    files::setDamageHandler([&damaged](const std::string& name) { damaged.push_back(name); });
    std::vector<bool> loaded;
    const auto preload = [&loaded] { audio::preload("low.ogg", [&loaded](bool played) { loaded.push_back(played); }); };

    // From here on no decoding thread can start, so a sound fails for a reason that has nothing to
    // do with its bytes.
    audio::refuseThreads(true);
    preload();
    audio::play("low.ogg", true, 1);
    finishDecoding();
    EXPECT_THAT(listen(), areAbout(0, 0));
    // False here means only that the sound was not decoded; the damage handler is what tells a bad
    // file apart.
    EXPECT_FALSE(audio::decodes(files::readText("low.ogg"), std::chrono::minutes(1)));
    audio::refuseThreads(false);
    // The next time it is asked for, it is decoded.
    preload();
    finishDecoding();
    files::setDamageHandler({});
    // The first failure is not remembered against the file: the same name loads on the second
    // request.
    EXPECT_THAT(loaded, ElementsAre(false, true));
    EXPECT_THAT(damaged, IsEmpty());
    EXPECT_GT(audio::play("low.ogg", true, 1), 0);
    finishDecoding();
    EXPECT_THAT(listen(), areAbout(1, 0));
}

TEST_F(AudioTest, SoundsThatBeginToDecodeTogetherAsTheGameStartsAllDecode) {
    // The first sounds of a launch are decoded on threads of their own, all at once, and each asks the converter for
    // another rate and channels than its file's: none may find the converter unready. Each launch is a process of
    // its own.
    constexpr int kLaunches = 200;
    // The number of failures becomes the exit code, which keeps only 8 bits; 32 cannot wrap round
    // to 0.
    constexpr int kSounds = 32;
    const std::string tone = files::readText("high.ogg");
    for (int launch = 0; launch < kLaunches; ++launch) {
        // The child leaves through _Exit, so it runs none of the fixture's destructors and cannot
        // disturb the parent's files.
        EXPECT_EXIT(std::_Exit(failedTogether(tone, kSounds)), ExitedWithCode(0), "") << "launch " << launch;
    }
}

TEST_F(AudioTest, ASoundMayCostToDecodeWhatTheLongestRecordingCosts) {
    constexpr auto kLongest = std::chrono::seconds(4);
    audio::setLongestSound(kLongest);
    writeTone("recorded.ogg", kHigh, 48'000, kLongest.count(), 2);
    // Eight channels at 192,000 Hz are 1,536,000 samples a second, against 384,000 in the whole of
    // the longest 48,000 Hz stereo recording.
    const vorbisfile::Format wide = {.channels = 8, .rate = 192'000, .longBlocks = true};
    // A spectral floor works its curve out band by band, for each of its coefficients.
    const vorbisfile::Setup curve = {
        .books = {{1}, {.entryBits = 1, .dimensions = 16, .values = true}},
        .curve = vorbisfile::Setup::Curve{.order = 255, .bands = 65'535},
    };
    // Varies only the number of residue stages and keeps the curve minimal, so that the stages
    // make the difference in cost.
    const auto staged = [](int stages) {
        return vorbisfile::Setup{.books = {{1}, {.entryBits = 1, .values = true}},
                                 .stages = stages,
                                 .curve = vorbisfile::Setup::Curve{.order = 1, .bands = 1}};
    };
    // Of a long block at 192 kHz, and of a short one at 22,050 Hz.
    const auto widePackets = [](double seconds) { return static_cast<int>(seconds * 192'000 / 4096); };
    // Fractions are cut off: 2 seconds are 344 packets here, while 0.2 seconds of the wide format
    // are 9 and 0.18 are 8.
    const auto packets = [](double seconds) { return static_cast<int>(seconds * 22'050 / 128); };
    // All of these last less than or just as long as the limit, so a refusal comes from the cost.
    // Stages and packets multiply: 3 stages over 8 packets pass, 8 over 8 do not, and 8 over a
    // single packet pass again.
    const SoundCase cases[] = {
        {"recorded", files::readText("recorded.ogg"), true},
        {"wide", vorbisfile::write({}, widePackets(1), {}, wide), false},
        {"wide moment", vorbisfile::write({}, widePackets(0.2), {}, wide), true},
        {"plain", vorbisfile::write({}, packets(2)), true},
        {"curve", vorbisfile::write(curve, packets(1)), true},
        {"longer curve", vorbisfile::write(curve, packets(2)), false},
        {"wide curve", vorbisfile::write(curve, widePackets(0.1), {}, wide), false},
        // Each stage of a residue reads codes over the whole block, where a recording reads a few for each sample.
        {"recorded stages", vorbisfile::write(staged(3), widePackets(0.18), {}, wide), true},
        {"more stages", vorbisfile::write(staged(8), widePackets(0.18), {}, wide), false},
        {"fewer packets of more stages", vorbisfile::write(staged(8), 1, {}, wide), true},
    };
    expectCheckedAsPlayed(cases, kLongest);
}

TEST_F(AudioTest, AChainHoldsAtMostSoManyStreams) {
    std::vector<bool> played;
    for (const int links : {vorbis::kMostStreams, vorbis::kMostStreams + 1}) {
        const std::string bytes = vorbisfile::chain({}, links, 2);
        writeFile(fmt::format("{}.ogg", links), bytes);
        // The generous length limit leaves the number of streams as the only reason to refuse.
        EXPECT_EQ(audio::decodes(bytes, std::chrono::minutes(1)), links == vorbis::kMostStreams);
        audio::preload(fmt::format("{}.ogg", links), [&played](bool loaded) { played.push_back(loaded); });
    }
    finishDecoding();
    EXPECT_THAT(played, ElementsAre(true, false));
}

}  // namespace
