/*
 * Shows a player's profile on a panel that slides in from the left. Entering the scene builds it
 * all: portrait and texts for any profile, then the wallet for one's own, or the friend figures,
 * greeting button and friend buttons for somebody else's. A friend button goes through `confirm`,
 * which checks the limit and asks the player, to `start`, which sends the request, and
 * `onFriendAnswer` reports the result. Without a main scene the panel stops at the texts and
 * offers nothing to press.
 */
#include "flow/dialogs/ProfileDetailView.h"

#include "data/master/QvMQuest.h"
#include "data/store/QvDFriend.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "flow/dialogs/FriendAction.h"
#include "flow/dialogs/GreetSendLayer.h"
#include "flow/hub/MainLayers.h"
#include "net/QvHttp.h"

namespace {

using Status = QvOFriend::FriendStatus;

constexpr const char* kSheet = "100/017.plist";
constexpr int kFriendButtonTag = 15;
constexpr int kFriendMarkTag = 16;
constexpr float kSlide = 30;
constexpr Color3 kLight{246, 241, 230};
constexpr Color3 kInk{53, 43, 41};

constexpr TextStyle lightText(TextAlign align, Color4 outline) {
    return {.color = kLight, .align = align, .outline = outline, .outlineWidth = 3};
}

/// A picture that holds further nodes, which fade with it.
Sprite* addPanel(Node* parent, Sprite* picture, At at, int z, Vec2 anchor = {0.5f, 0.5f}) {
    picture->setAnchorPoint(anchor);
    picture->setCascadeOpacity(true);
    return Qv::add(parent, picture, at, z);
}

// A number without a picture falls back to picture 0, so the caller always has a panel to build on
// if that one exists.
Sprite* makeMiniature(int number) {
    constexpr auto kKind = QvMMedia::MediaKey::Miniature;
    Sprite* picture = Sprite::create(QvMMedia::getImagePath(kKind, number));
    return picture ? picture : Qv::makeSprite(QvMMedia::getImagePath(kKind, 0));
}

}  // namespace

// A null profile still gives a view. It shows the bare frame, and `start` sends nothing for it.
ProfileDetailView* ProfileDetailView::create(QvOProfile* profile) {
    ProfileDetailView* view = make<ProfileDetailView>();
    if (view) view->profile = profile;
    return view;
}

ProfileDetailView* ProfileDetailView::create() {
    ProfileDetailView* view = create(QvDUser::getData());
    // Set after creation, which is early enough because `own` is first read when the view enters
    // the scene.
    if (view) view->own = true;
    return view;
}

bool ProfileDetailView::init() {
    setCascadeOpacity(true);
    hub = QvSystem::getInstance()->mainScene;
    return MainModalLayers::init();
}

void ProfileDetailView::onEnter() {
    MainModalLayers::onEnter();
    frames::addSheet(kSheet);
    Sprite* frame = Qv::makeSprite("100.017.1.png");
    setContentSize(frame->getContentSize());
    Qv::add(this, frame, At::center(), 1);
    // The anchor set next counts for the panel's position only once this is off.
    setIgnoreAnchor(false);
    setAnchorPoint({0, 0.5f});
    // The panel starts transparent and 30 to the left of its resting place. `onEnterAnimation`
    // moves it by the same 30, so both must use `kSlide`.
    placeCenter(-kSlide, 0, 0);
    setOpacity(0);
    if (profile) {
        addPortrait();
        addTexts();
    }
    if (!hub) return;

    // One's own profile has no buttons, so the menu goes, and the return skips the tap that would
    // close the view.
    if (own) {
        addWalletSheet();
        removeMenu();
        return;
    }
    if (profile) {
        addFriendSheet();
        addGreetButton();
        refreshFriendButton();
    }
    touchEndedCallback = unlessWaiting(Sound::Cancel, [this] {
        // With the menu gone, no friend or greeting button can be pressed while the panel slides
        // out.
        removeMenu();
        close();
    });
}

void ProfileDetailView::onExit() {
    frames::removeSheet(kSheet);
    MainModalLayers::onExit();
}

void ProfileDetailView::onEnterAnimation(float delay) {
    runAction(act::spawn({act::fadeIn(0.1f), act::moveBy(0.1f, {kSlide, 0})}));
    MainModalLayers::onEnterAnimation(delay);
}

void ProfileDetailView::onExitAnimation() {
    runAction(act::spawn({act::fadeOut(0.1f), act::moveBy(0.1f, {-kSlide, 0})}));
    // The base class's exit waits for the 0.1 second slide; called at once, it would not leave the
    // animation its time.
    Qv::addSchedule(
        this, 0.1f, [this] { MainModalLayers::onExitAnimation(); }, "slidOut");
}

void ProfileDetailView::removeMenu() {
    removeChild(menu);
    // Cleared because the removed menu may be gone by now. `refreshFriendButton` tests this
    // pointer before it adds buttons.
    menu = nullptr;
}

void ProfileDetailView::addPortrait() {
    Sprite* scenery = addPanel(this, makeMiniature(profile->vignette), At::top(20, -40, 0), 2, {0, 1});
    QvSprite* figure = QvSprite::create(QvMMedia::getImagePath(QvMMedia::MediaKey::Model, profile->figure));
    // Without a figure the scenery stays on its own.
    if (!figure) return;
    figure->runAnimation("idle_1", QvSprite::kEndless);
    figure->setAnchorPoint({0.5f, 0});
    Qv::add(scenery, figure, At::bottom(0, 20));
}

void ProfileDetailView::addTexts() {
    constexpr Color4 kOutline{83, 60, 62};
    Qv::addLabel(this, profile->name, 24, lightText(TextAlign::Center, kOutline), At::top(340, -70, 0), 20);
    Qv::addLabel(this, "ID", 27, lightText(TextAlign::Left, kOutline), At::top(335, -107, 0), 4);
    Label* id = Qv::addNumberLabel(this, Qv::toMoney(profile->shownId), TextAlign::Left, At::top(365, -97, 0), 4);
    id->setColor(kLight);
    id->setScale(0.8f);

    Sprite* bubble = addPanel(this, Qv::makeSprite("100.015.50.png"), At::top(120, -140, 0), 5, {0, 1});
    Qv::addLabel(bubble, profile->comment, 19, {.color = kInk, .align = TextAlign::Left}, At::center(35, 0, 0));

    // A quest id that the master data doesn't know leaves this line out.
    if (const QvMQuest* quest = QvDMaster::findQuest(profile->latestQuestId)) {
        Qv::addLabel(this, Qv::format("%d. %s", quest->id, quest->name), 19, {.align = TextAlign::Left},
                     At::top(195, -240, 0), 6);
    }
}

void ProfileDetailView::addWalletSheet() {
    const QvOUser* user = QvDUser::getData();
    if (!user) return;
    Sprite* sheet = addPanel(this, Qv::makeSprite("100.017.2.png"), At::bottom(0, 50), 7, {0.5f, 0});
    const auto write = [sheet](const std::string& text, int size, const TextStyle& style, float x, float y) {
        // Anchored at the bottom right, each text ends at `x` and grows to the left, so amounts of
        // different lengths stay aligned with their units.
        Qv::addLabel(sheet, text, size, style, At::bottom(x, y, 1))->setAnchorPoint({1, 0});
    };
    const auto writeAmount = [&write](int amount, const char* unit, Color4 outline, float x, float y) {
        write(Qv::format("%s %s", Qv::toMoney(amount), unit), 25, lightText(TextAlign::Right, outline), x, y);
    };

    constexpr TextStyle kHeading{.color = kInk, .align = TextAlign::Right};
    constexpr Color4 kKobanOutline{122, 64, 58};
    write("付費", 20, kHeading, -340, 150);
    writeAmount(user->points, "枚", kKobanOutline, -220, 150);
    write("免費", 20, kHeading, -170, 150);
    writeAmount(user->freePoints, "枚", kKobanOutline, -40, 150);
    writeAmount(user->money, "錢", {128, 123, 86}, -40, 90);
    writeAmount(user->friendSouls, "魂", {73, 134, 117}, -40, 20);
}

void ProfileDetailView::addFriendSheet() {
    const QvOFriend* entry = QvDFriend::getInstance()->getFriendWithOpenID(profile->openId);
    // Rescue figures are shown for confirmed friends only; a pending request also has an entry but
    // gets no sheet.
    if (!entry || entry->status != Status::Friend) return;
    Sprite* sheet = addPanel(this, Qv::makeSprite("100.017.3.png"), At::center(0, -60), 9);
    constexpr TextStyle kStyle{.color = {130, 65, 58}, .align = TextAlign::Right};
    Qv::addLabel(sheet, Qv::toMoney(entry->rescueCount) + "次", 25, kStyle, At::center(-60, 30, 1));
    Qv::addLabel(sheet, "+" + Qv::toMoney(entry->getRescueBonus()) + "魂", 25, kStyle, At::center(-60, -20, 1));
}

void ProfileDetailView::addGreetButton() {
    const auto greet = [this] {
        // The screen is looked up at the tap, not when the button is made, since it may have
        // changed or be absent by then.
        if (MainLayers* screen = hub->getMainLayer()) screen->addModalLayer(GreetSendLayer::create(profile));
    };
    // A received request brings two buttons, for accepting and refusing, so this one moves left
    // from 150 to 100 to make room.
    const bool besideTwoButtons = QvDFriend::getInstance()->getFriendStatus(profile) == Status::RequestReceived;
    QvMenuChild* button = Qv::addButton(this, menu, "100.015.13.png", At::center(besideTwoButtons ? 100 : 150, -170, 0),
                                        8, unlessWaiting(Sound::Confirm, greet));
    button->setCascadeOpacity(true);
    // Small enough that the caption at its foot, outline and all, keeps within the round button's width.
    constexpr int kCaptionSize = 23;
    Qv::addLabel(button, "發送足跡", kCaptionSize, Qv::outlined(Color4(kInk, 255), 3), At::bottom(0, 5));
}

void ProfileDetailView::refreshFriendButton() {
    // The old buttons and mark go first, so this can run again whenever the status changes. It
    // comes before the menu check, so a view without a menu ends up with neither.
    for (Node* button : getChildrenByTag(kFriendButtonTag)) removeChild(button);
    removeChildByTag(kFriendMarkTag);
    if (!menu) return;

    switch (QvDFriend::getInstance()->getFriendStatus(profile)) {
        case Status::None: addFriendButton(FriendAction::kRequest, -200); break;
        case Status::RequestSent: addFriendButton(FriendAction::kWithdraw, -200); break;
        case Status::RequestReceived:
            addFriendButton(FriendAction::kAccept, -100);
            addFriendButton(FriendAction::kRefuse, -280);
            break;
        case Status::Friend:
            addFriendButton(FriendAction::kEnd, -200);
            Qv::addSprite(this, "100.017.10.png", At::top(-55, -50, 1), 16, kFriendMarkTag);
            break;
    }
}

// The tap callback keeps a reference to the action, not a copy, so the action must outlive the
// view, as the `FriendAction` constants do.
void ProfileDetailView::addFriendButton(const FriendAction& action, float x) {
    const int sound = action.addsFriend() ? Sound::Confirm : Sound::Cancel;
    QvMenuChild* button = Qv::addButton(this, menu, action.frameName, At::center(x, -190, 1), 15,
                                        unlessWaiting(sound, [this, &action] { confirm(action); }));
    button->setTag(kFriendButtonTag);
    button->setCascadeOpacity(true);
    Qv::addCaption(button, action.caption, 30, action.outline);
}

void ProfileDetailView::confirm(const FriendAction& action) {
    const int friends = QvDFriend::getInstance()->getCount(Status::Friend);
    const int limit = QvDParam::getInstance()->getDataValue(QvParamData::Keys::FriendLimit);
    // Only actions that add a friend are held to the limit. With 50 friends and a limit of 50,
    // accepting stops here, while refusing or ending goes on to the question.
    if (action.addsFriend() && friends >= limit) {
        QvAlertLayer::show(hub, action.title, Qv::format(action.ownListFull, friends, limit))->setTag(Tag::SystemAlert);
        return;
    }
    // The question belongs to the main scene and may be answered after this view has gone; the
    // weak reference then makes the answer do nothing.
    const auto agree = [self = WeakRef(this), &action] {
        if (self) self->start(action);
    };
    // The empty function is for declining: the alert closes and nothing is sent.
    QvAlertLayer::show(hub, action.title, Qv::format(action.question, profile->name), agree, [] {
    })->setTag(Tag::SystemAlert);
}

// This and the next two methods go straight to `start`, without the limit check and question of
// `confirm`, so a caller has to ask the player itself if that is wanted.
void ProfileDetailView::startRequest() { start(FriendAction::kRequest); }

void ProfileDetailView::startApprove() { start(FriendAction::kAccept); }

void ProfileDetailView::startCancel(Status status) {
    switch (status) {
        case Status::RequestSent: start(FriendAction::kWithdraw); break;
        case Status::RequestReceived: start(FriendAction::kRefuse); break;
        // Every other status, `None` included, is sent as the end of a friendship.
        default: start(FriendAction::kEnd);
    }
}

void ProfileDetailView::start(const FriendAction& action) {
    // Nothing is sent while the main scene is waiting, which keeps a second tap from doubling a
    // request.
    if (getMainSceneWait() || !profile) return;
    action.send(profile, request([this, &action](int code) { onFriendAnswer(action, code); }, hub));
}

// Success and a changed status both end in `friendCallback` and closing, since in either case the
// status that the view shows is out of date. The other codes return early and leave the view open,
// so the player can try again.
void ProfileDetailView::onFriendAnswer(const FriendAction& action, int code) {
    if (code == ResultCode::Success) {
        QvAlertLayer::show(hub, action.title, action.done);
    } else if (code == ResultCode::FriendStatusChanged) {
        // A refusal that came too late is reported like the other cancellations.
        const char* title = action.addsFriend() ? action.title : FriendAction::kEnd.title;
        QvAlertLayer::show(hub, title, "好友狀態\n已更新。");
    } else if (code == ResultCode::FriendListFull && action.addsFriend()) {
        // Here it is the other player's list that is full; one's own was checked in `confirm`. For
        // actions that add nobody, this code falls through to the general handling below.
        QvAlertLayer::show(hub, action.title, action.otherListFull);
        return;
    } else {
        QvHttp::checkStatusCode(code, hub);
        return;
    }
    // The callback runs before closing, while the view still exists.
    callIfSet(friendCallback);
    close();
}
