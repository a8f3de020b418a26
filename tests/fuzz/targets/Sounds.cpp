// The sounds: an Ogg file, decoded and played as the game plays music and effects. The kind says which, and whether
// the checksums of the pages are made right first, so that a changed header is read and not merely refused. The check
// of a download must take what plays, and only that.

#include <chrono>
#include <filesystem>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/VorbisHeaders.h"
#include "frame/QvAudio.h"
#include "frame/QvSettings.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "support/VorbisFile.h"

namespace fuzz {
namespace {

enum SoundKind { kMusic, kEffect, kCheckedMusic, kCheckedEffect, kSoundKinds };

constexpr int kNumber = 1;
constexpr char kMusicFile[] = "200/b001.ogg";
constexpr char kEffectFile[] = "200/s000_001.ogg";

}  // namespace

Inputs soundSeeds() {
    constexpr std::size_t kLargest = 16 * 1024;
    Inputs seeds;
    for (const char* folder : {"data/200", "server/resources/200"}) {
        for (const std::string& path : sampleFiles(folder, ".ogg")) {
            if (std::filesystem::file_size(path) > kLargest) continue;
            seeds.push_back(withKind(seeds.size() % kSoundKinds, files::readText(path)));
        }
    }
    // Small files whose setup headers hold little but codebooks, near the bounds.
    using Books = std::vector<vorbisfile::Setup::Book>;
    for (const vorbisfile::Setup& setup : {vorbisfile::Setup{Books{{1}, {16}}, 1, 1}, {Books{{8, 2}, {3, 4}}, 2, 2}}) {
        seeds.push_back(withKind(kCheckedEffect, vorbisfile::write(setup, 20)));
    }
    // Near what a sound may cost: the longest chain, the most channels at the highest rate, packets that each draw the
    // dearest curve on every channel, and residues of every stage.
    const vorbisfile::Format wide = {
        .channels = vorbis::kMostChannels, .rate = vorbis::kHighestRate, .longBlocks = true};
    const vorbisfile::Setup curve = {.books = {{1}, {.entryBits = 1, .dimensions = 16, .values = true}},
                                     .curve = vorbisfile::Setup::Curve{.order = 255, .bands = 65'535}};
    constexpr int kWidePackets = 1'700;
    constexpr int kCurvePackets = 120;
    constexpr int kStagedPackets = 20;
    const vorbisfile::Setup staged = {.books = {{1}, {.entryBits = 1, .values = true}},
                                      .stages = 8,
                                      .curve = vorbisfile::Setup::Curve{.order = 1, .bands = 1}};
    seeds.push_back(withKind(kCheckedMusic, vorbisfile::chain({}, vorbis::kMostStreams, 2, wide)));
    seeds.push_back(withKind(kCheckedEffect, vorbisfile::write({}, kWidePackets, {}, wide)));
    seeds.push_back(withKind(kCheckedMusic, vorbisfile::write(curve, kCurvePackets, {}, wide)));
    seeds.push_back(withKind(kCheckedEffect, vorbisfile::write(staged, kStagedPackets, {}, wide)));
    return seeds;
}

// Music fades in and out over a second and more; an effect plays once.
bool readSound(std::string_view input) {
    constexpr int kFramesPlayed = 90;
    const std::size_t kind = takeKind(input, kSoundKinds);
    const bool music = kind == kMusic || kind == kCheckedMusic;
    const std::string name = music ? kMusicFile : kEffectFile;
    const std::string file = kind >= kCheckedMusic ? vorbisfile::withChecksums(std::string(input)) : std::string(input);
    writeFile(name, file);
    QvAudio::getInstance()->init();
    if (music) {
        QvAudio::loadMusic(kNumber, {});
    } else {
        QvAudio::loadSound(SoundGroup::Common, kNumber, {});
    }
    audio::waitUntilIdle();
    runFrames(1);

    const bool playable = audio::play(name, false, 0) != audio::kNoHandle;
    const bool kept = audio::decodes(file, std::chrono::seconds(QvSettings::get().limits.soundSeconds));
    require(kept == playable, kept ? "a sound that is kept does not play" : "a sound that plays is not kept");
    if (music) {
        QvAudio::crossfadeMusic(kNumber);
        runFrames(kFramesPlayed);
        QvAudio::stopAllMusic();
    } else {
        QvAudio::playSound(kNumber);
    }
    runFrames(kFramesPlayed);
    if (music) {
        QvAudio::unloadMusic(kNumber);
    } else {
        QvAudio::unloadSound(SoundGroup::Common, kNumber);
    }
    return playable;
}

}  // namespace fuzz
