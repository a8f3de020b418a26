#pragma once

#include "smithy/PieceScreen.h"

/// Repair: a fee by rarity restores a worn piece.
class EquipRepairLayer : public PieceScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "修理"; }

private:
    bool canPick(const QvOEquip& piece) const override;
    void actionTalk() override;
    void showDetailView(QvOEquip* piece) override;
    void askToRepair();
    void callapiRepair(const QvOEquip* piece);
};
