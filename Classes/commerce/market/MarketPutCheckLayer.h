#pragma once

#include "flow/dialogs/CountSelectLayer.h"
#include "frame/QvInt.h"

class QvMItem;
class QvOEquip;

/// The dialog that puts goods on the market. It asks for an item, its price and its count, or for a piece's price.
class MarketPutCheckLayer : public MainModalLayers {
public:
    /// Without a piece it lists items.
    static MarketPutCheckLayer* create(QvOEquip* piece) { return make<MarketPutCheckLayer>(piece); }
    explicit MarketPutCheckLayer(QvOEquip* piece);
    void onEnterAnimation(float delay) override;
    /// Below the pickers that it opens.
    int getZorder() const override { return 99; }

private:
    void addHeading();
    void addEntryRow(const char* name, float nameX, const char* unit, float y, int z, std::function<void()> change);
    void addGoodsName(const std::string& name, int size);
    /// Shows the item, or the empty slot for null, with price and count unset.
    void _resetItemBase(QvMItem* chosen);
    void _resetText();

    void _showItemSelector();
    void _showMoneySelector();
    void _showNumSelector();
    void openCounter(const CountSelectLayer::Counter& counter, std::function<void(int)> onChosen);
    /// Lets the last picker leave first, and takes no taps meanwhile.
    void openNextPicker(void (MarketPutCheckLayer::*open)());

    bool _checkPutItem();
    void onList();
    void startMarketPut();
    void onAnswer(int code);
    void onListed();

    QvInt price;
    QvInt count;
    Sprite* board = nullptr;
    Node* itemBase = nullptr;
    RefPtr<QvMItem> item;
    RefPtr<QvOEquip> piece;
};
