#pragma once

#include "smithy/EquipListView.h"
#include "smithy/SmithyScreen.h"

/// A screen of the smithy on which one of the owned pieces is picked from the rack.
class PieceScreen : public SmithyScreen {
protected:
    /// Adds the rack, greys out what cannot be picked, and has the smith speak.
    void showEquipList(QvOEquip::EffectType effect = QvOEquip::EffectType::Plain);
    void setListEnable();
    void setListTouchEnable(bool enable) override;

    virtual bool canPick(const QvOEquip& /*piece*/) const { return true; }
    virtual void actionTalk() = 0;
    /// Shows the piece's card, or closes it when it is on show.
    virtual void onTapEquip(QvOEquip* piece, QvMenuChild* icon);
    /// While it runs, `shownEquip` is still the piece that was on show before.
    virtual void showDetailView(QvOEquip* piece) = 0;
    /// Closes card and tray. After the equipment has changed, `rebuild` brings rack and talk up to date.
    virtual void refresh(bool rebuild);

    /// Fills the tray with one unit of an item, whose name stands `gap` from its icon. Nothing for null.
    void addGainedItem(const QvMItem* item, float x, float gap);
    /// The same with the stock before and after it is spent.
    void addSpentItem(const QvMItem* item, float x, float gap);

    /// Makes a charm on the card blink for ever. Does nothing for null: the page may show no charms.
    static void blinkCharm(Node* charm, int lowOpacity);

    EquipListView* listView = nullptr;
    RefPtr<QvOEquip> shownEquip;

private:
    Sprite* addItemIcon(const QvMItem* item, float x);
};
