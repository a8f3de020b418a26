#pragma once

#include "data/Record.h"

class QvMItem;
class QvMTrade;
class QvOItem;

/// What the exchange shop offers, charges and refuses. A refusal is the text to show, and empty when there is none.
namespace ExchangeRules {

/// Whether it is a barter that the player's chapter allows, for an item that is known.
bool checkList(const QvMTrade& trade);
/// The open barters that need no event, the latest chapter's first.
RecordList<QvMTrade> standingTrades();
/// The open barters that the running events name, in the events' order.
RecordList<QvMTrade> eventTrades();
std::string barterRefusal(const QvMTrade& trade);

long long salePrice(const RecordList<QvOItem>& items);

int appraisalFee(const QvMItem& item);
std::string appraisalRefusal(const QvMItem& item);

}  // namespace ExchangeRules
