// The sounds: an Ogg file, decoded and played as the game plays music and effects. The kind says which, and whether
// the checksums of the pages are made right first, so that a changed header is read and not merely refused.

#include <filesystem>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "frame/QvAudio.h"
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
    return seeds;
}

// Music fades in and out over a second and more; an effect plays once.
bool readSound(std::string_view input) {
    constexpr int kFramesPlayed = 90;
    const std::size_t kind = takeKind(input, kSoundKinds);
    const bool music = kind == kMusic || kind == kCheckedMusic;
    const std::string name = music ? kMusicFile : kEffectFile;
    writeFile(name, kind >= kCheckedMusic ? vorbisfile::withChecksums(std::string(input)) : std::string(input));
    QvAudio::getInstance()->init();
    if (music) {
        QvAudio::loadMusic(kNumber, {});
    } else {
        QvAudio::loadSound(SoundGroup::Common, kNumber, {});
    }
    audio::waitUntilIdle();
    runFrames(1);

    const bool playable = audio::play(name, false, 0) != audio::kNoHandle;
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
