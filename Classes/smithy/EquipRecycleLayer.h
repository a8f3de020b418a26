/*
 * Lets the player pick a piece that is not carried, shows what it yields and asks before recycling
 * it, twice if its rarity makes it precious.
 */
#pragma once

#include "smithy/PieceScreen.h"

/// Recycling: a piece is broken down into a material.
class EquipRecycleLayer : public PieceScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "分解"; }

private:
    bool canPick(const QvOEquip& piece) const override;
    void actionTalk() override;
    void showDetailView(QvOEquip* piece) override;
    void showMaterialList(const QvOEquip& piece);
    void askToRecycle();
    void askAgainIfPrecious(QvOEquip* piece);
    void callapiRecycle(QvOEquip* piece);
};
