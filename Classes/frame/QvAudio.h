#pragma once

#include "frame/QvCommon.h"
#include "frame/TSingleton.h"

/// The effects of group 0, which every scene may play. The areas name those of their own groups.
namespace Sound {
inline constexpr int Tap = 1;
inline constexpr int Confirm = 2;
inline constexpr int Decide = 3;  ///< A weighty choice.
inline constexpr int Cancel = 4;
inline constexpr int Paper = 5;
inline constexpr int Charms = 8;
inline constexpr int ShutterClose = 9;
inline constexpr int ShutterOpen = 10;
inline constexpr int Reward = 24;
inline constexpr int RareReward = 25;
inline constexpr int RarestReward = 26;
inline constexpr int Depart = 30;
inline constexpr int Heal = 69;
inline constexpr int Refuse = 113;
inline constexpr int Typewriter = 115;
inline constexpr int GameStart = 116;
}  // namespace Sound

/// The numbers of the effect groups, which are also those of their banks.
namespace SoundGroup {
inline constexpr int Common = 0;
inline constexpr int Dungeon = 1;
inline constexpr int Home = 2;
inline constexpr int Farm = 3;
inline constexpr int Bathhouse = 4;
inline constexpr int Smithy = 5;
inline constexpr int Market = 6;
inline constexpr int Shrine = 7;
inline constexpr int Event = 8;
inline constexpr int Talk = 9;
}  // namespace SoundGroup

/// The tracks that the code asks for; floors and talks name theirs in their data.
namespace Music {
inline constexpr int Village = 1;
inline constexpr int Title = 2;
inline constexpr int Shop = 21;
inline constexpr int Defeat = 22;
inline constexpr int Story = 23;
inline constexpr int Loading = 26;
inline constexpr int Result = 28;
inline constexpr int Escape = 29;
}  // namespace Music

/// Music, effects, voices and sound banks by number, with a stored volume level for each channel.
///
/// A track is *active* until it starts to fade out. Starting a track fades the other active ones out; starting one
/// that is active does nothing.
class QvAudio : public TSingleton<QvAudio> {
public:
    static constexpr int kMaxLevel = 7;

    /// One music track.
    class BgmData : public Ref {
    public:
        enum class State { Playing, Fading, FadingOut, Finished };

        bool init();
        /// One tick; false when the track is not fading.
        bool actionFade();
        void fadeIn(float seconds);
        void fadeTo(float seconds, float target);
        void fadeOut(float seconds);
        bool isFinish() const { return state == State::FadingOut || state == State::Finished; }
        /// The gain at the music level.
        float getMasterVolume() const;

    private:
        friend class QvAudio;

        void startFade(State fade, float target, int ticks);

        State state = State::Playing;
        int number = 0;
        int handle = 0;
        float gain = 1;
        float targetGain = 0;
        int ticksLeft = 0;
    };

    ~QvAudio() override;
    /// Starts the audio engine, reads the levels and starts the tick that steps the fades.
    bool init();
    /// Ends the audio engine and this instance.
    static void end();
    void pause();
    void resume();
    void onTimerFrame(float seconds);

    // Levels. The setters hold the level within 0 to 7, save it, and say whether that worked.

    int getVolumeMusic() const { return musicLevel; }
    int getVolumeSound() const { return soundLevel; }
    int getVolumeVOICE() const { return voiceLevel; }
    bool setVolumeMusic(int level);
    bool setVolumeSound(int level);
    bool setVolumeVOICE(int level);
    static int getMaxVolumeBGM() { return kMaxLevel; }
    static int getMaxVolumeSE() { return kMaxLevel; }
    static int getMaxVolumeVOICE() { return kMaxLevel; }

    // Music.

    static void playMusic(int number, bool loop);
    /// Looped.
    static void fadeinMusic(int number, float seconds = 1.0f);
    static void fadeVolumeMusic(int number, float seconds, float gain);
    static void fadeVolumeAllMusic(float seconds, float gain);
    /// A short fade-out.
    static void stopMusic(int number);
    static void stopAllMusic();
    static void fadeoutMusic(int number, float seconds);
    static void fadeoutMusic(BgmData* track, float seconds);
    /// Every track, over a second.
    static void fadeoutMusic();
    /// Starts the track anew even when it is playing.
    static void crossfadeMusic(int number);
    static bool isPlayingMusic(int number);
    /// Of the oldest active track; 0 when there is none.
    static int getFirstMusicNo();
    /// `done` runs whatever the outcome.
    static void loadMusic(int number, std::function<void()> done);
    static void unloadMusic(int number);

    // Effects and voices.

    /// The same number twice in a row starts only once a tick, whatever its group.
    static void playSound(int number) { playSound(SoundGroup::Common, number); }
    static void playSound(int group, int number);
    static void loadSound(int group, int number, std::function<void()> done);
    static void unloadSound(int group, int number);
    static void playVOICE(int number);
    void stopLastVOICE();
    void unloadPlayedVOICE();

    // Banks.

    /// Preloads a bank and then runs `done`, at once when there is no such bank. A new call replaces a running one,
    /// whose function is then never run. `done` may outlive its screen.
    void loadWithFileNo(int bank, std::function<void()> done = {});
    bool unloadWithFileNo(int bank);
    /// Drops all tracks at once and uncaches everything.
    void unloadAll();

private:
    static int play(const std::string& path, bool loop, float volume);
    static void load(const std::string& path, std::function<void(bool)> done);
    static void unload(const std::string& path);

    float _getVolumeBGM() const;
    float _getVolumeSE() const;
    float _getVolumeVOICE() const;
    BgmData* _findBgmData(int number) const;
    void _playBGM(BgmData* track, bool loop);
    void _setVolumeBGM(const BgmData* track);
    void _stopBGM(const BgmData* track);
    void _loadFileList();
    void _loadSetting();
    bool _saveSetting() const;

    int musicLevel = kMaxLevel;
    int soundLevel = kMaxLevel;
    int voiceLevel = kMaxLevel;
    int lastSound = -1;
    int lastVoiceHandle = 0;
    std::vector<RefPtr<BgmData>> tracks;
    std::vector<int> playedVoices;
    std::size_t bankIndex = 0;
    std::vector<std::string> bankFiles;
    std::function<void()> bankCallback;
    int bankLoads = 0;  ///< Tells the reports of the bank being loaded from those of one that it replaced.
};
