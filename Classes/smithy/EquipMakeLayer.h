#pragma once

#include "smithy/RecipeScreen.h"

/// Crafting: a recipe's materials and fee for a new piece.
class EquipMakeLayer : public RecipeScreen {
public:
    void onEnter() override;
    void onExit() override;
    std::string getTitle() const override { return "製作"; }
    int scrollMenuViewValue() override { return 1; }
    Size scrollMenuCellSize() override { return {480, 120}; }

private:
    /// One unit of any of its materials is enough to show a recipe of an open chapter.
    bool checkList(const QvMTrade& recipe) const override;
    void showList() override;
    QvMenuChild* createCell(const QvMEquip& product) const override;
    void showDetailView(QvMTrade* recipe, bool fadesIn) override;
    void actionTalk() override;

    void askToMake(QvMTrade* recipe);
    void callapiMake(const QvMTrade* recipe);
};
