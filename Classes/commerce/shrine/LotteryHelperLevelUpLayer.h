#pragma once

#include "data/owned/QvOHelper.h"
#include "data/owned/QvOItem.h"
#include "flow/hub/MainLayers.h"
#include "frame/QvLayout.h"

/// Strengthens one helper spirit with an offering of items from the storage.
class LotteryHelperLevelUpLayer : public MainLayers, public QvLayout::Delegate {
public:
    bool init() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "強化付喪神"; }
    /// Before the screen is shown.
    void setHelper(QvOHelper* helper) { targetHelper = helper; }

    Node* createFreeNode(const QvLayout::Data& data) override;
    void updateNode(const QvLayout::Data& data, Node* node) override;
    void updateLabel(const QvLayout::Data& data, Label* label) override;

private:
    /// What the offering gives.
    int _getExp() const;
    /// These two count the offering in.
    int reachedLevel() const;
    bool reachesMaximum() const;
    Color3 levelColor() const;

    void fillSlots(Node* holder);
    void refreshOffering();
    void showItemSelector();
    void onItemPicked();
    void startHelperEat();
    void onStrengthened(QvOHelper* helper);
    void returnToList();

    RefPtr<QvLayout::Manager> layoutManager;
    Sprite* boardNode = nullptr;
    RefPtr<QvOHelper> targetHelper;
    RecordList<QvOItem> offerItems;
};
