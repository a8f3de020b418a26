#pragma once

#include "flow/dialogs/PagedCard.h"

class QvMEquip;
class QvOEquip;

/// The card of a piece of equipment. The caller adds, places and removes it.
class EquipDetailView : public PagedCard {
public:
    /// These give null without a master.
    static EquipDetailView* create(QvMEquip* master);
    static EquipDetailView* create(QvOEquip* piece);
    using PagedCard::init;
    virtual bool init(QvMEquip* equipMaster);
    void onEnter() override;

    /// The icon or the line of a charm on the page shown: 0 is the master's own, and the slots count from 1.
    /// Null when the page has none.
    Node* getOptionSlot(int number) const;
    void resetDetail() override;

    /// Runs after each redraw of a card that has pages, the first one included when it is set before the card is added.
    std::function<void()> pageCallback;

private:
    int& storedPage() const override;
    std::string valueText() const;
    /// The slots that hold a charm.
    int filledSlots() const;
    void drawIcons();
    void drawTexts();

    RefPtr<QvMEquip> master;
    RefPtr<QvOEquip> piece;  ///< Null on the card of a master.
    Node* slotNode = nullptr;
};
