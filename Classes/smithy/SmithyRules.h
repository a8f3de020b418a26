#pragma once

#include "data/master/QvMTrade.h"
#include "data/owned/QvOEquip.h"

/// What the smith takes on, and for how much. Fees come from the bank and materials from the storage.
namespace SmithyRules {

/// Why the smith will not do a job, in his words; empty when he will.
using Refusal = std::string;

int bankBalance();
/// How many are in the storage; 0 for null.
int stockOf(const QvMItem* item);
bool isCarried(const QvOEquip& piece);
/// Whether the player is asked once more before the piece is destroyed.
bool isPrecious(const QvOEquip& piece);

bool canEnhance(const QvOEquip& piece);
int enhancementFee(const QvOEquip& piece);
/// Null when the tables name no item.
QvMItem* enhancementMaterial(const QvOEquip& piece);
Refusal checkEnhancement(const QvOEquip& piece);

bool canRepair(const QvOEquip& piece);
int repairFee(const QvOEquip& piece);
Refusal checkRepair(const QvOEquip& piece);

bool canRecycle(const QvOEquip& piece);
Refusal checkRecycling();

bool canTakeCharm(const QvOEquip& base);
bool canGiveCharm(const QvOEquip& material, const QvOEquip& base);
/// Null when the tables name no item.
QvMItem* glue();
Refusal checkMixing();
bool canLoseCharm(const QvOEquip& piece);

/// The recipes that pass the test, those of the latest chapter first.
RecordList<QvMTrade> recipesThat(const std::function<bool(const QvMTrade&)>& pass);
Refusal checkCrafting(const QvMTrade& recipe);

}  // namespace SmithyRules
