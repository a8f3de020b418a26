#pragma once

#include "data/ParamKeys.h"
#include "frame/QvCommon.h"

class HubLayer;

/// How a screen sells more of one of the player's capacities for koban, and the words that it uses.
struct CapacityPurchase {
    /// Whether the capacity is below the most that can be bought.
    bool canGrow() const;
    /// Whether it can grow, and the shop has an article for it.
    bool isOffered() const;
    int getLimit() const;

    /// Fetches the price, asks the player and buys; nothing unless it is offered. The alerts go on the hub, but that
    /// of a failed fetch on `failureParent`. `onBought` runs only while `buyer` is on stage, so it may capture it.
    void start(HubLayer* buyer, Node* failureParent, std::function<void()> onBought) const;

    QvParamData::Keys capacity;
    QvParamMaster::Group limitGroup;
    QvParamMaster::Keys limitKey;
    const char* title;
    const char* tooDearFormat;  ///< Takes the price and the koban held.
    std::string (*question)(int articleValue, int price, int koban);
    const char* boughtText;
};
