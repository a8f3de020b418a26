/*
 * Plays a talk page by page: portraits, typed words, effects and choices, over whatever scene it
 * is laid on. startTalk sets a page up, _nextTalk types it in timed steps until the state is
 * PageShown, and the next touch runs setupTalk, which jumps, offers branches or turns the page.
 * When no page is left, or a jump fails, endTalk closes the layer once and for all. Delayed steps
 * therefore have to reckon with the Closing state, and owners with a talk that may be replaced
 * under them.
 */
#include "flow/talk/QvTalkLayer.h"

#include <algorithm>
#include <cstdlib>

#include "flow/talk/Typewriter.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

using OptionType = QvTalkLayer::TL_Option::OptionType;
using PortraitMode = QvTalkLayer::TL_Char::Mode;

// Where a child has a tag, it is its z-order.
constexpr int kBackgroundZ = 1;
constexpr int kMiddlePortraitZ = 20;
constexpr int kFrameZ = 50;
constexpr int kPictureZ = 55;
constexpr int kBranchZ = 60;
constexpr int kLeavingPortraitTag = 0;
constexpr int kLeavingPictureTag = 54;

enum Timer { LoadSheets = 1, FirstPage = 2, PageAfterJump = 3, FadeRest = 4, Leave = 5, FollowBranch = 8 };
constexpr char kTypingTimer[] = "QvTalkLayer::_nextTalk";

constexpr int kMusicOff = 1;
constexpr int kShowPicture = 1;
constexpr int kHidePicture = 2;
constexpr Color3 kListeningTint{185, 185, 185};
constexpr float kFrameFadeSeconds = 0.15f;

// Gives -3 to 3 the tags 17 to 23, each side its own. The z-order uses the distance from the
// middle instead, so -2 has tag 18 but is drawn at 22, like position 2.
int portraitTag(int position) { return kMiddlePortraitZ + position; }

void dismissPortrait(Node* portrait, float slide) {
    if (!portrait) return;
    portrait->runAction(act::moveBy(0.2f, {slide, 0}));
    Qv::fadeOutAndRemove(portrait, 0.2f);
}

}  // namespace

QvTalkLayer* QvTalkLayer::create(TalkLayerEvent event, int a, int b) {
    // Asked first, since a layer that is dropped would unload the sound bank under a talk that is playing.
    if (!isExistTalkFile(event, a, b)) return nullptr;
    QvTalkLayer* layer = make<QvTalkLayer>();
    // Null here as well when the talk cannot be set, so callers have to check the result.
    return layer && layer->setTalk(event, a, b) ? layer : nullptr;
}

QvTalkLayer* QvTalkLayer::createTutorial(TutorialTalk talk) {
    return create(TalkLayerEvent::Tutorial, static_cast<int>(talk), 0);
}

QvTalkLayer::QvTalkLayer() { QvAudio::getInstance()->loadWithFileNo(SoundGroup::Talk); }

// Paired with the constructor, so the bank is held for as long as the layer exists, not just while
// it is on screen.
QvTalkLayer::~QvTalkLayer() { QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Talk); }

void QvTalkLayer::onEnter() {
    Layer::onEnter();
    // Noted before the talk's own options run below, since one of them may change the music.
    // exitTalk compares against it.
    musicBefore = QvAudio::getFirstMusicNo();
    Qv::addDimmer(this, 140, 0.3f);
    menu = addChild(QvMenu::create());
    menu->setEnable(true);
    addTalkFrame();
    // Both timers hang on the frame, which therefore has to be added first. The sheets come 0.2 s
    // ahead of the first page.
    Qv::addSchedule(talkFrame, 0.35f, _loadFile, Timer::LoadSheets);
    Qv::addSchedule(
        talkFrame, 0.55f, [this] { startTalk(); }, Timer::FirstPage);
    _beginOption(talk.options);

    const auto onBegan = [this](const Touch&) {
        onTouch();
        return true;
    };
    addTouchListener({.swallow = true, .onBegan = onBegan});
}

void QvTalkLayer::onExit() {
    unloadFile();
    Layer::onExit();
}

void QvTalkLayer::addTalkFrame() {
    talkFrame = Qv::addPixelArt(this, "090/101.pvr.ccz", At::bottom(0, 15), kFrameZ);
    talkFrame->setAnchorPoint({0.5f, 0});
    // An empty frame would stand for the half second before the first page, or for good in a talk with no page; it
    // comes with the first words instead.
    talkFrame->setCascadeOpacity(true);
    talkFrame->setOpacity(0);
    nameLabel = Qv::addLabel(talkFrame, "", kNameSize,
                             {.color = {240, 240, 240}, .outline = {50, 50, 50}, .outlineWidth = kNameOutline},
                             At::top(150, -32, 0), 1);
    messageLabel = Qv::addLabel(talkFrame, "", kMessageSize, {.color = {40, 40, 40}, .align = TextAlign::Left},
                                At::top(0, -71), 2);
    messageLabel->setDimensions(750);
    messageLabel->setLineHeight(32);
    messageLabel->setAnchorPoint({0.5f, 1});
}

void QvTalkLayer::onTouch() {
    if (state == State::PageShown) {
        // Left at Typing with the whole message out, the state makes further touches do nothing.
        // That is what holds the talk still while choices are up or a jump is on its way.
        state = State::Typing;
        QvAudio::playSound(Sound::Tap);
        setupTalk();
    } else if (state == State::Typing && typedBytes < message.size()) {
        // The next step then shows the whole message.
        typedBytes = message.size() - 1;
    }
}

// Stays within the event the layer was made for; a and b pick another talk of it. False means that
// the talk is closing or that there is none to go to, and the caller has to deal with that.
bool QvTalkLayer::goTo(int a, int b) {
    if (state == State::Closing || !setTalk(event, a, b)) return false;
    // Otherwise a pending step of the old page would go on typing, or report it as shown, before
    // the new one is set up.
    Qv::removeSchedule(this, kTypingTimer);
    Qv::addSchedule(
        this, 0.1f, [this] { startTalk(); }, Timer::PageAfterJump);
    return true;
}

void QvTalkLayer::startTalk() {
    // A page scheduled by goTo can still come due after the end, because endTalk cancels the
    // typing timer alone.
    if (state == State::Closing) return;
    // Also the way out for a talk without pages, which closes at its first page.
    if (pageIndex >= talk.pages.size()) {
        endTalk();
        return;
    }
    state = State::Typing;
    typedBytes = 0;
    const TL_Data& page = talk.pages[pageIndex];
    // A rescue link switches the hub's screen behind a talk, and the keeper who leaves releases the same sheets.
    _loadFile();
    changePortraits(page.portraits);
    // An empty name keeps the one on display, and an unchanged name is not faded in again.
    if (!page.text.name.empty() && page.text.name != nameLabel->getText()) {
        nameLabel->setText(page.text.name);
        Qv::fadeIn(nameLabel, 0.15f);
    }
    message = page.text.message;
    // The page is laid out once, as it stands when whole, and typed into that: a character never moves down when a
    // mark that cannot start a line comes after it.
    messageLabel->setWholeText(message);
    if (!frameShown && !(message.empty() && nameLabel->getText().empty())) {
        frameShown = true;
        Qv::fadeIn(talkFrame, kFrameFadeSeconds);
    }
    _beginOption(page.options);
    _nextTalk();
}

void QvTalkLayer::changePortraits(const std::vector<TL_Char>& changes) {
    // Grows as the page shows portraits, so all that it brings in stay lit together. Showing -1
    // and then 1 first darkens the old portrait at 1, which is then replaced by a bright one.
    std::set<int> speakingPositions;
    for (const TL_Char& change : changes) {
        Node* present = getChildByTag(portraitTag(change.position));
        switch (change.mode) {
            case PortraitMode::Show:
            case PortraitMode::ShowFromLeft:
            case PortraitMode::ShowFromRight:
                // Gives up the position's tag at once. The old portrait lives on for its 0.2 s
                // fade, and a search by tag must find the new one.
                if (present) present->setTag(kLeavingPortraitTag);
                dismissPortrait(present, 0);
                showPortrait(change);
                speakingPositions.insert(change.position);
                _lightdownChar(speakingPositions);
                break;
            case PortraitMode::Hide: dismissPortrait(present, 0); break;
            case PortraitMode::HideToRight: dismissPortrait(present, 50); break;
            case PortraitMode::HideToLeft: dismissPortrait(present, -50); break;
        }
    }
}

// A missing image leaves the position empty, as the previous portrait has already been sent off.
void QvTalkLayer::showPortrait(const TL_Char& change) {
    Sprite* portrait = Sprite::createWithFrameName(Qv::format("%s.%s.png", kPortraitFolder, change.image));
    if (!portrait) return;
    const bool onTheRight = change.position >= 1;
    const float slide = change.mode == PortraitMode::ShowFromLeft    ? 50.0f
                        : change.mode == PortraitMode::ShowFromRight ? -50.0f
                                                                     : 0.0f;
    // Measured from the middle: 1 gives 200, 2 gives 300, -1 gives -200. Coming from the left,
    // position -1 starts at -250 and moves 50 to the right.
    const float x = 100.0f * static_cast<float>(change.position) + (onTheRight ? 100.0f : -100.0f);
    Qv::add(this, portrait, At::bottom(x - slide, -50), kMiddlePortraitZ + std::abs(change.position),
            portraitTag(change.position));
    portrait->setNearestFilter();
    portrait->setAnchorPoint({0.5f, 0});
    portrait->setScale(2);
    portrait->setFlippedX(onTheRight);
    if (change.darkened) portrait->setColor(kListeningTint);
    Qv::fadeIn(portrait, slide == 0 ? 0.1f : 0.15f);
    portrait->runAction(act::moveBy(0.2f, {slide, 0}));
}

// Darkens but does not brighten: a portrait gets its full colour back by being shown anew. The
// middle position, 0, is not in the list and keeps its tint.
void QvTalkLayer::_lightdownChar(const std::set<int>& speakingPositions) {
    for (const int position : {-1, 1, -2, 2, -3, 3}) {
        Node* portrait = getChildByTag(portraitTag(position));
        if (portrait && !speakingPositions.contains(position)) portrait->setColor(kListeningTint);
    }
}

void QvTalkLayer::_beginOption(const std::vector<TL_Option>& options) {
    // Only the first option that acts at a page's start is run.
    for (const TL_Option& option : options) {
        switch (option.type) {
            case OptionType::Music:
                option.key == kMusicOff ? QvAudio::fadeoutMusic() : QvAudio::playMusic(option.value, true);
                return;
            case OptionType::Sound: QvAudio::playSound(SoundGroup::Talk, option.value); return;
            // Does nothing, yet ends the search, so an option behind it is not run. Signal and
            // Jump fall to the default and are passed over here, as _endOption handles them.
            case OptionType::Idle: return;
            case OptionType::Picture: changePicture(option); return;
            case OptionType::Background: _changeBackGroundImage(option.value); return;
            default: break;
        }
    }
}

void QvTalkLayer::changePicture(const TL_Option& option) {
    if (option.key == kShowPicture) {
        Sprite* picture = Qv::add(this, Sprite::createWithFrameName(option.text), At::center(), kPictureZ, kPictureZ);
        if (!picture) return;
        picture->setScale(2);
        Qv::fadeIn(picture, 0.2f);
    } else if (Node* shown = getChildByTag(kPictureZ); shown && option.key == kHidePicture) {
        // Frees the tag for a picture that is shown while this one still fades.
        shown->setTag(kLeavingPictureTag);
        Qv::fadeOutAndRemove(shown, 0.1f);
    }
}

void QvTalkLayer::_changeBackGroundImage(int number) {
    constexpr long long kFirstFolder = 100;
    // Done for every number, so zero simply clears the background. Otherwise the new image fades
    // in while the old one goes.
    Qv::fadeOutAndRemove(getChildByTag(kBackgroundZ), 0.2f);
    Sprite* image = number == 0 ? nullptr : Sprite::create(Qv::format("%d/000.pvr.ccz", kFirstFolder + number));
    if (!image) return;
    image->setNearestFilter();
    Layer* background = addChild(Layer::create(), kBackgroundZ, kBackgroundZ);
    Qv::makeBackBand(background);
    Qv::add(background, image, At::center(), 1);
    Qv::fadeIn(background, 0.35f);
}

void QvTalkLayer::_nextTalk() {
    if (typedBytes < message.size()) typedBytes = Typewriter::advance(message, typedBytes);
    // Goes by the byte offset. Where each step adds one three-byte character, the offsets 3, 6, 9,
    // 12 sound at 6 and 12, every second step.
    if (typedBytes % 2 == 0) QvAudio::playSound(Sound::Typewriter);
    messageLabel->stopAllActions();
    messageLabel->setText(message.substr(0, typedBytes));

    // The page counts as shown one step after its last character; a touch in between has no
    // effect. An empty message passes through here too and then waits for a touch like any other.
    const auto tick = [this] {
        if (typedBytes < message.size()) {
            _nextTalk();
        } else {
            state = State::PageShown;
        }
    };
    // goTo and endTalk stop the typing by this key.
    Qv::addSchedule(this, Typewriter::kStepSeconds, tick, kTypingTimer);
}

void QvTalkLayer::setupTalk() {
    // A copy: a jump, or the owner's option function, replaces the talk.
    const TL_Data page = talk.pages.at(pageIndex);
    // After a jump the page index must be left alone, since it now belongs to another talk.
    if (_endOption(page.options)) return;
    if (!page.branches.empty()) {
        _startBranch(page.branches);
        return;
    }
    ++pageIndex;
    startTalk();
}

// Runs in list order and stops at a jump: of Signal, Jump, Signal, the first is sent and the last
// is not. True tells the caller that the jump has taken over, even if it ended the talk.
bool QvTalkLayer::_endOption(const std::vector<TL_Option>& options) {
    for (const TL_Option& option : options) {
        if (option.type == OptionType::Signal) callIfSet(onOption, option);
        if (option.type == OptionType::Jump) {
            jump(option);
            return true;
        }
    }
    return false;
}

// Needs at least one branch, because size() - 1 would wrap round on an empty list; setupTalk sees
// to that.
void QvTalkLayer::_startBranch(const std::vector<TL_Option>& branches) {
    // The choices come up under a finger that is tapping through the words.
    QvMenu::holdTaps();
    // Three choices move up and closer together, or the last would lie on the talk box.
    const bool crowded = branches.size() > 2;
    const float spacing = crowded ? 150 : 180;
    // Centres the column, then lifts a crowded one. Two choices stand at 90 and -90; three start
    // at 150 + 60 = 210 and go on to 60 and -90, so the lowest is at the same height.
    float y = spacing * static_cast<float>(branches.size() - 1) / 2 + (crowded ? 60 : 0);
    for (const TL_Option& branch : branches) {
        QvMenuChild* button = Qv::addButton(this, menu, "101/202.pvr.ccz", At::center(0, y), kBranchZ,
                                            [this, branch] { chooseBranch(branch); });
        button->setTag(kBranchZ);
        button->setOpacity(0);
        button->runActionSafe(act::fadeIn(0.2f));
        Qv::addLabel(button, branch.text, kBranchSize, {.color = {75, 45, 40}, .align = TextAlign::Left},
                     At::center(50, 20, 0));
        y -= spacing;
    }
}

// Disables every choice first, so a second one cannot be taken during the fade. The branch is
// copied into the timer because the button that holds it is removed at about the same moment.
void QvTalkLayer::chooseBranch(const TL_Option& branch) {
    QvAudio::playSound(Sound::Confirm);
    menu->getMenu([](QvMenuChild* button, int) {
        button->setEnable(false, true);
        Qv::fadeOutAndRemove(button, 0.1f);
    });
    Qv::addSchedule(
        this, 0.1f, [this, branch] { followBranch(branch); }, Timer::FollowBranch);
}

void QvTalkLayer::followBranch(const TL_Option& branch) {
    if (branch.type == OptionType::Jump) {
        jump(branch);
    } else if (branch.type == OptionType::Signal && onBranch) {
        // The talk neither closes nor turns the page here. It stands still until the owner acts,
        // for example by calling goTo.
        callIfSet(onBranch, branch.key, branch.value);
    } else {
        endTalk();
    }
}

void QvTalkLayer::jump(const TL_Option& option) {
    if (!goTo(option.key, option.value)) endTalk();
}

void QvTalkLayer::endTalk() {
    // Exchanges and tests in one step, so a second call returns early and onEnd is not run twice.
    if (std::exchange(state, State::Closing) == State::Closing) return;
    Qv::removeSchedule(this, kTypingTimer);
    exitTalk();
}

void QvTalkLayer::exitTalk() {
    if (talkFrame) talkFrame->runAction(act::fadeOut(0.1f));
    Qv::fadeOutAndRemove(getChildByTag(kBackgroundZ), 0.2f);

    const auto fadeRest = [this] {
        for (Node* child : getChildren()) {
            if (child != talkFrame) child->runAction(act::fadeOut(0.2f));
        }
    };
    const auto leave = [this] {
        // Touches music only if the talk has changed it. A musicBefore of zero means that there is
        // none to bring back, so the talk's own is just stopped.
        if (!QvAudio::isPlayingMusic(musicBefore)) {
            QvAudio::stopAllMusic();
            if (musicBefore != 0) QvAudio::fadeinMusic(musicBefore);
        }
        // What lay under the talk, and what its end brings, comes out under a finger that is tapping through it.
        QvMenu::holdTaps();
        // Told before the removal, which may destroy the layer together with this function.
        callIfSet(onEnd);
        removeFromParent();
    };
    // The frame fades first, in 0.1 s, and the rest follows for 0.2 s, which adds up to the 0.3 s
    // at which the layer leaves.
    Qv::addSchedule(this, 0.1f, fadeRest, Timer::FadeRest);
    Qv::addSchedule(this, 0.3f, leave, Timer::Leave);
}
