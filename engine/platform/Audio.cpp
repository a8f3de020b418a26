#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/OggDecoder.h"
#include "engine/platform/VorbisHeaders.h"
#include "engine/platform/WhenReady.h"

namespace eng::audio {

namespace {

/// The rate of the content's files, which then need no resampling.
constexpr int kRate = 22050;
constexpr int kBufferFrames = 512;
constexpr int kChannels = 32;
constexpr int kNoChannel = -1;
/// Of 16-bit stereo.
constexpr std::size_t kFrameBytes = 4;
/// What a sound that is silence plays: the mixer is never given a sound of no length.
constexpr std::size_t kSilenceBytes = kBufferFrames * kFrameBytes;

/// What a decode gave. One that could not run says nothing of the file.
struct Decoded {
    bool ran = false;
    std::optional<Samples> samples;
};

struct Sound {
    enum class State { Decoding, Ready, Damaged };

    State state = State::Decoding;
    std::shared_future<Decoded> decoded;
    Mix_Chunk chunk{};
};

/// One call of `play`. It has no channel until its sound is decoded.
struct Voice {
    std::shared_ptr<Sound> sound;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    int channel = kNoChannel;
};

/// A decode on a thread of its own, which is joined once it has ended.
struct Decode {
    SDL_Thread* thread;
    std::shared_future<Decoded> decoded;
};

struct Mixer {
    bool started = false;
    std::chrono::seconds longestSound = std::chrono::minutes(10);
    std::map<std::string, std::shared_ptr<Sound>> sounds;
    std::vector<Decode> decodes;
    std::map<int, Voice> voices;
    int lastHandle = 0;
    /// Every waiting preload report holds a copy, and is dropped when the mixer has ended since.
    std::shared_ptr<const bool> ticket = std::make_shared<bool>();
    std::function<void(const std::string&, bool, float)> observer;
    bool threadsRefused = false;
};

Mixer& mixer() {
    static auto* instance = new Mixer;
    return *instance;
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    logging::warning("No sound device: playing in silence");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

void applyVolume(const Voice& voice) {
    if (voice.channel == kNoChannel) return;
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void stopVoices(const std::function<bool(int handle, const Voice&)>& chosen) {
    std::erase_if(mixer().voices, [&](const auto& entry) {
        if (!chosen(entry.first, entry.second)) return false;
        if (entry.second.channel != kNoChannel) Mix_HaltChannel(entry.second.channel);
        return true;
    });
}

/// When all channels are taken an effect is left out, but a loop, which would be missed for long, gets a new one.
int findChannel(bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    return channel == kNoChannel && loop ? Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1 : channel;
}

void startVoice(int handle) {
    const int channel = findChannel(mixer().voices.at(handle).loop);
    if (channel == kNoChannel) return stop(handle);
    stopVoices([&](int, const Voice& ended) { return ended.channel == channel; });

    Voice& voice = mixer().voices.at(handle);
    voice.channel = channel;
    applyVolume(voice);
    Mix_PlayChannel(channel, &voice.sound->chunk, voice.loop ? -1 : 0);
}

void startWaitingVoices() {
    std::vector<int> due;
    for (const auto& [handle, voice] : mixer().voices) {
        if (voice.channel == kNoChannel && !voice.paused && voice.sound->state == Sound::State::Ready) {
            due.push_back(handle);
        }
    }
    for (const int handle : due) startVoice(handle);
}

void stopVoicesOf(const Sound& sound) {
    stopVoices([&](int, const Voice& voice) { return voice.sound.get() == &sound; });
}

/// Takes over the result of a decode that has ended. A decode that could not run leaves the file as it is, and the
/// sound is decoded again when it is next asked for.
void adopt(const std::string& name, Sound& sound) {
    if (sound.state != Sound::State::Decoding) return;
    const Decoded& decoded = sound.decoded.get();
    if (!decoded.ran) {
        logging::warning(fmt::format("sound {} could not be decoded: no thread could start", name));
        stopVoicesOf(sound);
        if (const auto cached = mixer().sounds.find(files::normalName(name));
            cached != mixer().sounds.end() && cached->second.get() == &sound) {
            mixer().sounds.erase(cached);
        }
        return;
    }
    if (!decoded.samples) {
        sound.state = Sound::State::Damaged;
        logging::unusable("sound", name, "is damaged");
        files::reportDamaged(name);
        stopVoicesOf(sound);
        return;
    }
    const Samples& samples = *decoded.samples;
    sound.state = Sound::State::Ready;
    sound.chunk = {0, const_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size()), MIX_MAX_VOLUME};
    startWaitingVoices();
}

void forgetEndedDecodes() {
    std::erase_if(mixer().decodes, [](const Decode& decode) {
        if (!isReady(decode.decoded)) return false;
        SDL_WaitThread(decode.thread, nullptr);
        return true;
    });
}

/// Runs the job on a thread whose stack is of a size known to hold what the decoding library puts there, whatever the
/// platform's default for threads. Null when no thread could start; the job has not run then.
SDL_Thread* startDecoder(std::function<void()> job) {
    if (mixer().threadsRefused) return nullptr;
    using Job = std::function<void()>;
    auto handedOver = std::make_unique<Job>(std::move(job));
    const auto run = [](void* data) {
        const std::unique_ptr<Job> job(static_cast<Job*>(data));
        (*job)();
        return 0;
    };
    SDL_Thread* thread = SDL_CreateThreadWithStackSize(run, "sound", vorbis::kDecoderStackBytes, handedOver.get());
    // The thread owns the job once it exists.
    if (thread) static_cast<void>(handedOver.release());
    return thread;
}

std::shared_future<Decoded> decodeAside(const std::string& path, std::chrono::seconds longest) {
    auto promise = std::make_shared<std::promise<Decoded>>();
    std::shared_future<Decoded> decoded = promise->get_future().share();
    SDL_Thread* thread = startDecoder([promise, path, longest] {
        std::optional<Samples> samples = decodeOgg(path, kRate, longest);
        if (samples && samples->empty()) samples->assign(kSilenceBytes, 0);
        promise->set_value({true, std::move(samples)});
    });
    if (!thread) {
        promise->set_value({});
        return decoded;
    }
    forgetEndedDecodes();
    mixer().decodes.push_back({thread, decoded});
    return decoded;
}

/// The cached sound, whose decode starts now when it is new. Null when the file is missing.
std::shared_ptr<Sound> load(const std::string& spelling) {
    if (!start()) return nullptr;
    const std::string name = files::normalName(spelling);
    if (const auto cached = mixer().sounds.find(name); cached != mixer().sounds.end()) return cached->second;
    const std::string path = files::resolve(name);
    if (path.empty()) {
        logging::unusable("sound", name);
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->decoded = decodeAside(path, mixer().longestSound);
    return mixer().sounds[name] = sound;
}

}  // namespace

bool start() {
    if (mixer().started) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The device may convert samples as it opens, beside a check of a download that decodes on another thread.
    readySampleConversion();
    mixer().started = openDevice() || openSilentDevice();
    if (mixer().started) Mix_AllocateChannels(kChannels);
    return mixer().started;
}

void setLongestSound(std::chrono::seconds longest) { mixer().longestSound = longest; }

bool decodes(std::string_view bytes, std::chrono::seconds longest) {
    bool sound = false;
    SDL_Thread* thread = startDecoder([&] { sound = decodesOgg(bytes, kRate, longest); });
    if (!thread) {
        logging::warning("A sound could not be checked: no thread could start");
        return false;
    }
    SDL_WaitThread(thread, nullptr);
    return sound;
}

void end() {
    if (!std::exchange(mixer().started, false)) return;
    uncacheAll();
    waitUntilIdle();
    mixer().ticket = std::make_shared<bool>();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int play(const std::string& name, bool loop, float volume) {
    const std::shared_ptr<Sound> sound = load(name);
    if (!sound || sound->state == Sound::State::Damaged) return kNoHandle;
    const int handle = ++mixer().lastHandle;
    mixer().voices[handle] = {sound, loop, volume};
    if (sound->state == Sound::State::Ready) {
        startVoice(handle);
    } else {
        whenReady(sound->decoded, [name, sound] { adopt(name, *sound); });
    }
    if (mixer().observer) mixer().observer(name, loop, volume);
    return handle;
}

void setVolume(int handle, float volume) {
    const auto found = mixer().voices.find(handle);
    if (found == mixer().voices.end()) return;
    found->second.volume = volume;
    applyVolume(found->second);
}

void stop(int handle) {
    stopVoices([&](int other, const Voice&) { return other == handle; });
}

void pauseAll() {
    if (!mixer().started) return;
    for (auto& [handle, voice] : mixer().voices) voice.paused = true;
    Mix_Pause(-1);
}

void resumeAll() {
    if (!mixer().started) return;
    for (auto& [handle, voice] : mixer().voices) voice.paused = false;
    Mix_Resume(-1);
    startWaitingVoices();
}

void preload(const std::string& name, std::function<void(bool loaded)> done) {
    const std::shared_ptr<Sound> sound = load(name);
    auto report = [name, sound, done = std::move(done), ticket = mixer().ticket] {
        if (ticket != mixer().ticket) return;
        if (sound) adopt(name, *sound);
        if (done) done(sound && sound->state == Sound::State::Ready);
    };
    if (sound) {
        whenReady(sound->decoded, std::move(report));
    } else {
        mainloop::post(std::move(report));
    }
}

void uncache(const std::string& name) {
    const auto cached = mixer().sounds.extract(files::normalName(name));
    if (cached) stopVoices([&](int, const Voice& voice) { return voice.sound == cached.mapped(); });
}

void uncacheAll() {
    stopVoices([](int, const Voice&) { return true; });
    mixer().sounds.clear();
}

void waitUntilIdle() {
    for (const Decode& decode : std::exchange(mixer().decodes, {})) SDL_WaitThread(decode.thread, nullptr);
}

bool isBusy() { return mixer().ticket.use_count() > 1; }

void refuseThreads(bool refused) { mixer().threadsRefused = refused; }

void setPlayObserver(std::function<void(const std::string& name, bool loop, float volume)> observer) {
    mixer().observer = std::move(observer);
}

}  // namespace eng::audio
