#pragma once

#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/FloorDialog.h"

class QvMDungeonShop;

/// The shop keeper's dialog, which offers the one article of the floor's shop.
class DungeonShop : public FloorDialog {
public:
    static DungeonShop* create() { return make<DungeonShop>(); }
    void onEnter() override;

    void startAction();
    void endAction();

    /// Runs when the player buys or refuses, but not when the decision is put off.
    std::function<void()> onClose;

private:
    void addKeeper();
    void addGreeting();
    void addArticle();
    void addButton(const DialogParts::ButtonLook& look, const std::string& text, float x, std::function<void()> onTap);

    void onBuy();
    void onRefuse();
    void onLater();
    /// Ends the visit for good, with the keeper's parting words.
    void dismiss(const std::string& words, Color3 color);

    RefPtr<QvMDungeonShop> shop;
};
