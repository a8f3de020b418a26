/*
 * Turns the recipe screen into a rack of past crafts, with the row length and cell size taken from
 * EquipListView so that the icons fit its frame.
 */
#pragma once

#include "smithy/EquipListView.h"
#include "smithy/RecipeScreen.h"

/// The recipes that the player has crafted before, for reference.
class EquipMakeListLayer : public RecipeScreen {
public:
    std::string getTitle() const override { return "製作列表"; }
    int scrollMenuViewValue() override { return EquipListView::kIconsPerRow; }
    Size scrollMenuCellSize() override { return EquipListView::kCellSize; }

private:
    bool checkList(const QvMTrade& recipe) const override;
    void showList() override;
    // A bare icon fits the small cells, unlike the wide board that EquipMakeLayer uses.
    QvMenuChild* createCell(const QvMEquip& product) const override { return product.createMenu(); }
    void showDetailView(QvMTrade* recipe, bool fadesIn) override;
    void actionTalk() override;
};
