/*
 * Lets the player step through the play modes, one button for each. A tap changes the stored mode,
 * saves the parameters and rebuilds all buttons, so the captions follow the stored values and no
 * separate state is kept. Speed and pad are also applied to the running floor at once.
 */
#include "dungeon/hud/DungeonOtherSetting.h"

#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonScene.h"

namespace {

constexpr const char* kSpeedCaptions[] = {"普通速度模式", "行動倍速模式"};
constexpr const char* kPadCaptions[] = {"Pad手柄", "固定手柄"};
constexpr const char* kSummonEffectCaptions[] = {"招魂演出 ON", "招呼演出 敵對妖精OFF", "招魂演出 OFF"};

QvSystemParam& modes() { return QvSystem::getInstance()->param; }

void toggleSpeed() {
    // Any stored value other than 1 counts as normal speed, so the next tap makes it 1.
    const bool fast = modes().mode_speed != 1;
    modes().mode_speed = fast ? 1 : 0;
    DungeonScene::getInstance()->setSpeed(fast ? DungeonScene::kFastSpeed : DungeonScene::kNormalSpeed);
}

void togglePad() {
    modes().mode_controller = modes().mode_controller == 0 ? 1 : 0;
    // The log's lines stand elsewhere with the other pad.
    DungeonScene::getHistory()->clear();
    DungeonScene::getInstance()->setController();
}

void stepSummonEffect() {
    int& mode = modes().mode_summon_effect;
    // Goes 0, 1, 2 and back to 0; an unknown value also returns to 0.
    mode = mode == 0 || mode == 1 ? mode + 1 : 0;
}

}  // namespace

void DungeonOtherSetting::onEnter() {
    PauseScreen::onEnter();
    openAfter(kFadeSeconds);
    refreshMenu();
}

void DungeonOtherSetting::refreshMenu() {
    if (!frame) return;
    // This takes the close button away as well, which is why it is added again below.
    frame->removeAllChildren();
    addModeButton(kSpeedCaptions, modes().mode_speed, 95, toggleSpeed);
    addModeButton(kPadCaptions, modes().mode_controller, 0, togglePad);
    addModeButton(kSummonEffectCaptions, modes().mode_summon_effect, -95, stepSummonEffect);
    addCloseButton();
}

void DungeonOtherSetting::addModeButton(std::span<const char* const> captions, int mode, float y, void (*change)()) {
    QvMenuChild* button = Qv::addButton(frame, menu, "010.290.png", At::center(0, y), 0, [this, change] {
        QvAudio::playSound(Sound::Tap);
        change();
        QvSystem::getInstance()->saveParam();
        refreshMenu();
    });
    button->setCascadeOpacity(true);
    // A stored value without a caption shows the first one instead of reading past the array.
    Qv::addLabel(button, captions[mode >= 0 && mode < std::ssize(captions) ? mode : 0], 24, {}, At::center());
}
