/*
 * Plays a finished draw back to the player, one stage starting the next. onEnter schedules the
 * window and the sounds; the window runs two animations, the popups then open one after another,
 * and two or more rewards are gathered on a board that waits for a tap. finishResult shows the
 * closing notice, after which onFinish runs and the layer goes. The rewards must be set
 * beforehand, since maxRare picks the second animation and the board's picture, while openedCount
 * carries the position from popup to popup.
 */
#include "commerce/shrine/GachaAnimationLayer.h"

#include <algorithm>

#include "commerce/shrine/ShrineRules.h"
#include "data/master/QvMMedia.h"
#include "engine/anim/AnimationPlayer.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr char kTitle[] = "抽籤結果";
// Each is the child's z-order too.
constexpr int kWindowTag = 2;
constexpr int kBoardTag = 3;

enum Timer { Window = 1, StickSound, GatherSound, FortuneSound, NextReward, Unlock };

struct Cue {
    Timer timer;
    float seconds;
    int sound;
};

// The seconds count from onEnter and not from the animation, which starts 0.1 seconds later, so a
// change to that delay or to the animations means retiming these.
constexpr Cue kCues[] = {{StickSound, 2.1f, 23}, {GatherSound, 2.4f, 111}, {FortuneSound, 5.4f, 112}};

const char* glowImage(int rarity) {
    if (rarity >= 5) return "100/110_3.png";
    return rarity == 4 ? "100/110_2.png" : "100/110_1.png";
}

/// Miniatures and stamps are larger than other icons.
bool hasLargePicture(const QvMMultiItem& reward) {
    return reward.kind == QvMMultiItem::MultiItemType::Media &&
           QvMMedia::MediaKey{reward.key.get()} != QvMMedia::MediaKey::Model;
}

}  // namespace

void GachaAnimationLayer::setGetItem(const std::vector<QvMMultiItem>& rewards) {
    drawnItems = rewards;
    openedCount = 0;
    // Starts at 1, so that an empty draw still has a rarity to choose pictures by.
    maxRare = 1;
    for (const QvMMultiItem& reward : drawnItems) maxRare = std::max(maxRare, reward.getRare());
}

void GachaAnimationLayer::onEnter() {
    Layer::onEnter();
    Qv::addDimmer(this, 150, 0.1f, 1);
    Qv::addSchedule(
        this, 0.1f, [this] { openWindow(); }, Timer::Window);
    for (const Cue& cue : kCues) {
        const auto play = [sound = cue.sound] { QvAudio::playSound(SoundGroup::Shrine, sound); };
        Qv::addSchedule(this, cue.seconds, play, cue.timer);
    }
    // Touches are swallowed from the first moment, but onTouchEnded ignores them while closeLocked
    // holds.
    addTouchListener({
        .swallow = true,
        .onBegan = [](const Touch&) { return true; },
        .onEnded = [this](const Touch&) { onTouchEnded(); },
    });
}

void GachaAnimationLayer::onExit() {
    drawnItems.clear();
    Layer::onExit();
}

void GachaAnimationLayer::openWindow() {
    Sprite* stencil = Sprite::create();
    stencil->setTextureRect({0, 0, 544, 306});
    ClippingNode* window = Qv::add(this, ClippingNode::create(stencil), At::center(), kWindowTag, kWindowTag);
    window->setAlphaThreshold(0);

    AnimationPlayer* player = window->addChild(AnimationPlayer::create(kAnimationData));
    // The end of the opening starts the animation for maxRare and puts a second callback in place
    // of this one, which moves on to the popups and drops the window.
    player->onPlayEnd = [this, player] {
        player->play(ShrineRules::fortuneAnimation(maxRare), 1);
        player->onPlayEnd = [this] {
            startOpenItem();
            removeChildByTag(kWindowTag);
        };
    };
    player->play("ev_101_0/0", 1);
}

void GachaAnimationLayer::startOpenItem() {
    if (openedCount >= std::ssize(drawnItems)) {
        startResult();
        return;
    }
    // The increment comes before the title is made, so the first of ten reads 1/10.
    QvItemGetLayer* popup = QvItemGetLayer::create(drawnItems[openedCount++]);
    popup->setTitle(Qv::format("%s %d/%d", kTitle, openedCount, drawnItems.size()));
    popup->closeCallback = [this] {
        Qv::addSchedule(
            this, 0.05f, [this] { startOpenItem(); }, Timer::NextReward);
    };
    addChild(popup, QvItemGetLayer::kZOrder);
}

void GachaAnimationLayer::startResult() {
    // A lone reward has already had its popup, so the board is left out; an empty draw ends here
    // too.
    if (drawnItems.size() <= 1) {
        finishResult();
        return;
    }
    QvAudio::playSound(Sound::Paper);
    Sprite* board = addBoard();
    addRewardIcons(board);
    Qv::fadeIn(board, 0.15f);
    Qv::addSchedule(
        this, 0.25f, [this] { closeLocked = false; }, Timer::Unlock);
}

Sprite* GachaAnimationLayer::addBoard() {
    Sprite* board = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), kBoardTag, kBoardTag);

    Sprite* tray = Qv::addSprite(board, "106.100.10.png", At::center(), 1);
    tray->setCascadeOpacity(true);
    const std::string picture = Qv::format("106.100.11.%d.png", ShrineRules::rollBoardPicture(maxRare));
    Qv::addSprite(tray, picture, At::center(-60, 0, 1));

    Sprite* plate = Qv::addSprite(board, "100/126.pvr.ccz", At::top(0, 50), 10);
    plate->setCascadeOpacity(true);
    Qv::addCaption(plate, kTitle, 27, {90, 45, 42}, 3);
    return board;
}

void GachaAnimationLayer::addRewardIcons(Node* board) const {
    const int count = static_cast<int>(drawnItems.size());
    for (int index = 0; index < count; ++index) {
        const QvMMultiItem& reward = drawnItems[index];
        const Vec2 place = ShrineRules::boardPlace(index, count);
        const At at = At::center(place.x, place.y);
        Sprite* icon = Qv::add(board, reward.createSprite(), at, 3 + index);
        if (icon && hasLargePicture(reward)) icon->setScale(0.5f);
        // The glows share z-order 2, below the icons from 3 upwards, so a glow cannot cover a
        // neighbouring icon. Half a turn in 3 seconds makes a full one in 6.
        Qv::addSprite(board, glowImage(reward.getRare()), at, 2)->runAction(act::forever(act::rotateBy(3, 180)));
    }
}

void GachaAnimationLayer::onTouchEnded() {
    // Locks again in the same step, so that a second tap cannot bring up another notice.
    if (std::exchange(closeLocked, true)) return;
    QvAudio::playSound(Sound::Confirm);
    finishResult();
}

void GachaAnimationLayer::finishResult() {
    // The notice hangs on the parent and not on this layer, so its closure holds a reference that
    // keeps the layer alive until onFinish has run.
    QvAlertLayer::show(getParent(), kTitle, "道具將送到\n道具倉庫。\n\n其他的裝備和付喪神\n將送入包裹。",
                       [self = RefPtr(this)] {
                           callIfSet(self->onFinish);
                           self->runAction(act::sequence({act::delay(0.05f), act::removeSelf()}));
                       });
}
