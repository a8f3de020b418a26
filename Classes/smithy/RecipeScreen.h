#pragma once

#include "data/master/QvMTrade.h"
#include "flow/hub/BlinkingSelection.h"
#include "flow/hub/MaterialPanel.h"
#include "frame/QvScrollLayer.h"
#include "smithy/SmithyScreen.h"

/// A screen of the smithy on which a recipe is picked from a list.
class RecipeScreen : public SmithyScreen, public QvScrollDelegate {
public:
    void onEnterAnimation(float delay) override;
    int scrollMenuCount() override { return static_cast<int>(recipeList.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

protected:
    /// Never null for a listed recipe.
    static QvMEquip* productOf(const QvMTrade& recipe);

    virtual bool checkList(const QvMTrade& recipe) const = 0;
    /// Shows `recipeList` in `scrollLayer`, or else the empty sign.
    virtual void showList() = 0;
    virtual QvMenuChild* createCell(const QvMEquip& product) const = 0;
    virtual void showDetailView(QvMTrade* recipe, bool fadesIn) = 0;
    virtual void actionTalk() = 0;

    Sprite* addEmptySign();
    void showMaterialList(QvMTrade* recipe, MaterialPanel::Stock stock, bool fadesIn);
    /// Closes card and tray. With `rebuild` the recipes are listed anew.
    void refreshList(bool rebuild);
    void setListTouchEnable(bool enable) override;

    QvScrollLayer* scrollLayer = nullptr;  ///< Null while no recipe is listed.
    RecordList<QvMTrade> recipeList;

private:
    void onTapCell(QvMTrade* recipe, QvMenuChild* cell);

    BlinkingSelection selectedCell;
};
