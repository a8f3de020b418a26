#include "net/QvApiItem.h"

#include "data/master/QvMItem.h"
#include "data/store/QvDMaster.h"
#include "net/Endpoint.h"

namespace {

constexpr api::Key kSummons = api::into<&QvDMaster::setSummon>("is");

}  // namespace

void QvApiItem::getMaster(const ResultCallback& callback) {
    const auto checkPictures = [] { QvDMaster::getInstance()->checkResouceItem(); };
    api::call("item/master", {}, api::applying({api::into<&QvDMaster::setItem>("i")}, checkPictures, callback));
}

void QvApiItem::getMasterSub(const ResultCallback& callback) {
    api::call("item/master_sub", {}, api::applying({api::into<&QvDMaster::setItemMix>("im"), kSummons}, callback));
}

void QvApiItem::getMasterSummon(const ResultCallback& callback) {
    api::call("item/master_summon", {}, api::applying({kSummons}, callback));
}

void QvApiItem::getData(const ResultCallback& callback) {
    api::call("item/get", {}, api::applying({api::kBag, api::kStorage}, callback));
}

void QvApiItem::moveBoxItem(const Items& intoBag, const Items& intoStorage, const ResultCallback& callback) {
    const ValueMap params = {{"item_in", api::itemIds(intoBag)}, {"item_out", api::itemIds(intoStorage)}};
    api::call("item/box_set", params, api::applying({api::kBag, api::kStorage}, callback));
}

void QvApiItem::useBoxItem(const QvMItem* item, const ResultCallback& callback) {
    api::call("item/box_use", {{"item", item->id.get()}}, api::applying({api::kMob, api::kStorage}, callback));
}
