#pragma once

#include "smithy/PieceScreen.h"

/// Enhancement: a fee and a whetstone for a try at raising a piece's plus value.
class EquipLevelUpLayer : public PieceScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "強化"; }

private:
    bool canPick(const QvOEquip& piece) const override;
    void actionTalk() override;
    void showDetailView(QvOEquip* piece) override;
    void showMaterialList(const QvOEquip& piece);
    void askToEnhance();
    void callapiLvup(const QvOEquip* piece);
    void playEffect(QvOEquip* piece, int change);
    void showResult(const std::string& name, int change);
};
