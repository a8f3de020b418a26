/*
 * Checks the fades of the music, the limit on repeated effects, the stored volume levels and the
 * loading of sound banks. All of it goes through the QvAudio singleton, which the fixture
 * initialises for each test because one test ends it. Started files are recorded in order, and
 * fades and preloads advance as frames run.
 */
#include <gmock/gmock.h>

#include "frame/QvAudio.h"
#include "frame/QvCodec.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AudioTest : public GameTest {
protected:
    AudioTest() { QvAudio::getInstance()->init(); }

    // A finished load is passed on in a frame and may start another, so one wait is not enough.
    // Ten rounds leave room for the six files that the bank test counts.
    static void finishPreloads() {
        for (int file = 0; file < 10; ++file) {
            audio::waitUntilIdle();
            runFrames(1);
        }
    }
};

TEST_F(AudioTest, AFadeOfOneSecondTakes59EqualSteps) {
    QvAudio::BgmData track;
    track.fadeIn(1);
    for (int tick = 1; tick <= 59; ++tick) {
        ASSERT_TRUE(track.actionFade());
        ASSERT_NEAR(track.getMasterVolume(), tick / 59.0, 1e-5);
    }
    // The 59th step has reached full volume, so the next call has nothing left to do and says so.
    EXPECT_FALSE(track.actionFade());

    QvAudio::getInstance()->setVolumeMusic(2);
    // With no time given, the first step goes straight to half volume. At level 2 of 7 that makes
    // 0.5 × 2/7 = 1/7.
    track.fadeTo(0, 0.5f);
    track.actionFade();
    EXPECT_FLOAT_EQ(track.getMasterVolume(), 1.0f / 7);
}

TEST_F(AudioTest, ANewTrackReplacesTheActiveOneUnlessItCannotPlay) {
    QvAudio::playMusic(Music::Village, true);
    QvAudio::fadeinMusic(Music::Village);
    // A track that cannot play must not stop the one that is going.
    QvAudio::playMusic(999, true);
    EXPECT_EQ(QvAudio::getFirstMusicNo(), Music::Village);

    QvAudio::fadeinMusic(Music::Title);
    EXPECT_FALSE(QvAudio::isPlayingMusic(Music::Village));
    QvAudio::crossfadeMusic(Music::Title);
    runSeconds(2);
    EXPECT_EQ(QvAudio::getFirstMusicNo(), Music::Title);
    // The fade-in of the village track, which was already playing, started no file, while the
    // crossfade to the title track started it a second time.
    EXPECT_THAT(played, ElementsAre("200/b001.ogg", "200/b002.ogg", "200/b002.ogg"));

    QvAudio::stopAllMusic();
    QvAudio::fadeVolumeAllMusic(1, 1);
    EXPECT_EQ(QvAudio::getFirstMusicNo(), 0) << "a track that is going does not come back";
}

TEST_F(AudioTest, AnEffectNumberStartsOnceATick) {
    QvAudio::playSound(Sound::Tap);
    // Number 1 has just been started by the tap sound, so this call is dropped although its group
    // is another. Two frames later the same call plays.
    QvAudio::playSound(SoundGroup::Talk, 1);
    runFrames(2);
    QvAudio::playSound(SoundGroup::Talk, 1);
    EXPECT_THAT(played, ElementsAre("200/s000_001.ogg", "200/s009_001.ogg"));
}

TEST_F(AudioTest, LevelsAreClampedStoredAndUsed) {
    EXPECT_TRUE(QvAudio::getInstance()->setVolumeMusic(-3));
    QvAudio::getInstance()->setVolumeSound(3);
    QvAudio::getInstance()->setVolumeVOICE(12);
    // The levels must outlast both the removal of the user's files and the end of the singleton.
    Qv::removeUserDirectory();
    QvAudio::end();

    QvAudio* restarted = QvAudio::getInstance();
    restarted->init();
    EXPECT_EQ(restarted->getVolumeMusic(), 0);
    EXPECT_EQ(restarted->getVolumeVOICE(), 7);
    float volume = 0;
    audio::setPlayObserver([&](const std::string&, bool, float value) { volume = value; });
    QvAudio::playSound(Sound::Tap);
    EXPECT_FLOAT_EQ(volume, 3.0f / 7);
}

TEST_F(AudioTest, BanksReportOnceEvenWithMissingFiles) {
    writeFile("200/s050", R"({"b": ["x", 998], "s": [1, 2]})");
    writeFile("200/s051", R"({"s": [3, 4]})");
    writeFile("200/s052", "{}");
    std::string heard;
    QvAudio* manager = QvAudio::getInstance();
    manager->loadWithFileNo(52, [&] { heard += "empty "; });
    manager->loadWithFileNo(53, [&] { heard += "absent "; });
    // A bank without files has nothing to wait for, so its callback has run before loadWithFileNo
    // returns.
    EXPECT_EQ(heard, "empty absent ");
    EXPECT_FALSE(manager->unloadWithFileNo(53));

    heard.clear();
    warnings.clear();
    manager->loadWithFileNo(51, [&] { heard += "replaced "; });
    // This load replaces bank 51 before it is done, so the callback of 51 is never called. Asking
    // for 51 again from inside the callback must work as well.
    manager->loadWithFileNo(50, [&] {
        heard += "first ";
        manager->loadWithFileNo(51, [&] { heard += "chained "; });
    });
    manager->unloadWithFileNo(52);
    EXPECT_THAT(heard, IsEmpty());
    finishPreloads();
    EXPECT_EQ(heard, "first chained ");
    // Bank 50 lists four entries, but "x" is no number, which leaves 998, 1 and 2. With two files
    // of bank 51 and one from its replaced load, that makes 1 + 3 + 2 = 6.
    EXPECT_EQ(warnings.size(), 6u) << "one of the replaced bank, then three and two";
}

}  // namespace
