#pragma once

#include "smithy/PieceScreen.h"

/// Charm mixing: one piece, the material, is spent with a pot of glue to give its own charm to another, the base.
class EquipMixLayer : public PieceScreen {
public:
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "合成"; }

private:
    static void setMark(QvMenuChild* icon, bool marked);

    bool canPick(const QvOEquip& piece) const override;
    void actionTalk() override;
    void onTapEquip(QvOEquip* piece, QvMenuChild* icon) override;
    void showDetailView(QvOEquip* piece) override;
    void refresh(bool rebuild) override;

    /// Null lets the base go.
    void chooseBase(QvOEquip* piece, QvMenuChild* icon);
    void chooseMaterial();
    void dropMaterial();
    /// The card of the base as it will be.
    void showPreview();
    void showMaterialList();

    void askToMix();
    /// Asks each question in turn, and then mixes.
    void confirmEach(const std::vector<std::string>& questions);
    void callapiMix();
    void showResult(const std::string& name);

    /// The chosen pieces and their marked icons.
    RefPtr<QvOEquip> baseEquip;
    WeakRef<QvMenuChild> baseCell;
    RefPtr<QvOEquip> materialEquip;
    WeakRef<QvMenuChild> materialCell;
    WeakRef<QvMenuChild> tappedIcon;
};
