/*
 * Gives the shop and market screens their shared list, detail card and popups. A tap on a
 * selectable cell toggles the selection and either calls the screen's showDetail, which puts up a
 * card through showCard, or closes the detail. The card on show is held in detailView; buttons and
 * prices attach to it, so showCard has to succeed before they are added. The waiting popups hold
 * the hub from the moment they are requested until they close.
 */
#include "commerce/exchange/GoodsScreen.h"

#include "flow/dialogs/PagedCard.h"
#include "flow/dialogs/QvItemGetLayer.h"

QvScrollLayer* GoodsScreen::addRows(int z) {
    ListShape rows = boardColumn();
    rows.z = z;
    return addList(rows);
}

Sprite* GoodsScreen::addRack(Size cellSize, float margin, Size blank) {
    Sprite* rack = Qv::addSprite(this, "105/201.pvr.ccz", At::bottom(0, 0, 1), 1, kFadingTag);
    rack->setAnchorPoint({1, 0});
    rack->setCascadeOpacity(true);
    const Size size = rack->getContentSize();
    // With a margin of 40, a rack 600 high on a screen 900 high gets a list of 560, so
    // heightMargin is 340.
    addList({.viewWidth = size.width - margin,
             .cellSize = cellSize,
             .z = 1,
             .cellsPerRow = 5,
             .heightMargin = getContentSize().height - (size.height - margin),
             .blank = blank},
            rack);
    return rack;
}

Sprite* GoodsScreen::addNearEmptySign() {
    Sprite* sign = addEmptySign(1);
    sign->setAnchorPoint({0, 0.5f});
    sign->placeCenter(99, 0, 0.5f);
    return sign;
}

void GoodsScreen::showRowsOrSign() {
    if (scrollMenuCount() == 0) {
        Qv::fadeIn(addNearEmptySign(), kFadeSeconds, scrollList ? kFadeSeconds : 0);
        if (scrollList) scrollList->setTouchEnable(false);
        // Emptying scrollList here makes a later call with goods build a new list instead of
        // refreshing the one that is fading out.
        Qv::fadeOutAndRemove(std::exchange(scrollList, nullptr), kFadeSeconds);
    } else if (scrollList) {
        scrollList->refreshView(true);
    } else {
        addRows(1)->reveal(kFadeSeconds);
    }
}

QvMenuChild* GoodsScreen::selectable(QvMenuChild* cell, std::function<void(bool)> showDetail) {
    if (!cell) return nullptr;
    cell->onTap = [this, showDetail = std::move(showDetail)](QvMenu*, QvMenuChild* tapped) {
        if (getMainSceneWait()) return;
        // Has to be read before toggle changes the selection. It is true when the card appears
        // from nothing and should fade in, and false when one card replaces another.
        const bool first = !selection.get();
        if (selection.toggle(tapped)) {
            showDetail(first);
        } else {
            closeDetail();
        }
    };
    return cell;
}

void GoodsScreen::closeDetail() {
    selection.clear();
    Qv::fadeOutAndRemove(std::exchange(detailView, nullptr), kFadeSeconds);
}

bool GoodsScreen::showCard(Node* card, int z, bool fadesIn) {
    // The old card goes even when the new one is null.
    removeCard();
    if (!card) return false;
    card->setAnchorPoint({0, 0});
    detailView = Qv::add(this, card, At::point(0, kCardBottom), z, kFadingTag);
    if (fadesIn) Qv::fadeIn(card, kFadeSeconds);
    return true;
}

void GoodsScreen::removeCard() { removeChild(std::exchange(detailView, nullptr)); }

void GoodsScreen::addCardButton(const CardButton& look, std::function<void()> action) {
    const auto* paged = dynamic_cast<PagedCard*>(detailView);
    // A closed card stays on screen while it fades, but detailView has already moved on, so
    // comparing the two drops late taps on its button.
    const auto onTap = [this, card = detailView, act = unlessWaiting(Sound::Confirm, std::move(action))] {
        if (card == detailView) act();
    };
    QvMenuChild* button = Qv::addButton(detailView, paged ? paged->getMenuParent() : menu, look.picture,
                                        At::bottom(0, look.y), look.z, onTap);
    button->setAnchorPoint({0.5f, look.anchorY});
    Qv::addCaption(button, look.caption, look.fontSize, look.outline, 4, look.captionLift);
}

void GoodsScreen::addCardPrice(int price) {
    constexpr TextStyle kStyle{
        .color = {250, 235, 220}, .align = TextAlign::Right, .outline = {175, 120, 80}, .outlineWidth = 2};
    Qv::addLabel(detailView, Qv::format("價格 %s 錢", Qv::toMoney(price)), 24, kStyle, At::bottom(-50, 75, 1), 9);
}

void GoodsScreen::notify(const std::string& message, std::function<void()> onOk) {
    QvAlertLayer::show(this, getTitle(), message, std::move(onOk));
}

void GoodsScreen::confirm(const std::string& question, std::function<void()> onOk, std::function<void()> onCancel) {
    QvAlertLayer::show(this, getTitle(), question, std::move(onOk), std::move(onCancel));
}

void GoodsScreen::notifyWaiting(const std::string& message, std::function<void()> onOk) {
    notify(message, holdHubUntil(std::move(onOk)));
}

void GoodsScreen::announce(const QvMMultiItem& goods, std::function<void()> onClose) {
    QvItemGetLayer* popup = QvItemGetLayer::create(goods);
    popup->setTitle(getTitle());
    popup->closeCallback = holdHubUntil(std::move(onClose));
    addChild(popup, QvItemGetLayer::kZOrder);
}

std::function<void()> GoodsScreen::holdHubUntil(std::function<void()> action) {
    setMainSceneWait(true);
    return [this, action = std::move(action)] {
        // The hub is released before the action runs, so a wait that the action sets itself is not
        // undone here.
        setMainSceneWait(false);
        callIfSet(action);
    };
}
