/*
 * Slides the pause menu in from the left with the quest's texts and the buttons on one panel. What
 * has to fade separately from the panel is collected in fadeNodes, which drives the fade in, the
 * fade out and the hiding under a screen opened above. That screen is added to the floor, not to
 * the menu, and update checks every frame whether it is still running. Giving up ends in
 * startFailure, which opens the result after a delay.
 */
#include "dungeon/hud/DungeonOtherMenu.h"

#include "data/master/QvMQuest.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDQuest.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonOtherLog.h"
#include "dungeon/hud/DungeonOtherSetting.h"
#include "dungeon/quest/DungeonResult.h"
#include "flow/Tutorial.h"

using namespace DialogParts;

namespace {

constexpr int kResultTimer = 2;
constexpr float kSlideSeconds = 0.1f;
constexpr char kGiveUp[] = "放棄任務";

}  // namespace

void DungeonOtherMenu::openAbove(Node* screen) {
    above = DungeonScene::getInstance()->addChild(screen, FloorZ::SubDialog);
    // Run at once so that the menu's texts are not seen together with the new screen until the
    // next frame.
    update(0);
}

// The board of the log or the settings is not as tall as the screen: what the menu shows above and below it would
// peek out from under its edges, so it is out of sight until that screen has gone.
void DungeonOtherMenu::update(float) {
    // The reference is weak, so a screen that has been destroyed counts as gone, just like one
    // that has left the scene.
    const bool covered = above && above->isRunning();
    for (Node* node : fadeNodes) node->setVisible(!covered);
}

void DungeonOtherMenu::onEnter() {
    FloorDialog::onEnter();
    panel = Qv::add(this, ColorLayer::create({kBlack, 0}, {500, getContentSize().height}), At::point(-50, 0), 1);
    // The panel starts 50 units too far left and transparent, and ends at x = 0 with opacity 150.
    panel->runAction(act::spawn({act::fadeTo(kSlideSeconds, 150), act::moveBy(kSlideSeconds, {50, 0})}));
    openAfter(kSlideSeconds);
    scheduleUpdate();

    addQuestTexts();
    addButtons();
    // Has to follow addQuestTexts and addButtons, which fill the list.
    for (Node* node : fadeNodes) Qv::fadeIn(node, kSlideSeconds);
}

template <typename T>
T* DungeonOtherMenu::fading(T* node) {
    fadeNodes.emplace_back(node);
    return node;
}

void DungeonOtherMenu::addQuestTexts() {
    // The display's numbers would shine through behind the texts.
    fading(Qv::addSprite(panel, "010.291.png", At::top(0, -110)));
    fading(Qv::addLabel(panel, runningQuestName(), 27, kQuestNameStyle, At::top(0, -55)));
    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    const QvORescue* rescue = QvDQuest::getInstance()->getRescueData();
    // Without quest data only the backing picture and the quest's name are shown.
    if (!quest) return;

    // A rescue ends at the floor of the one to be rescued. For a quest from floor 1 to 10 with a
    // rescue on floor 7, the range reads 1 to 7 instead of 1 to 10.
    const int goal = rescue ? rescue->floor : quest->lastFloor;
    const std::string range = Qv::format("%s\n%d%s >> %d%s", mapName(quest), quest->firstFloor, "層", goal, "層");
    fading(Qv::addLabel(panel, range, 21, kPlaceStyle, At::top(0, -115)));

    const std::string description = rescue ? Qv::format("救出%s ！", rescue->name) : quest->description;
    Label* label = fading(Qv::addLabel(panel, description, 19, {}, At::top(0, -160)));
    // Anchored at its top edge, so a text that wraps at 470 grows downwards and not into the range
    // above it.
    label->setAnchorPoint({0.5f, 1});
    label->setMaxLineWidth(470);
}

void DungeonOtherMenu::addButtons() {
    fading(Qv::addButton(panel, menu, kCloseButton, At::center(560, 260, 0), 100, [this] {
        dropMenu();
        QvAudio::playSound(Sound::Cancel);
        closeOtherMenu();
    }));
    addEntry("履歷", 24, Qv::getDefaultColor(), At::top(0, -270), [this] { openAbove(DungeonOtherLog::create()); });
    addEntry("設定", 24, Qv::getDefaultColor(), At::top(0, -365), [this] { openAbove(DungeonOtherSetting::create()); });
    if (QvSystem::getInstance()->getTutorialStep() == TutorialStep::None) {
        addEntry(kGiveUp, 23, {245, 175, 100}, At::bottom(0, 70), [this] { confirmGivingUp(); });
    }
}

void DungeonOtherMenu::addEntry(const std::string& caption, int size, Color3 color, At at,
                                std::function<void()> onTap) {
    // Each entry gets the same tap sound before its own action, so the callers pass the action
    // alone.
    QvMenuChild* button = fading(Qv::addButton(panel, menu, "010.290.png", at, 0, [onTap = std::move(onTap)] {
        QvAudio::playSound(Sound::Tap);
        onTap();
    }));
    Qv::addLabel(button, caption, size, {.color = color}, At::center());
}

void DungeonOtherMenu::confirmGivingUp() {
    const char* question = QvDQuest::getInstance()->getRescueData() ? "真的要放棄任務嗎？" : kGiveUpWarning;
    // The menu is dropped only after the player has confirmed; declining leaves it as it was.
    const auto giveUp = [this] {
        dropMenu();
        startFailure();
    };
    QvAlertLayer::show(this, kGiveUp, question, giveUp, [] {});
}

void DungeonOtherMenu::closeOtherMenu() {
    // The exchange empties the list, so update no longer sets the visibility of nodes that are
    // fading out.
    for (Node* node : std::exchange(fadeNodes, {})) node->runAction(act::fadeOut(kSlideSeconds));
    panel->runAction(act::spawn({act::fadeOut(kSlideSeconds), act::moveBy(kSlideSeconds, {-50, 0})}));
    removeAfter(kSlideSeconds);
}

void DungeonOtherMenu::startFailure() {
    // Set at once, although the result opens two seconds later, so the floor doesn't count as in
    // play during the wait.
    DungeonScene::getInstance()->playState = PlayState::Dead;
    QvAudio::fadeoutMusic();
    DungeonScene::getMe()->updateMobData();
    const auto showResult = [] {
        QvAudio::fadeinMusic(Music::Defeat);
        DungeonResult::open(nullptr, DungeonResult::ResultType::Failure);
    };
    // The timer hangs on this menu, which therefore has to stay in the scene until the result
    // opens.
    Qv::addSchedule(this, 2, showResult, kResultTimer);
}
