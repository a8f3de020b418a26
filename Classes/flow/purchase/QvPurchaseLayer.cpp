/*
 * Shows the koban shop as an overlay, which sells products and gives some koban for an advert.
 * Entering builds the board, asks the server for the products, checks their pictures and only then
 * fills the list. A purchase runs through the shared `QvPurchase`, which calls back twice: first
 * to have the receipt credited, then to report the outcome in an alert. `busy` blocks the buttons
 * during all this, and two further flags keep it set while an advert or its reward is pending. The
 * controller's functions point back at this layer, so leaving the stage has to clear them.
 */
#include "flow/purchase/QvPurchaseLayer.h"

#include <algorithm>

#include "data/master/QvMPurchase.h"
#include "data/store/QvDUser.h"
#include "flow/hub/MainScene.h"
#include "flow/hub/MainTalkLayer.h"
#include "flow/purchase/ProductCell.h"
#include "frame/GameNativeHelper.h"
#include "frame/QvKit.h"
#include "frame/QvNative.h"
#include "frame/QvWebviewLayer.h"
#include "net/QvApiPurchase.h"
#include "net/QvHttp.h"
#include "net/QvResouce.h"

namespace {

using FinishCode = QvPurchase::FinishCode;

constexpr const char* kTitle = "購買小判";
constexpr const char* kSheet = "120/100.plist";
constexpr const char* kPictureFolder = "120";
// Marks the children of the layer that `exitAnimation` fades out. A new part that is added
// directly to the layer needs it too, or it stays fully visible until the layer goes.
constexpr int kFadingTag = 100;

enum Timer { Completion = 1, Removal = 2 };

/// A shop may open while another still fades out; the sheet goes with the last of them.
int shopsOnStage = 0;

struct Outcome {
    std::string message;
    // Takes effect when the player confirms the alert, not when it appears.
    bool closesShop = false;
};

// Codes without a case of their own end in `default`: 500, 501 and whatever else the activity
// reports. For 501 the player reads the failure text with 501 in the brackets and the advice to
// ask the operator, and the shop then closes. The five named cases leave it open.
Outcome outcomeOf(FinishCode code) {
    const std::string failure = Qv::format("小判購買失敗。\n\n錯誤代碼\n[ %d ]", code);
    switch (code) {
        case FinishCode::Success: return {"購買小判\n成功！！\n\n感謝您的購買！"};
        case FinishCode::BillingDisabled: return {"應用內付費設定\n為無效狀態。\n\n請查看設定後\n再次嘗試。"};
        case FinishCode::Cancelled: return {"小判購買\n已取消。\n可能為無法訪問商店\n所導致。"};
        case FinishCode::Failed: return {failure};
        case FinishCode::AlreadyCredited: return {Qv::format("剛才購買的小判\n已經到賬。\n\n錯誤代碼\n[ %d ]", code)};
        default: return {failure + "\n\n再次發生問題時\n請查看官方網站\n並諮詢運營。", true};
    }
}

// Products that can still be bought come first, by `order`; those at their limit compare as equal,
// so the stable sort leaves them as the server sent them. With orders 3, 1 and 2, where 1 is at
// its limit, the list reads 2, 3, 1.
bool listedBefore(const QvMPurchase* a, const QvMPurchase* b) {
    return a->checkLimit() && (!b->checkLimit() || a->order < b->order);
}

/// A callback that keeps the node alive, and does nothing once the node has left the stage.
template <class Handler>
auto whileShown(Node* node, Handler handler) {
    // The reference is what lets handlers capture a plain `this`: the layer cannot be destroyed
    // before the answer has been dealt with.
    return [node = RefPtr(node), handler](auto&&... results) {
        if (node->isRunning()) handler(std::forward<decltype(results)>(results)...);
    };
}

/// The store and the advert return from the background, where the hub may just have begun its account check; and the
/// shop can be opened while the farm, whose overlay lies under the hub's buttons, waits for an answer.
void afterOtherRequests(Node* node, std::function<void()> send) {
    QvHttp::getInstance()->whenIdle(whileShown(node, std::move(send)));
}

}  // namespace

void QvPurchaseLayer::onEnter() {
    Layer::onEnter();
    // Its board lies over the upper part of the talk box.
    MainTalkLayer::hideUnderOnHub(this);
    ++shopsOnStage;
    frames::addSheet(kSheet);
    menu = addChild(QvMenu::create());
    Qv::addDimmer(this, 100, 0.2f, 0, kFadingTag);
    addBoard();
    addCloseButton();
    list = QvScrollLayer::create(this, {690, 410}, QvScrollLayer::Direction::Vertical);
    // The list stays dead to touch until `enterAnimation` has products to show.
    Qv::add(this, list, At::center(-395, 0, 1), 10, kFadingTag)->setTouchEnable(false);
    startGetPurchase();
    swallowTouches();
}

void QvPurchaseLayer::onExit() {
    // Leaving during an advert would otherwise keep the sound paused, since the advert's later
    // reports are ignored once the layer is off the stage.
    if (soundPaused) QvAudio::getInstance()->resume();
    if (--shopsOnStage == 0) frames::removeSheet(kSheet);
    // Drops the two functions that capture this layer. A receipt that is not yet credited stays on
    // the device and is offered when the shop is next opened.
    QvPurchase::getInstance()->init();
    Layer::onExit();
}

void QvPurchaseLayer::addBoard() {
    Sprite* board = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), 1, kFadingTag);
    Qv::fadeIn(board, 0.2f);
    Qv::addLabel(board, kTitle, 30, Qv::outlined({82, 88, 100}, 3), At::top(275, -30, 0), 3);
    constexpr TextStyle kOwned{.align = TextAlign::Left, .outline = {218, 86, 5}, .outlineWidth = 3};
    paidLabel = Qv::addLabel(board, "", 22, kOwned, At::top(150, -80, 0), 3);
    freeLabel = Qv::addLabel(board, "", 22, kOwned, At::top(150, -120, 0), 3);
    constexpr const char* kNotice = "請仔細閱讀使用條款\n再進行購買。\n未成年人請得到監護人允許\n再進行購買。";
    Qv::addLabel(board, kNotice, 18, Qv::outlined({90, 45, 42}, 3), At::top(275, -160, 0), 3)
        ->setAnchorPoint({0.5f, 1});
}

void QvPurchaseLayer::addCloseButton() {
    QvMenuChild* button = Qv::addButton(this, menu, "100.010.1.png", At::top(-15, -75, 1), 2, [this] {
        if (busy) return;
        QvAudio::playSound(Sound::Cancel);
        exitAnimation();
    });
    button->setTag(kFadingTag);
    button->setAnchorPoint({1, 0.5f});
    Qv::fadeIn(button, 0.2f);
}

void QvPurchaseLayer::startGetPurchase() {
    Qv::startLoading(this);
    const auto onAnswer = [this](int code, const RecordList<QvMPurchase>& offered) {
        // Enabled on a failure as well, so that the close button can work; `busy` still holds it
        // back until the alert has been dealt with.
        menu->setEnable(true);
        if (code != ResultCode::Success) return onLoadFailed(code);
        products = offered;
        checkResouce();
    };
    afterOtherRequests(this, [this, onAnswer] { QvApiPurchase::getData(whileShown(this, onAnswer)); });
}

void QvPurchaseLayer::checkResouce() {
    const auto onChecked = [this](int code) { code == ResultCode::Success ? enterAnimation() : onLoadFailed(code); };
    // The pictures lie in the same folder as the sheet, so no cell is made before this check has
    // succeeded.
    QvResouce::getInstance()->checkListAndDownload(kPictureFolder, whileShown(this, onChecked));
}

void QvPurchaseLayer::onLoadFailed(int code) {
    QvHttp::checkStatusCode(code, this, [this] { busy = false; });
    Qv::finishLoading(this);
}

void QvPurchaseLayer::enterAnimation() {
    if (!products.empty()) {
        // The sheet may only just have been downloaded.
        frames::addSheet(kSheet);
        refreshView();
        list->setTouchEnable(true);
    }
    endWaiting();
    // Must come before `restorePurchase`, because a purchase that the store delivers again is
    // reported through these functions.
    takeController();
    // When the store restores a purchase itself, the kept receipt is not offered as well.
    if (QvNative::restorePurchase() || !QvPurchase::checkRestore()) return;

    const auto complete = [this] {
        // Set anew, because a purchase that finished while the question was open has made the
        // controller forget both functions.
        takeController();
        QvPurchase::getInstance()->restore();
    };
    QvAlertLayer::show(this, kTitle, "有被中斷的購買。\n要將其完成嗎？", complete, QvPurchase::removeReceipt);
}

void QvPurchaseLayer::exitAnimation() {
    busy = true;
    for (Node* child : getChildrenByTag(kFadingTag)) {
        child->runAction(act::fadeOut(0.1f));
        // Without the tag, a second call finds nothing to fade again.
        child->setTag(0);
    }
    // A little longer than the fade of 0.1 seconds, so that the layer is removed only when it can
    // no longer be seen.
    Qv::addSchedule(
        this, 0.12f, [this] { removeFromParent(); }, Timer::Removal);
}

void QvPurchaseLayer::refreshView() {
    // Sorted on each refresh, since a purchase can bring a product to its limit and so move it to
    // the end.
    std::ranges::stable_sort(products, listedBefore);
    list->refreshView(true);
    const QvOUser* user = QvDUser::getData();
    if (!user) return;
    const auto owned = [](const char* kind, int count) { return Qv::format("已擁有%s小判 %d 枚", kind, count); };
    paidLabel->setText(owned("付費", user->points));
    freeLabel->setText(owned("免費", user->freePoints));
}

QvMPurchase* QvPurchaseLayer::productAt(int index) const {
    return index >= 0 && index < std::ssize(products) ? products[index].get() : nullptr;
}

Size QvPurchaseLayer::scrollMenuMultiCellSize(int index) {
    const QvMPurchase* product = productAt(index);
    return product && product->isMenuSizeLarge() ? Size{620, 160} : scrollMenuCellSize();
}

QvMenuChild* QvPurchaseLayer::scrollCreateMenu(QvScrollLayer* from, int index) {
    // The button handlers hold the product itself and not its index, which the next sort may give
    // to another product.
    const RefPtr<QvMPurchase> product = productAt(index);
    if (!product) return nullptr;
    QvMenuChild* cell = ProductCell::create(*product, [this, product] { onProduct(product); });
    ProductCell::addBonusButton(cell, from->getMainMenu(), *product,
                                [this, product] { openBonusPage(product->pageId); });
    return cell;
}

void QvPurchaseLayer::onProduct(QvMPurchase* product) {
    if (busy) return;
    QvAudio::playSound(Sound::Confirm);
    if (!product->checkLimit()) {
        QvAlertLayer::show(this, kTitle, "由於購買限制\n無法繼續購買。");
    } else if (product->isAdChage()) {
        startAd();
    } else {
        beginWaiting();
        // Needed before each purchase, as the controller forgets both functions after an outcome.
        takeController();
        QvPurchase::getInstance()->start(product);
    }
}

void QvPurchaseLayer::openBonusPage(const std::string& pageId) {
    if (busy || pageId.empty()) return;
    QvAudio::playSound(Sound::Tap);
    Qv::startLoading(this);
    QvWebviewLayer* window = QvWebviewLayer::createWithPage(pageId, "購入特典★");
    window->setBackButton();
    // On the hub, the page's own plate would lie half over the hub's title plate, which is out of sight meanwhile.
    const auto* hub = dynamic_cast<const MainScene*>(getParent());
    // Held weakly, because the plate belongs to the hub and may be gone by the time the page is
    // closed.
    const WeakRef<Node> titlePlate(hub ? hub->getTitlePlate() : nullptr);
    if (titlePlate) titlePlate->setVisible(false);
    window->onLoadEnd = [this] { Qv::finishLoading(this); };
    window->onClose = [this, titlePlate] {
        // Covers a page that is closed before it has finished loading.
        Qv::finishLoading(this);
        if (titlePlate) titlePlate->setVisible(true);
    };
    addChild(window, ZOrder::WebPage);
}

void QvPurchaseLayer::takeController() {
    QvPurchase* controller = QvPurchase::getInstance();
    controller->init();
    controller->startCallback = [this](FinishCode code) { callapiPurchase(code); };
    controller->finishCallback = [this](FinishCode code, QvMPurchase*) { finishPurchase(code); };
}

void QvPurchaseLayer::callapiPurchase(FinishCode) {
    // A purchase that the store delivers again, or that was kept, finds the shop idle.
    if (!busy) beginWaiting();
    GameNativeHelper::showToast("正在加載支付頁面，請耐心等待");
    // If the shop closes during the short delay or while other requests run, nothing is sent and
    // the receipt remains kept.
    const auto credit = [this] { afterOtherRequests(this, [] { QvPurchase::getInstance()->startCallApi(); }); };
    Qv::addSchedule(this, 0.2f, credit, Timer::Completion);
}

void QvPurchaseLayer::finishPurchase(FinishCode code) {
    const Outcome outcome = outcomeOf(code);
    QvAlertLayer* alert = QvAlertLayer::show(this, kTitle, outcome.message);
    if (outcome.closesShop) alert->onOk = [this] { exitAnimation(); };
    refreshView();
    endWaiting();
}

void QvPurchaseLayer::startAd() {
    // The advert's first word comes on a later frame. From here to its last, and to the reward's answer, nothing closes
    // the shop.
    advertShowing = true;
    beginWaiting();
    pauseSound(true);
    ZjAdManager::getInstance()->showRewardAd(this);
}

void QvPurchaseLayer::onAdStart() {
    // An advert can outlast the shop; from then on its reports change nothing here.
    if (!isRunning()) return;
    beginWaiting();
    pauseSound(true);
}

void QvPurchaseLayer::onAdFail() {
    if (!isRunning()) return;
    endAd();
    GameNativeHelper::showToast("暫時無法觀看廣告，請稍後重試。");
}

void QvPurchaseLayer::onAdClosed() {
    if (!isRunning()) return;
    endAd();
    refreshView();
}

void QvPurchaseLayer::onAdRewarded() {
    if (!isRunning()) return;
    GameNativeHelper::showToast("廣告獎勵：獲取小判成功，感謝支持。");
    finishAd();
}

void QvPurchaseLayer::finishAd() {
    beginWaiting();
    // Set before the request is sent, so that an advert closing in the meantime does not free the
    // shop.
    awaitingReward = true;
    afterOtherRequests(
        this, [this] { QvApiPurchase::finishAdchage(whileShown(this, [this](int code) { onAdCredited(code); })); });
}

void QvPurchaseLayer::onAdCredited(int code) {
    if (code == ResultCode::Success) {
        QvAlertLayer::show(this, "廣告獎勵", "獲取小判成功，感謝支持。");
        refreshView();
    } else {
        QvAlertLayer::show(this, "網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。");
    }
    // Cleared before `endWaiting`, which would otherwise return early and leave the shop busy.
    awaitingReward = false;
    endWaiting();
}

void QvPurchaseLayer::endAd() {
    advertShowing = false;
    pauseSound(false);
    endWaiting();
}

void QvPurchaseLayer::pauseSound(bool paused) {
    soundPaused = paused;
    paused ? QvAudio::getInstance()->pause() : QvAudio::getInstance()->resume();
}

void QvPurchaseLayer::beginWaiting() {
    busy = true;
    Qv::startLoading(this);
}

void QvPurchaseLayer::endWaiting() {
    // The advert's end and the reward's answer may come in either order, and the later one frees
    // the shop. If the advert closes first, `awaitingReward` stops this call; if the answer is
    // first, `advertShowing` does.
    if (advertShowing || awaitingReward) return;
    busy = false;
    Qv::finishLoading(this);
}
