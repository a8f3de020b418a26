#pragma once

// A player's state without a server, and what the screens do with it: `use` calls a record's formulas and builds its
// rows and cards.

#include "data/master/QvMItemMix.h"
#include "data/master/QvMSummon.h"
#include "net/Everything.h"

namespace fuzz {

/// The sample tables, and a player who owns a little of everything.
void logIn();
void startRun();
/// Builds the floor and lets play begin. False when that ends in the floor's error alert.
bool playFloor(QvMDungeon* floor);

void usePlayer();
/// A table of `QvDMaster::getMasterList`.
void useTable(std::string_view table);

void use(const QvMMultiItem& goods);
void use(QvMItem& item);
void use(QvMEquip& equip);
void use(QvMHelper& helper);
void use(const QvMMob& mob);
void use(const QvMSummon& summon);
void use(const QvMQuest& quest);
void use(const QvMQuestEvent& event);
void use(const QvMTrade& trade);
void use(const QvMShop& article);
void use(const QvMGacha& gacha);
void use(const QvMPurchase& product);
void use(QvMDungeon& floor);
void use(const QvOOption& option);
void use(const QvOItemBox& box);
void use(QvOEquip& piece);
void use(QvOHelper& helper);
void use(const QvOProfile& profile);
void use(const QvORescue& rescue);
void use(const QvOFarm& plot);
void use(const QvOMarket& listing);
void use(const QvOMission& mission);
void use(const QvOPresent& present);

template <class T>
void use(T* record) {
    if (record) use(*record);
}

template <class T>
void use(const RefPtr<T>& record) {
    use(record.get());
}

/// The first few: the others would only take time.
template <class List>
void useSome(const List& records) {
    constexpr std::size_t kMost = 8;
    for (std::size_t index = 0; index < std::min(records.size(), kMost); ++index) use(records[index]);
}

}  // namespace fuzz
