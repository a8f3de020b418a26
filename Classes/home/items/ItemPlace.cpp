/*
 * Fills in the two places that item screens work with, the bag and the storage, as constant tables
 * of texts, parameter keys and small functions. Counts and capacities are read from the stores at
 * each call and not kept here, so a place can be shared freely and does not go stale after items
 * move.
 */
#include "home/items/ItemPlace.h"

#include "data/store/QvDItem.h"
#include "data/store/QvDParam.h"
#include "frame/QvFormat.h"

namespace {

// The arguments follow the order of the text: the name, the size after the purchase, the price,
// and the koban held now.
std::string askToEnlarge(const ItemPlace& place, int newCapacity, int price, int koban) {
    return Qv::format("將%s的最大道具數\n增加到%d個\n需要小判 %d 枚。\n可以嗎？\n\n（現有小判 %d 枚）", place.name,
                      newCapacity, price, koban);
}

}  // namespace

// The question names kBag inside kBag's own initializer. That works because the lambda only runs
// when the question is asked, long after the constant is built.
const ItemPlace ItemPlace::kBag{
    .name = "包裹",
    .getCount = [] { return QvDItem::getInstance()->getCountItem(); },
    .arrivedText = "將道具移動到了\n包裹中！",
    .largestFormat = "包裹無法\n繼續擴大。\n\n包裹的上限為\n%d。",
    .enlargement =
        {
            .capacity = QvParamData::Keys::BagCapacity,
            .limitGroup = QvParamMaster::Group::Item,
            .limitKey = QvParamMaster::Keys::MaxBagCapacity,
            .title = "擴大包裹",
            .tooDearFormat = "小判不夠。\n擴大包裹\n需要小判%d枚。\n\n（現有小判%d枚）",
            .question = [](int size, int price, int koban) { return askToEnlarge(kBag, size, price, koban); },
            .boughtText = "包裹擴大了!",
        },
};

const ItemPlace ItemPlace::kStorage{
    .name = "道具倉庫",
    .getCount = [] { return QvDItem::getInstance()->getCountItemBox(); },
    .arrivedText = "將道具移動到了\n道具倉庫中！",
    .largestFormat = "道具倉庫無法\n繼續擴大。\n\n擴大上限為\n%d。",
    .enlargement =
        {
            .capacity = QvParamData::Keys::StorageCapacity,
            .limitGroup = QvParamMaster::Group::Item,
            .limitKey = QvParamMaster::Keys::MaxStorageCapacity,
            .title = "擴大道具倉庫",
            .tooDearFormat = "小判不夠。\n擴大道具倉庫\n需要小判 %d 枚。\n\n（現有小判 %d 枚）",
            .question = [](int size, int price, int koban) { return askToEnlarge(kStorage, size, price, koban); },
            .boughtText = "道具倉庫擴大了！",
        },
};

int ItemPlace::getCapacity() const { return QvDParam::getInstance()->getDataValue(enlargement.capacity); }
