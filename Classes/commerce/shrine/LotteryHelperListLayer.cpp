/*
 * Shows the helpers in a grid and, for a tapped one, a detail card whose button depends on the
 * mode: strengthen it, take it along or leave it behind. The grid reads QvDHelper directly and
 * keeps no list of its own, so takeAlong changes the store and then has the cells refreshed. One
 * detail card is open at a time, held in detailView. Both actions look for a pending rescue first,
 * and strengthen hands over to LotteryHelperLevelUpLayer.
 */
#include "commerce/shrine/LotteryHelperListLayer.h"

#include "commerce/shrine/LotteryHelperLevelUpLayer.h"
#include "commerce/shrine/LotteryHelperMenuLayer.h"
#include "commerce/shrine/ShrineParts.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDQuest.h"
#include "flow/dialogs/HelperDetailView.h"

namespace {

// May be null: greet tests for that, and the other callers merely compare the pointer.
QvOHelper* takenAlong() { return QvDHelper::getInstance()->getHavingHelper(); }

bool awaitsRescue() { return QvDQuest::getInstance()->checkRescueWait(); }

}  // namespace

void LotteryHelperListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<LotteryHelperMenuLayer>();
    greet();
    if (scrollMenuCount() > 0) {
        addGrid(delay);
    } else {
        Qv::fadeIn(Qv::addSprite(this, "100.015.70.png", At::center(-280, 0, 1), 10, kFadingTag), 0.1f);
    }
    MainLayers::onEnterAnimation(delay);
}

void LotteryHelperListLayer::actionTalk(const std::string& text, Face face) { say(kShrineKeeper, face, text); }

void LotteryHelperListLayer::greet() {
    const bool choosing = mode == HelperListMode::Owned;
    // An empty list is dealt with before the modes, so the later lines can speak of helpers that
    // are there.
    if (scrollMenuCount() == 0) {
        actionTalk(
            choosing ? "咦……\n好像沒有已結緣的付喪神呢。" : "哎呀……但是現在\n沒有可以強化的付喪神，\n所以沒法強化啦。",
            Face::Troubled);
    } else if (!choosing) {
        actionTalk("給付喪神道具\n可以使它們成長。\n質量越高……效果也越好。", Face::Calm);
    } else if (const QvOHelper* helper = takenAlong()) {
        actionTalk(Qv::format("這是與村長結緣的付喪神們。\n現在是「%s」\n被您帶著一起。", helper->master->name),
                   Face::Calm);
    } else {
        actionTalk("這是與村長結緣的付喪神們。\n您可以帶它們一起去探索。", Face::Calm);
    }
}

void LotteryHelperListLayer::addGrid(float fadeSeconds) {
    Sprite* panel = Qv::addSprite(this, "106/201.pvr.ccz", At::bottom(0, 0, 1), 1, kFadingTag);
    panel->setAnchorPoint({1, 0});
    Qv::fadeIn(panel, fadeSeconds);

    const Size size = panel->getContentSize();
    // A panel of 600 by 500 gives a view of 560 by 425, centred on it.
    scrollLayer = QvScrollLayer::create(this, {size.width - 40, size.height - 75}, QvScrollLayer::Direction::Vertical);
    scrollLayer->setBlankSize({15, 10});
    Qv::add(panel, scrollLayer, At::center());
    scrollLayer->setTouchEnable(false);
    // Touches are held back until the panel has faded in, so that a half-visible cell cannot be
    // tapped.
    Qv::addSchedule(
        scrollLayer, fadeSeconds, [this] { scrollLayer->setTouchEnable(true); }, "take_touches");
}

int LotteryHelperListLayer::scrollMenuCount() { return static_cast<int>(QvDHelper::getInstance()->getHelper().size()); }

QvMenuChild* LotteryHelperListLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    // The tap closure keeps this reference, so the helper outlives a change to the store's list.
    const RefPtr<QvOHelper> helper = QvDHelper::getInstance()->getHelper()[index];

    QvMenuChild* cell =
        Qv::makeButton("106/202.pvr.ccz", unlessWaiting(Sound::Tap, [this, helper] { showDetailView(helper); }));
    cell->setCascadeOpacity(true);
    Qv::add(cell, helper->master->createSprite(), At::center(0, 10));
    if (helper == takenAlong()) {
        Sprite* tick = Qv::addSprite(cell, "100.010.33.png", At::center(), 10);
        tick->setColor({210, 120, 110});
        tick->setOpacity(220);
    }
    return cell;
}

void LotteryHelperListLayer::showDetailView(QvOHelper* helper) {
    // Read before closeDetail sets the pointer to null. A card that replaces another appears at
    // once, while one opened afresh fades in.
    const bool replaces = detailView != nullptr;
    closeDetail();
    detailView = Qv::add(this, HelperDetailView::create(helper), At::top(0, 0, 0), 11, kFadingTag);
    detailView->setAnchorPoint({0, 1});
    if (!replaces) Qv::fadeIn(detailView, 0.1f);
    ShrineParts::addToCardFoot(detailView, detailView->getMenuParent(), createModeButton(helper), 10, 30);
}

QvMenuChild* LotteryHelperListLayer::createModeButton(const RefPtr<QvOHelper>& helper) {
    using namespace ShrineParts;
    // Here the helper taken along gets the same button as the others, and strengthen decides
    // whether it may be used.
    if (mode == HelperListMode::Strengthen) {
        return makeButton(kAccepting, "強化", unlessWaiting(Sound::Confirm, [this, helper] { strengthen(helper); }));
    }
    if (helper == takenAlong()) {
        return makeButton(kDeclining, "不帶去", unlessWaiting(Sound::Cancel, [this] { takeAlong(nullptr); }));
    }
    return makeButton(kAccepting, "帶去", unlessWaiting(Sound::Confirm, [this, helper] { takeAlong(helper); }));
}

// Clears the field as well as removing the card, since showDetailView tells from it whether one is
// open.
void LotteryHelperListLayer::closeDetail() { removeChild(std::exchange(detailView, nullptr)); }

void LotteryHelperListLayer::takeAlong(QvOHelper* helper) {
    // The refusal also covers leaving the helper behind, which is asked for with a null helper.
    if (awaitsRescue()) {
        QvAlertLayer::show(this, getTitle(), "由於正在委託救援，\n無法變更。");
        return;
    }
    // Stored before the list is refreshed, because scrollCreateMenu sets the tick by comparing
    // with takenAlong().
    QvDHelper::getInstance()->setHavingHelper(helper, true);
    if (helper) {
        actionTalk(Qv::format("今天您要帶「%s」\n一起去嗎？\n嘻嘻，它一定會幫助村長。", helper->master->name),
                   Face::Calm);
    } else {
        actionTalk("哎呀，不在呢……\n……別擔心，我就在您身邊。", Face::Happy);
    }
    scrollLayer->refreshView(true);
    // Comes last, because the card's button holds the closure that led here, and with it a
    // reference to the helper.
    closeDetail();
}

void LotteryHelperListLayer::strengthen(QvOHelper* helper) {
    // A pending rescue blocks the helper taken along; the others can still be strengthened.
    if (helper == takenAlong() && awaitsRescue()) {
        QvAlertLayer::show(this, getTitle(), "現在正在委託救援\n因此無法強化\n帶去的付喪神。");
    } else if (helper->getLevel() >= helper->master->maxLevel) {
        QvAlertLayer::show(this, getTitle(), "這個付喪神\n等級已經是最高了。\n\n無法進一步強化。");
    } else {
        LotteryHelperLevelUpLayer* screen = make<LotteryHelperLevelUpLayer>();
        // Must precede addMainLayer, as the new screen builds its board from this helper when it
        // enters.
        screen->setHelper(helper);
        getMainScene()->addMainLayer(screen);
    }
}
