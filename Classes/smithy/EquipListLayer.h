#pragma once

#include "smithy/PieceScreen.h"

/// The owned equipment: which pieces go into dungeons, which only the device knows, and room for more, for koban.
class EquipListLayer : public PieceScreen {
public:
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float delay) override;
    std::string getTitle() const override { return "持有裝備"; }

private:
    void actionTalk() override;
    void onTapEquip(QvOEquip* piece, QvMenuChild* icon) override;
    void onTapCarried(QvOEquip* piece, QvMenuChild* icon);
    /// A carried piece has two icons, so it is the icon that decides whether a tap closes the card.
    void pick(QvOEquip* piece, QvMenuChild* icon);
    void showDetailView(QvOEquip* piece) override;
    void refresh(bool rebuild) override;

    void showHavingList();
    void setCarried(const QvOEquip& piece, bool carried);

    void refreshEquipSize();
    void showCapacity(bool shown);
    void startAddEquip();

    Sprite* havingView = nullptr;
    WeakRef<QvMenuChild> selectedIcon;  ///< In the rack or in the carried row.
    BlinkingSelection carriedPick;
};
