/*
 * Plays numbered music, sound effects and voices, and keeps a volume level for each of the three
 * in a settings file. Music lives in a list of tracks with their own gain and fade; a timer
 * started by init() moves the fades on, passes the volumes to the audio layer and drops finished
 * tracks. A new track sends the older ones fading out, so changes of music overlap. Effects and
 * voices play once, at the level set at that moment. Banks of files load one file after another,
 * each answer starting the next. Without init() there is no timer, and no fade advances.
 */
#include "frame/QvAudio.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "frame/Callback.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"

namespace {

using State = QvAudio::BgmData::State;

constexpr char kSettingsFile[] = "f8c6eed7b97f90e6595fa851e39eb49d";
constexpr char kTickKey[] = "wq_audio_schedule";
constexpr char kFolder[] = "200";
constexpr float kTickSeconds = 0.016666668f;
constexpr int kStopTicks = 44;
constexpr int kNoSound = -1;

/// In single precision: one second is 59 ticks.
int ticksOf(float seconds) { return static_cast<int>(seconds / kTickSeconds); }

// Turns a level of 0 to kMaxLevel into a factor of 0 to 1; the cast avoids an integer division,
// which would give 0 below the maximum.
float factorOf(int level) { return static_cast<float>(level) / QvAudio::kMaxLevel; }

std::string _getFileNameBGM(int number) { return Qv::format("%s/%s%03d.%s", kFolder, "b", number, "ogg"); }

std::string _getFileNameSE(int group, int number) {
    return Qv::format("%s/%s%03d_%03d.%s", kFolder, "s", group, number, "ogg");
}

std::string _getFileNameVOICE(int number) { return Qv::format("%s/%s/%04d.%s", kFolder, "CV", number, "ogg"); }

std::string _getFileNameLoadList(int bank) { return Qv::format("%s/%s%03d", kFolder, "s", bank); }

/// The audio files of a bank; nothing when its list is missing or damaged.
std::optional<std::vector<std::string>> _getLoadFileList(int bank) {
    const JsonDocument list = json::parse(files::readText(_getFileNameLoadList(bank)));
    if (!list) return std::nullopt;
    std::vector<std::string> paths;
    for (const Json& item : json::items(list.get(), "b")) {
        // Music is numbered across all banks, effects within their bank: in bank 3, number 12 is
        // "200/b012.ogg" as music and "200/s003_012.ogg" as an effect.
        if (item.type == Json::Type::Number) paths.push_back(_getFileNameBGM(item.intValue));
    }
    for (const Json& item : json::items(list.get(), "s")) {
        if (item.type == Json::Type::Number) paths.push_back(_getFileNameSE(bank, item.intValue));
    }
    return paths;
}

// Fits a plain function to the loader's callback by dropping the success flag, so the caller goes
// on even when a file could not be loaded.
std::function<void(bool)> whateverTheOutcome(std::function<void()> done) {
    return [done = std::move(done)](bool) { callIfSet(done); };
}

}  // namespace

bool QvAudio::BgmData::init() {
    *this = {};
    return true;
}

// The gain is left alone, so a new fade continues from the present loudness, even in the middle of
// another fade.
void QvAudio::BgmData::startFade(State fade, float target, int ticks) {
    state = fade;
    targetGain = target;
    ticksLeft = ticks;
}

bool QvAudio::BgmData::actionFade() {
    if (state != State::Fading && state != State::FadingOut) return false;
    if (ticksLeft > 1) {
        // Dividing what is left by the ticks left gives even steps: from 0 to 1 in 4 ticks the
        // gain goes 0.25, 0.5, 0.75, and the branch below sets exactly 1.
        gain += (targetGain - gain) / static_cast<float>(ticksLeft--);
    } else {
        gain = targetGain;
        ticksLeft = 0;
        state = state == State::FadingOut ? State::Finished : State::Playing;
    }
    // True on the last tick too, so that onTimerFrame() passes the final gain on.
    return true;
}

void QvAudio::BgmData::fadeIn(float seconds) {
    gain = 0;
    fadeTo(seconds, 1);
}

// Fading to 0 this way only makes the track silent: it ends as Playing and stays in the list.
// fadeOut() ends as Finished, and the timer then stops and removes the track.
void QvAudio::BgmData::fadeTo(float seconds, float target) { startFade(State::Fading, target, ticksOf(seconds)); }

void QvAudio::BgmData::fadeOut(float seconds) { startFade(State::FadingOut, 0, ticksOf(seconds)); }

// The track's fade and the player's music level are multiplied, so either can change without
// disturbing the other: gain 0.5 at half level gives 0.25.
float QvAudio::BgmData::getMasterVolume() const { return gain * getInstance()->_getVolumeBGM(); }

// The timer's function holds a plain pointer to this object, so the timer must end with it.
QvAudio::~QvAudio() { scheduler::cancel(this, kTickKey); }

bool QvAudio::init() {
    audio::setLongestSound(std::chrono::seconds(QvSettings::get().limits.soundSeconds));
    // When the audio layer does not start, the stored levels are not read and no timer is set.
    if (!audio::start()) return false;
    _loadSetting();
    scheduler::repeat(this, kTickKey, kTickSeconds, [this] { onTimerFrame(kTickSeconds); });
    return true;
}

void QvAudio::end() {
    audio::end();
    releaseInstance();
}

void QvAudio::pause() { audio::pauseAll(); }

void QvAudio::resume() { audio::resumeAll(); }

void QvAudio::onTimerFrame(float) {
    for (BgmData* track : tracks) {
        if (track->actionFade()) _setVolumeBGM(track);
    }
    // Takes one finished track a tick; if several end together, the next ticks remove the others.
    // Erasing one found element also avoids changing the list while looping over it.
    const auto finished = std::ranges::find(tracks, State::Finished, &BgmData::state);
    if (finished != tracks.end()) {
        _stopBGM(*finished);
        tracks.erase(finished);
    }
    // Forgetting the number lets the same effect play again from the next tick on.
    if (lastSound > 0) lastSound = kNoSound;
}

bool QvAudio::setVolumeMusic(int level) {
    musicLevel = std::clamp(level, 0, kMaxLevel);
    // Music already playing follows at once, in proportion to its gain. Effects and voices take up
    // a new level only with the next one played.
    for (const BgmData* track : tracks) _setVolumeBGM(track);
    return _saveSetting();
}

bool QvAudio::setVolumeSound(int level) {
    soundLevel = std::clamp(level, 0, kMaxLevel);
    return _saveSetting();
}

bool QvAudio::setVolumeVOICE(int level) {
    voiceLevel = std::clamp(level, 0, kMaxLevel);
    return _saveSetting();
}

float QvAudio::_getVolumeBGM() const { return factorOf(musicLevel); }

float QvAudio::_getVolumeSE() const { return factorOf(soundLevel); }

float QvAudio::_getVolumeVOICE() const { return factorOf(voiceLevel); }

void QvAudio::_loadSetting() {
    const JsonDocument stored = json::parse(Qv::loadFile(kSettingsFile, Qv::getResoucePath()));
    musicLevel = json::getInt(stored.get(), "bgm", musicLevel);
    soundLevel = json::getInt(stored.get(), "se", soundLevel);
    voiceLevel = json::getInt(stored.get(), "voice", voiceLevel);
}

bool QvAudio::_saveSetting() const {
    const std::string text = Qv::encodeJSON({{"bgm", musicLevel}, {"se", soundLevel}, {"voice", voiceLevel}});
    return Qv::saveFile(kSettingsFile, text, Qv::getResoucePath());
}

void QvAudio::playMusic(int number, bool loop) {
    // Asking for music that is already playing lets it run on instead of starting it again.
    if (isPlayingMusic(number)) return;
    BgmData* track = make<BgmData>();
    track->number = number;
    getInstance()->_playBGM(track, loop);
}

void QvAudio::fadeinMusic(int number, float seconds) {
    if (isPlayingMusic(number)) return;
    BgmData* track = make<BgmData>();
    track->number = number;
    // Comes before _playBGM(), which starts the track at its present volume; the gain of 0 makes
    // that start silent.
    track->fadeIn(seconds);
    getInstance()->_playBGM(track, true);
}

void QvAudio::fadeVolumeMusic(int number, float seconds, float gain) {
    if (BgmData* track = getInstance()->_findBgmData(number)) track->fadeTo(seconds, gain);
}

void QvAudio::fadeVolumeAllMusic(float seconds, float gain) {
    for (BgmData* track : getInstance()->tracks) {
        if (!track->isFinish()) track->fadeTo(seconds, gain);
    }
}

void QvAudio::stopMusic(int number) {
    // 44 ticks are a little under three quarters of a second, short but without an abrupt cut.
    if (BgmData* track = getInstance()->_findBgmData(number)) track->startFade(State::FadingOut, 0, kStopTicks);
}

void QvAudio::stopAllMusic() {
    for (BgmData* track : getInstance()->tracks) {
        if (!track->isFinish()) track->startFade(State::FadingOut, 0, kStopTicks);
    }
}

void QvAudio::fadeoutMusic(int number, float seconds) { fadeoutMusic(getInstance()->_findBgmData(number), seconds); }

void QvAudio::fadeoutMusic(BgmData* track, float seconds) {
    if (track) track->fadeOut(seconds);
}

void QvAudio::fadeoutMusic() {
    for (BgmData* track : getInstance()->tracks) track->fadeOut(1);
}

void QvAudio::crossfadeMusic(int number) {
    // The old tracks go first, because fadeoutMusic() reaches all tracks in the list and would
    // fade the new one out as well.
    fadeoutMusic();
    fadeinMusic(number);
}

bool QvAudio::isPlayingMusic(int number) { return getInstance()->_findBgmData(number) != nullptr; }

int QvAudio::getFirstMusicNo() {
    for (const BgmData* track : getInstance()->tracks) {
        if (!track->isFinish()) return track->number;
    }
    // 0 stands for no music, so callers must not read it as a track.
    return 0;
}

void QvAudio::loadMusic(int number, std::function<void()> done) {
    load(_getFileNameBGM(number), whateverTheOutcome(std::move(done)));
}

void QvAudio::unloadMusic(int number) { unload(_getFileNameBGM(number)); }

QvAudio::BgmData* QvAudio::_findBgmData(int number) const {
    for (BgmData* track : tracks) {
        if (track->number == number && !track->isFinish()) return track;
    }
    return nullptr;
}

void QvAudio::_playBGM(BgmData* track, bool loop) {
    track->handle = play(_getFileNameBGM(track->number), loop, track->getMasterVolume());
    // A negative handle means that playing failed. The earlier music then goes on, and the new
    // track is not listed.
    if (track->handle < 0) return;
    // Must run before the new track joins the list, or it would be faded out with the others.
    stopAllMusic();
    tracks.push_back(track);
}

void QvAudio::_setVolumeBGM(const BgmData* track) {
    if (track) audio::setVolume(track->handle, track->getMasterVolume());
}

void QvAudio::_stopBGM(const BgmData* track) {
    if (track) audio::stop(track->handle);
}

void QvAudio::playSound(int group, int number) {
    QvAudio* self = getInstance();
    // Drops a repeat of the number played last until the timer clears it, so an effect asked for
    // twice within a frame does not sound doubled.
    if (number == self->lastSound) return;
    self->lastSound = number;
    play(_getFileNameSE(group, number), false, self->_getVolumeSE());
}

void QvAudio::loadSound(int group, int number, std::function<void()> done) {
    load(_getFileNameSE(group, number), whateverTheOutcome(std::move(done)));
}

void QvAudio::unloadSound(int group, int number) { unload(_getFileNameSE(group, number)); }

void QvAudio::playVOICE(int number) {
    QvAudio* self = getInstance();
    self->lastVoiceHandle = play(_getFileNameVOICE(number), false, self->_getVolumeVOICE());
    // Noted on each play, repeats included, so that unloadPlayedVOICE() can later free the voices
    // of a scene without being told which they were.
    self->playedVoices.push_back(number);
}

void QvAudio::stopLastVOICE() {
    // 0 stands for no voice. Exchanging the handle makes a second call do nothing, rather than
    // stop a handle already given up.
    if (lastVoiceHandle != 0) audio::stop(std::exchange(lastVoiceHandle, 0));
}

void QvAudio::unloadPlayedVOICE() {
    for (const int number : playedVoices) unload(_getFileNameVOICE(number));
    playedVoices.clear();
}

void QvAudio::loadWithFileNo(int bank, std::function<void()> done) {
    auto paths = _getLoadFileList(bank);
    if (!paths) {
        // The function runs even without a list, so that a caller who waits for the bank is not
        // left hanging.
        callIfSet(done);
        return;
    }
    bankFiles = std::move(*paths);
    bankIndex = 0;
    bankCallback = std::move(done);
    // Gives this load a new number. Answers that still belong to an earlier load then no longer
    // match and are ignored; that load's function has been replaced and does not run.
    ++bankLoads;
    _loadFileList();
}

void QvAudio::_loadFileList() {
    if (bankIndex < bankFiles.size()) {
        load(bankFiles[bankIndex], [startedAs = bankLoads](bool) {
            // An answer may come after end() has released the object, so its existence is checked
            // before getInstance() is used.
            if (!hasInstance() || getInstance()->bankLoads != startedAs) return;
            // Moves on whether or not the file loaded, so one bad file does not hold up the bank.
            // With three files the index goes 0, 1, 2, and at 3 the function runs.
            ++getInstance()->bankIndex;
            getInstance()->_loadFileList();
        });
        return;
    }
    // Cleared first, because the function may start the next bank.
    bankFiles.clear();
    callIfSet(std::exchange(bankCallback, nullptr));
}

bool QvAudio::unloadWithFileNo(int bank) {
    // Reads the list again instead of using bankFiles, which is empty once a load has finished and
    // may belong to another bank.
    const auto paths = _getLoadFileList(bank);
    if (!paths) return false;
    for (const std::string& path : *paths) unload(path);
    return true;
}

void QvAudio::unloadAll() {
    tracks.clear();
    // If a file of a bank is still loading, its answer finds the list empty, which ends the load
    // and runs its function.
    bankFiles.clear();
    audio::uncacheAll();
}

int QvAudio::play(const std::string& path, bool loop, float volume) { return audio::play(path, loop, volume); }

void QvAudio::load(const std::string& path, std::function<void(bool)> done) { audio::preload(path, std::move(done)); }

void QvAudio::unload(const std::string& path) { audio::uncache(path); }
