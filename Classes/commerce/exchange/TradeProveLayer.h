/*
 * Declares the appraisal screen, a goods list whose rows are storage boxes.
 */
#pragma once

#include "commerce/exchange/GoodsScreen.h"

class QvOItemBox;

/// Has the unidentified items of the storage appraised, one at a time.
class TradeProveLayer : public GoodsScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "鑒定道具"; }

    int scrollMenuCount() override { return static_cast<int>(boxes.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void refreshList();
    void actionTalk();
    void showDetailView(QvOItemBox* box, bool fadesIn);
    void onAppraise(QvOItemBox* box);
    void startItemProve(QvOItemBox* box);

    // The rows on show, in list order. scrollMenuCount and scrollCreateMenu both read it, so
    // redraw the list after changing it.
    RecordList<QvOItemBox> boxes;
};
