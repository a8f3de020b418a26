/*
 * Declares a hub screen that is also the delegate of its own layout manager, which asks it for
 * nodes and texts.
 */
#pragma once

#include "data/Record.h"
#include "flow/hub/MainLayers.h"
#include "frame/QvLayout.h"

class QvOItem;

/// Sells up to ten items from the storage to the shop.
class TradeItemSellLayer : public MainLayers, public QvLayout::Delegate {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "賣出道具"; }

    Node* createFreeNode(const QvLayout::Data& data) override;
    void updateNode(const QvLayout::Data& data, Node* node) override;
    void updateLabel(const QvLayout::Data& data, Label* label) override;

private:
    void showSelection();
    void showItemSelector();
    void startSell();
    void onSold(int code);

    RefPtr<QvLayout::Manager> layoutManager;
    // Shared by pointer with the picker. Call showSelection after changing it, or the slots and
    // the price stay out of date.
    RecordList<QvOItem> selection;
};
