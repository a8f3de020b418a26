#pragma once

#include "data/master/QvMHelperTalk.h"
#include "frame/QvLayout.h"

class QvMenu;
class QvMenuChild;

/// The heads-up display of a floor. Whoever changes a value that it shows calls the matching `refresh…`.
class DungeonMainUI : public Layer, public QvLayout::Delegate {
public:
    static constexpr char kLayoutFile[] = "010/200.qvl";

    static DungeonMainUI* create() { return make<DungeonMainUI>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Hit points, hunger, money and the status effects.
    void refreshMob();
    void refreshMobSpirit();
    void refreshEquip();
    void refreshItemCount();
    /// What of the HUD a floor dialog's panel stands on, and that cannot be tapped while it is open: the equipment
    /// slots under the bag's close button; on a tall screen the portrait under the character sheet, and the helper
    /// with the equipment button and slots above the equipment menu's panel; all of them at the stairs board's edges;
    /// the money under the equipment menu's close button and under the stamp that a greeting tries on the met
    /// player's row.
    enum class Covered { EquipSlots, Portrait, HelperAndEquipment, Money };
    /// Keeps it out of sight while the dialog is open, so that the two do not stack.
    void setShown(Covered part, bool shown);
    /// Puts out of sight every piece that meets the area on the screen, as the edges of a floor dialog's band would
    /// cut it, and the portrait's gauge and mood with it; gives back what it hid, for the dialog to show again.
    std::vector<RefPtr<Node>> hideWhereMet(const Rect& area);
    /// The helper taken along may say a line, once a turn. The chance is that of `QvOHelper::getTalk`.
    void actionHelperTalk(QvMHelperTalk::HelperTalkType situation, int chance);

    Node* createFreeNode(const QvLayout::Data& data) override;
    void updateNode(const QvLayout::Data& data, Node* node) override;
    void updateLabel(const QvLayout::Data& data, Label* label) override;

private:
    static bool _checkIdle();
    /// Registers the button. A tap opens its screen only while the floor awaits input.
    QvMenuChild* addOpener(QvMenuChild* button, void (*open)());
    void evolve();

    void updateSpiritGauge(const QvLayout::Data& data, ProgressBar* gauge);
    void addEvolutionGlow(const QvLayout::Data& data);
    void updateEquipSlots(const QvLayout::Data& data, Node* column);
    void placeAfter(int element, const QvLayout::Data& data, Label* label) const;

    QvMenu* menu = nullptr;
    RefPtr<QvLayout::Manager> layout;
};
