/*
 * Draws two dials, one for music and one for effects, each a counter with an arrow above and
 * below. An arrow's tap carries its VolumeType and its counter to _changeVolume, which steps the
 * counter and hands the new value to QvAudio. QvAudio's levels are read once, when the dials are
 * built; from then on each step starts from the counter.
 */
#include "home/settings/HomeOtherSoundLayer.h"

#include "frame/CounterCell.h"

// What tells one dial from the other: the name and its font size, the offset from the paper's
// centre, and the types that its two arrows send.
struct HomeOtherSoundLayer::Dial {
    const char* name;
    int nameSize;
    float x;
    VolumeType up;
    VolumeType down;
};

namespace {

constexpr char kSheet[] = "100/013.plist";
/// Of the first arrow; the others follow in the order of their types.
constexpr int kArrowZ = 11;

void addKeeper(Node* paper) {
    Sprite* keeper = Qv::addSprite(paper, "101.100.1.png", At::center(0, 30, 0));
    keeper->setAnchorPoint({0, 0.5f});
    keeper->setCascadeOpacity(true);
    Sprite* balloon = Qv::addSprite(keeper, "101/202.pvr.ccz", At::top(-70, -75, 1));
    balloon->setAnchorPoint({0, 0});
    balloon->setCascadeOpacity(true);
    constexpr TextStyle kInk{.color = {53, 43, 41}, .align = TextAlign::Left};
    Qv::addLabel(balloon, "這裡可以更改音量！\n多方便啊～", 27, kInk, At::top(30, -40, 0))->setAnchorPoint({0, 1});
}

// Level 0 is drawn at opacity 100, any other at the full 255. It has to run after each change of
// the value, as the counter does not do this by itself here.
void dimWhenSilent(CounterCell* cell) { cell->setOpacity(cell->getValue() == 0 ? 100 : 255); }

}  // namespace

void HomeOtherSoundLayer::onEnter() {
    MainModalLayers::onEnter();
    frames::addSheet(kSheet);
}

void HomeOtherSoundLayer::onExit() {
    frames::removeSheet(kSheet);
    MainModalLayers::onExit();
}

void HomeOtherSoundLayer::onEnterAnimation(float delay) {
    Sprite* paper = addPaper();
    addCloseButton(paper, At::top(-140, -80, 1), 0);
    addKeeper(paper);
    const QvAudio* audio = QvAudio::getInstance();
    addDial(paper, {"BGM", 50, -120, VolumeType::MusicUp, VolumeType::MusicDown}, audio->getVolumeMusic());
    addDial(paper, {"音效", 40, 170, VolumeType::SoundUp, VolumeType::SoundDown}, audio->getVolumeSound());
    MainModalLayers::onEnterAnimation(delay);
}

void HomeOtherSoundLayer::addDial(Node* paper, const Dial& dial, int level) {
    Sprite* drum = Qv::addSprite(paper, "100.013.1.png", At::center(dial.x, -50));
    drum->setCascadeOpacity(true);
    // The anchor is the label's lower right corner, so a longer name grows away from the drum and
    // not into it.
    Qv::addLabel(drum, dial.name, dial.nameSize, {}, At::point(-20, 0))->setAnchorPoint({1, 0});

    CounterCell* cell = Qv::add(drum, CounterCell::create(0), At::center());
    if (cell) {
        cell->showValue(level);
        dimWhenSilent(cell);
    }
    // This lambda may capture by reference because it runs only within addDial. The inner step
    // outlives the call, so it copies the type and the counter's pointer.
    const auto addArrow = [&](const char* frameName, At at, VolumeType type) {
        const auto step = [this, type, cell] { _changeVolume(type, cell); };
        // The types count from 0, so the z-orders run from 11 for MusicUp to 14 for SoundDown.
        return Qv::addButton(drum, menu, frameName, at, kArrowZ + static_cast<int>(type), step);
    };
    addArrow("100.013.3.png", At::top(0, 0), dial.up)->setAnchorPoint({0.5f, 0});
    addArrow("100.013.4.png", At::bottom(0, 0), dial.down)->setAnchorPoint({0.5f, 1});
}

void HomeOtherSoundLayer::_changeVolume(VolumeType type, CounterCell* cell) {
    // addDial makes the arrows even when it got no counter, so the pointer can be null here.
    if (!cell || getMainSceneWait()) return;
    const bool music = type == VolumeType::MusicUp || type == VolumeType::MusicDown;
    if (type == VolumeType::MusicUp || type == VolumeType::SoundUp) {
        // Music and effects have separate upper limits. For SoundDown, `music` is false and the
        // type is no step up, so the counter goes down and setVolumeSound receives the result.
        cell->up(music ? QvAudio::getMaxVolumeBGM() : QvAudio::getMaxVolumeSE());
    } else {
        cell->down();
    }
    dimWhenSilent(cell);
    if (music) {
        QvAudio::getInstance()->setVolumeMusic(cell->getValue());
    } else {
        QvAudio::getInstance()->setVolumeSound(cell->getValue());
    }
    QvAudio::playSound(Sound::Tap);  // Last, so that it sounds at the new level.
}
