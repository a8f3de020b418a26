#pragma once

#include "smithy/PieceScreen.h"

/// Charm removal. Once a piece is picked, a side menu of its charms takes the place of the rack.
class EquipRejectLayer : public PieceScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "解除符咒效果"; }

private:
    bool canPick(const QvOEquip& piece) const override;
    void actionTalk() override;
    void showDetailView(QvOEquip* piece) override;
    void refresh(bool rebuild) override;
    void actionBack();

    void showOptionList(const QvOEquip& piece);
    void chooseCharm(QvMenuChild* entry);
    const QvOOption& charm() const;

    void askToRemove();
    void callapiReject();
    /// A white flash, and then `next`.
    void actionEffect(std::function<void()> next);
    void showResult(QvOEquip* piece, const std::string& charmText);

    /// An entry of the side menu, whose tag is the index of its charm.
    BlinkingSelection chosenCharm{{180, 0.4f, 0.3f, 0.1f}};
};
