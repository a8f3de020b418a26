#pragma once

#include "commerce/exchange/GoodsScreen.h"

class QvOEquip;

/// The owned equipment, from which a piece is chosen to be listed.
class MarketPutEquipLayer : public GoodsScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "上架裝備"; }

    int scrollMenuCount() override { return static_cast<int>(equipment.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void actionTalk();
    void showDetailView(QvOEquip* piece, bool fadesIn);

    RecordList<QvOEquip> equipment;
};
