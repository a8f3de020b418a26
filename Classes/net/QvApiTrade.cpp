/*
 * Loads the trade offers and the trade log, and sends trades, proofs and sales. The go, prove and
 * sellItem calls send just ids and take the resulting user and storage state from the answer,
 * instead of working it out on the device.
 */
#include "net/QvApiTrade.h"

#include "data/master/QvMTrade.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDTrade.h"
#include "net/Endpoint.h"

void QvApiTrade::getMaster(const ResultCallback& callback) {
    api::call(
        "trade/master", {},
        api::applying({api::into<&QvDMaster::setTrade>("t"), api::into<&QvDMaster::setTradeItem>("ti")}, callback));
}

void QvApiTrade::getMasterEvent(const ResultCallback& callback) {
    api::call("trade/master_event", {}, [callback](const api::Answer& answer) {
        // The old event trades go just before the new ones are applied, and only for an accepted
        // answer, so a refusal or a network failure leaves the list as it was. The quest events
        // differ here: for them a readable answer is enough.
        if (answer.accepted()) QvDEvent::getInstance()->tradeEventList.clear();
        answer.apply({api::into<&QvDEvent::setTradeEvent>("t")});
        callback(answer.code);
    });
}

void QvApiTrade::getData(const ResultCallback& callback) {
    api::call("trade/get", {}, api::applying({api::into<&QvDTrade::setLog>("tl")}, callback));
}

void QvApiTrade::go(const QvMTrade* trade, const GoodsCallback& callback) {
    api::call("trade/go", {{"trade", trade->id.get()}}, [callback](const api::Answer& answer) {
        // The "tl" key goes to updateLogData here, while getData gives the same key to setLog.
        answer.apply(
            {api::kUser, api::kStorage, api::kNewPiece, api::into<&QvDTrade::updateLogData>("tl"), api::kParams});
        callback(answer.code, answer.goods("g"));
    });
}

void QvApiTrade::prove(const QvOItem* item, const GoodsCallback& callback) {
    api::call("trade/prove", {{"item", item->id.get()}}, [callback](const api::Answer& answer) {
        answer.apply({api::kUser, api::kStorage, api::kNewCollectibles, api::kParams});
        // The goods of a proof come under "pr", where those of a trade come under "g".
        callback(answer.code, answer.goods("pr"));
    });
}

void QvApiTrade::sellItem(const RecordList<QvOItem>& items, const ResultCallback& callback) {
    // The items go out together in one request, as the ids that itemIds makes of the list.
    api::call("trade/sell_item", {{"item", api::itemIds(items)}}, api::applying({api::kUser, api::kStorage}, callback));
}
