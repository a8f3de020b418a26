/*
 * Shows one box of presents and gathers the tapped ones into a batch. A tap makes a present
 * current and opens its card if it has one; PresentCheck then decides whether it joins the batch
 * at once, after a question, or not at all. Once it has joined, current is null again, and a later
 * tap on the same row takes it back out. The submit button exists only while the batch holds
 * something, and a successful answer empties the batch and redraws the list.
 */
#include "home/presents/HomePresentLayer.h"

#include <algorithm>

#include "data/store/QvDMaster.h"
#include "data/store/QvDPresent.h"
#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/HelperDetailView.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "flow/hub/MainTalkLayer.h"
#include "home/presents/HomePresentMenuLayer.h"
#include "home/presents/PresentCheck.h"
#include "net/QvApiPresent.h"
#include "net/QvHttp.h"
#include "net/ResultCode.h"

namespace {

constexpr const char* kAlertTitle = "收取禮包";
/// Also its tag.
constexpr int kDetailZ = 50;
// Dims the row of a present that is in the batch; 255 restores it.
constexpr int kBatchedOpacity = 100;

/// Null for a reward that has no card.
Node* makeCard(const QvMMultiItem& reward) {
    switch (reward.kind) {
        case QvMMultiItem::MultiItemType::Helper: return HelperDetailView::create(QvDMaster::findHelper(reward.key));
        case QvMMultiItem::MultiItemType::Equip: return EquipDetailView::create(QvDMaster::findEquip(reward.key));
        default: return nullptr;
    }
}

}  // namespace

std::string HomePresentLayer::getBoxName(PresentType type) {
    switch (type) {
        case PresentType::Common: return "來自運營團隊";
        case PresentType::Personal: return "收取箱";
        default: return {};
    }
}

// Any type but Common gives the private list. The result is a reference into the store, so it
// changes when the store does; rows therefore keep their own reference to a present.
const RecordList<QvOPresent>& HomePresentLayer::getPresents(PresentType type) {
    const QvDPresent* store = QvDPresent::getInstance();
    return type == PresentType::Common ? store->getGlobal() : store->getPrivate();
}

void HomePresentLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomePresentMenuLayer>();
    showList();
    MainLayers::onEnterAnimation(delay);
}

// Serves the first showing as well as the refresh after receiving: an empty box swaps the list for
// a sign, an existing list is refreshed in place, and otherwise a new one is built.
void HomePresentLayer::showList() {
    MainTalkLayer* talk = getMainScene()->getTalkLayer();
    talk->changeChar(kTeahouseKeeper.name, kTeahouseKeeper.id, static_cast<int>(Face::Calm));
    if (getPresents(type).empty()) {
        removeList();
        Qv::fadeIn(addEmptySign(5), 0.1f);
        talk->setMassage(HomePresentMenuLayer::kNoPresentsLine);
    } else if (scrollList) {
        scrollList->refreshView(true);
    } else {
        addList(boardColumn())->reveal(0.1f);
    }
    talk->startTalk();
}

QvMenuChild* HomePresentLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    const RefPtr<QvOPresent> present = getPresents(type)[index];
    QvMenuChild* board =
        present->reward.createMenuBoard(present->endText.empty() ? "無限期" : Qv::format("限 %s 前", present->endText));
    Qv::addSprite(board, "100.015.41,1.png", At::top(100, -15, 0), 5);
    // Holding the present by reference count keeps it alive for the tap even if the store drops it
    // from its list.
    board->onTap = [this, present](QvMenu*, QvMenuChild* button) { onRow(present, button); };
    return board;
}

void HomePresentLayer::onRow(QvOPresent* present, QvMenuChild* button) {
    if (getMainSceneWait()) return;
    QvAudio::playSound(Sound::Tap);
    // A second tap on the current present only closes its card. This is reached when the present
    // was refused or the question was not accepted, since joining the batch clears current.
    if (present == current) {
        QvAudio::playSound(Sound::Cancel);
        removeDetail();
        current = nullptr;
        return;
    }
    current = present;
    showDetail(button);
}

void HomePresentLayer::showDetail(QvMenuChild* button) {
    if (!button || !current) return;
    removeDetail();
    // Tested before the check on joining, so that a present can still be taken out when the batch
    // is full: with 10 chosen, tapping one of them frees a place, while tapping an eleventh is
    // refused.
    if (std::ranges::count(batch, current) > 0) {
        removePresentReceive(button);
        return;
    }
    if (Node* card = makeCard(current->reward)) {
        Qv::add(this, card, At::center(0, 0, 0), kDetailZ, kDetailZ)->setAnchorPoint({0, 0.5f});
    }
    // The button is kept by reference count because accepting may have to wait for the player's
    // answer to a question.
    checkPresentReceive([this, button = RefPtr(button)] { addPresentReceive(button); });
}

void HomePresentLayer::removeDetail() { removeChildByTag(kDetailZ); }

// A refusal, or a question that is declined, changes neither current nor the batch, so the card
// stays open until the next tap.
void HomePresentLayer::checkPresentReceive(const std::function<void()>& accept) {
    const PresentCheck check = PresentCheck::of(current->reward, batch);
    switch (check.verdict) {
        case PresentCheck::Verdict::Accept: accept(); break;
        case PresentCheck::Verdict::AskFirst:
            QvAlertLayer::show(this, kAlertTitle, check.message, accept, [] {});
            break;
        case PresentCheck::Verdict::Refuse: QvAlertLayer::show(this, kAlertTitle, check.message); break;
    }
}

void HomePresentLayer::addPresentReceive(QvMenuChild* button) {
    if (!button || !current) return;
    button->setOpacity(kBatchedOpacity);
    // Moves the present out of current and into the batch in one step, so that the next tap on its
    // row is read as taking it back and not as closing its card.
    batch.push_back(std::exchange(current, nullptr));
    resetSubmit();
}

void HomePresentLayer::removePresentReceive(QvMenuChild* button) {
    removeDetail();
    button->setOpacity(255);
    std::erase(batch, std::exchange(current, nullptr));
    resetSubmit();
}

// Run this after every change to the batch. The button is rebuilt each time because its caption
// carries the count, such as 3/10, and with an empty batch there is none, so it cannot send an
// empty request.
void HomePresentLayer::resetSubmit() {
    removeChild(std::exchange(submitButton, nullptr));
    if (batch.empty()) return;

    const auto submit = [this] {
        removeDetail();
        startPresentReceive();
    };
    submitButton =
        Qv::addButton(this, menu, "100.010.4.png", At::point(510, 240), kMenuZ, unlessWaiting(Sound::Confirm, submit));
    Qv::addCaption(submitButton, Qv::format("開始收取\n%d/%d", batch.size(), PresentCheck::kLargestBatch), 32,
                   {145, 85, 75}, 4, -15);
}

// The batch stays as it is until the answer succeeds, so after an ordinary failure the player's
// choice is still there.
void HomePresentLayer::startPresentReceive() {
    const auto onAnswer = [this](int code, const std::vector<QvMMultiItem>& goods) { onReceiveAnswer(code, goods); };
    QvApiPresent::receive(type, batch, request(onAnswer));
}

void HomePresentLayer::onReceiveAnswer(int code, const std::vector<QvMMultiItem>& goods) {
    if (code == ResultCode::PresentExpired) {
        leaveForExpiry();
    } else if (QvHttp::checkStatusCode(code, this)) {
        // The choice is cleared before the list is redrawn, since the presents it refers to have
        // just been received.
        current = nullptr;
        batch.clear();
        resetSubmit();
        showList();
        showItemGet(goods);
    }
}

// The scene is set to wait, which makes the rows ignore taps until the player is taken back.
// Marking the store as stale comes before opening the menu, because the menu decides on entry
// whether to fetch the presents again. The callback holds a reference to this layer, as the alert
// hangs on the main scene and not on the layer.
void HomePresentLayer::leaveForExpiry() {
    setMainSceneWait(true);
    const auto leave = [self = RefPtr(this)] {
        QvDPresent::getInstance()->setUpdateTime(QvDPresent::kStale);
        self->openScreen<HomePresentMenuLayer>();
    };
    QvAlertLayer::show(getMainScene(), kAlertTitle, "預定收取的禮包中\n有的已過期。\n\n\n即將返回前一個界面。", leave);
}

// One thing gets the full popup, several are listed by name in a single alert, and an empty answer
// shows nothing.
void HomePresentLayer::showItemGet(const std::vector<QvMMultiItem>& goods) {
    if (goods.size() == 1) {
        QvItemGetLayer* popup = QvItemGetLayer::create(goods.front());
        popup->setTitle(kAlertTitle);
        addPopup(popup, QvItemGetLayer::kZOrder);
    } else if (goods.size() > 1) {
        std::string text = "已收取以下道具！";
        for (const QvMMultiItem& good : goods) text += Qv::format("\n「%s」", good.getName());
        QvAlertLayer::show(getMainScene(), kAlertTitle, text);
    }
}
