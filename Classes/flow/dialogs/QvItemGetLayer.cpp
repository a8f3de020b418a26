/*
 * Announces a reward through a chain of callbacks. Entering the stage lays down the dimmer and
 * starts opening the scroll; the opened scroll is filled with title, icon, message, glow and
 * button; a tap on the button fades the content and rolls the scroll up, after which
 * `closeCallback` runs and the layer removes itself. The steps share `menu`, `frame` and
 * `content`. `content` is null until the scroll has opened, so the methods that fill it must not
 * run before `_actionStart` has set it.
 */
#include "flow/dialogs/QvItemGetLayer.h"

#include <utility>

#include "data/master/QvMMedia.h"
#include "flow/hub/MainTalkLayer.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"
#include "frame/RollpaperHObject.h"

namespace {

using Kind = QvMMultiItem::MultiItemType;

constexpr int kDimmerZ = 1;
constexpr int kDimmerTag = 1;
constexpr int kFrameZ = 3;
constexpr int kContentZ = 10;

// Within the content.
constexpr int kGlowZ = 0;
constexpr int kIconZ = 1;
constexpr int kMessageZ = 2;
constexpr int kBadgeZ = 4;
// The badge would stand 20 above the middle, where the top of the third star of the row below would cut it.
constexpr Vec2 kBadgePlace{60, 28};
constexpr int kStarZ = 5;
constexpr int kButtonZ = 10;
constexpr int kTitleZ = 30;

constexpr At kIconPlace = At::center(0, 70);

struct Fanfare {
    int sound;
    const char* glow;
};

// Rarities below 4, zero included, get the plain fanfare, and those above 5 share that of 5.
Fanfare fanfareFor(int rarity) {
    if (rarity >= 5) return {Sound::RarestReward, "100/110_3.png"};
    if (rarity == 4) return {Sound::RareReward, "100/110_2.png"};
    return {Sound::Reward, "100/110_1.png"};
}

}  // namespace

void QvItemGetLayer::onEnter() {
    Layer::onEnter();
    menu = addChild(QvMenu::create());
    Qv::addDimmer(this, 100, 0.15f, kDimmerZ, kDimmerTag);
    frame = Qv::add(this, RollpaperHObject::create(), At::center(), kFrameZ);
    // Set before `actionStart`, so that the handler is in place whenever the opening ends.
    frame->onOpened = [this] { _actionStart(); };
    frame->actionStart();
    // The scroll unrolls over the keeper's line, which would peek out at its sides, half read.
    MainTalkLayer::hideUnderOnHub(frame);
    swallowTouches();
}

void QvItemGetLayer::_actionStart() {
    const int rarity = reward.getRare();
    const Fanfare fanfare = fanfareFor(rarity);
    QvAudio::playSound(fanfare.sound);

    content = frame->addContent();
    content->setZOrder(kContentZ);
    // The title is read only now, so `setTitle` still takes effect until the scroll has opened.
    if (!title.empty()) {
        Qv::addLabel(content, title, 29, Qv::outlined({72, 79, 34}, 4), At::top(0, -15), kTitleZ)
            ->setAnchorPoint({0.5f, 1});
    }
    addIcon(rarity);
    const std::string message = Qv::format("獲得了\n「%s」！", reward.getName());
    Qv::addLabel(content, message, 25, {.color = {70, 62, 38}}, At::center(0, -60), kMessageZ)
        ->setDimensions(content->getContentSize().width - 140);
    addGlow(fanfare.glow);
    addOkButton();
    menu->setEnable(true);
}

void QvItemGetLayer::addIcon(int rarity) {
    Sprite* icon = Qv::add(content, reward.createSprite(), kIconPlace, kIconZ);
    // A reward without a picture gets no badge and no stars either; its message, glow and button
    // still follow.
    if (!icon) return;

    const bool isCollectible = reward.kind == Kind::Media;
    if (isCollectible && reward.key.get() == static_cast<int>(QvMMedia::MediaKey::Model)) {
        // Anchored at its foot, so that pictures of different heights stand on the same spot.
        icon->setAnchorPoint({0.5f, 0});
        icon->placeCenter(0, 10);
    }
    const float scale = isCollectible ? 1 : 2;
    // The icon lands by shrinking: an item goes from 2.8 to 2, a collectible from 1.8 to 1.
    icon->setScale(scale + 0.8f);
    icon->runAction(act::easeOut(act::scaleTo(0.3f, scale), 1));
    Qv::fadeIn(icon, 0.2f);

    addAmountBadge();
    if (reward.kind == Kind::Item || reward.kind == Kind::Equip || reward.kind == Kind::Helper) addStars(rarity);
}

void QvItemGetLayer::addAmountBadge() {
    const int value = reward.value.get();
    // Three of an item read "x3" and an equip of value 1 reads "+1"; a single item or an equip of
    // value 0 gets no badge.
    const bool isPile = reward.kind == Kind::Item && value >= 2;
    const bool isEnhanced = reward.kind == Kind::Equip && value >= 1;
    if (!isPile && !isEnhanced) return;
    const TextStyle style{.color = kWhite, .align = TextAlign::Right, .outline = {70, 20, 10}, .outlineWidth = 3};
    Qv::addLabel(content, (isPile ? "x" : "+") + std::to_string(value), 29, style,
                 At::center(kBadgePlace.x, kBadgePlace.y), kBadgeZ);
}

void QvItemGetLayer::addStars(int rarity) {
    for (int index = 0; index < rarity; ++index) {
        // Centres the row at a pitch of 32: three stars stand at -32, 0 and 32, four at -48, -16,
        // 16 and 48.
        const auto x = static_cast<float>(index * 32 - (rarity - 1) * 16);
        QvSprite* star = Qv::add(content, QvSprite::createOrBlank("100/011"), At::center(x, 0), kStarZ);
        star->setScale(2);
        star->runAnimation("idle", QvSprite::kEndless);
    }
}

void QvItemGetLayer::addGlow(const std::string& imageName) {
    Sprite* glow = Qv::addSprite(content, imageName, kIconPlace, kGlowZ);
    glow->setScale(2);
    glow->runAction(act::forever(act::rotateBy(3, 180)));
    Qv::fadeIn(glow, 0.3f);
}

void QvItemGetLayer::addOkButton() {
    QvMenuChild* button = Qv::addButton(content, menu, "100.010.4.png", At::bottom(0, 125), kButtonZ, [this] {
        // The menu goes first, so that no second tap can start the exit again while the scroll is
        // closing.
        std::exchange(menu, nullptr)->removeFromParent();
        QvAudio::playSound(Sound::Confirm);
        _onExitAnimation();
    });
    Qv::addCaption(button, "確定", 34, {115, 95, 85});
}

void QvItemGetLayer::_onExitAnimation() {
    content->runAction(act::fadeOut(0.1f));
    getChildByTag(kDimmerTag)->runAction(act::fadeOut(0.1f));
    frame->onClosed = [this] {
        callIfSet(closeCallback);
        // The frame is a child of this layer, so the removal waits a moment instead of happening
        // inside the frame's own callback.
        if (isRunning()) runAction(act::sequence({act::delay(0.05f), act::removeSelf()}));
    };
    frame->actionEnd();
}
