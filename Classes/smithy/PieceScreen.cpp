/*
 * Runs the rack of owned pieces and the pick of one of them. A tap has the subclass show the
 * piece's card and then records the piece in `shownEquip`; a second tap on it closes card and
 * tray. After a change to the equipment, refresh(true) rebuilds the rack and applies canPick
 * again.
 */
#include "smithy/PieceScreen.h"

#include "data/master/QvMItem.h"
#include "data/store/QvDEquip.h"
#include "flow/hub/MaterialPanel.h"
#include "smithy/SmithyRules.h"

namespace {

void addLineBeside(Node* icon, const std::string& text, float gap, float y) {
    const TextStyle style{.align = TextAlign::Left, .outline = {50, 30, 20}, .outlineWidth = 3};
    Qv::addLabel(icon, text, 24, style, At::center(gap, y, 1))->setScale(0.5f);
}

std::string oneOf(const QvMItem& item) { return Qv::format("%s x1", item.name); }

}  // namespace

void PieceScreen::showEquipList(QvOEquip::EffectType effect) {
    listView = EquipListView::create(&QvDEquip::getInstance()->getEquip(), effect);
    listView->onTapEquip = [this](QvOEquip* piece, QvMenuChild* icon) {
        if (!getMainSceneWait()) onTapEquip(piece, icon);
    };
    addChild(listView, kListZ, kFadingTag);
    // Comes before the talk, since a subclass may choose its line by whether any icon is enabled.
    setListEnable();
    actionTalk();
}

void PieceScreen::setListEnable() {
    listView->enableIconsIf([this](const QvOEquip& piece) { return canPick(piece); });
}

void PieceScreen::setListTouchEnable(bool enable) {
    if (listView) listView->setScrollActionEnable(enable);
}

void PieceScreen::onTapEquip(QvOEquip* piece, QvMenuChild*) {
    if (piece == shownEquip) {
        refresh(false);
        return;
    }
    // The piece is recorded only afterwards: subclasses fade the card in when `shownEquip` is
    // still null.
    showDetailView(piece);
    shownEquip = piece;
}

void PieceScreen::refresh(bool rebuild) {
    dismissCard();
    dismissPanel();
    shownEquip = nullptr;
    if (!rebuild) return;
    // Needs a rack; a screen that has put its rack away must pass false.
    listView->refreshList(true);
    setListEnable();
    actionTalk();
}

void PieceScreen::addGainedItem(const QvMItem* item, float x, float gap) {
    if (Sprite* icon = addItemIcon(item, x)) addLineBeside(icon, oneOf(*item), gap, 0);
}

void PieceScreen::addSpentItem(const QvMItem* item, float x, float gap) {
    Sprite* icon = addItemIcon(item, x);
    if (!icon) return;
    const int held = SmithyRules::stockOf(item);
    addLineBeside(icon, oneOf(*item), gap, 10);
    // With 5 held this shows 5 → 4; with none it shows 0 alone, and not a step to -1.
    addLineBeside(icon, held > 0 ? Qv::format("持有數 %d → %d個", held, held - 1) : "持有數0", gap, -10);
}

void PieceScreen::blinkCharm(Node* charm, int lowOpacity) {
    if (charm) BlinkingSelection({lowOpacity, 0.4f, 0.3f, 0.1f}).select(charm);
}

Sprite* PieceScreen::addItemIcon(const QvMItem* item, float x) {
    // Null for a null item, which tells both callers to add no text.
    Sprite* icon = item ? item->createSprite() : nullptr;
    MaterialPanel::dropIn(materialPanel, icon, At::center(x, 20, 0));
    return icon;
}
