/*
 * Loads the present box and takes presents out of it. After an accepted receive, the goods first
 * go into the stores and the presents then leave QvDPresent; on any other answer both steps are
 * skipped and the callback gets an empty goods list.
 */
#include "net/QvApiPresent.h"

#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDPresent.h"
#include "frame/Qv.h"
#include "net/Endpoint.h"

namespace {

constexpr api::Key kNewEquipment = api::into<&QvDEquip::addAll>("e");
constexpr api::Key kNewHelpers = api::into<&QvDHelper::addAll>("h");

}  // namespace

void QvApiPresent::getData(const ResultCallback& callback) {
    constexpr api::Key kCommon = api::into<&QvDPresent::setGlobal>("pg");
    constexpr api::Key kPersonal = api::into<&QvDPresent::setPrivate>("pp");
    // The time is read when this step runs, not when the request goes out, and replaces the kStale
    // mark that a claimed mission leaves.
    const auto markFresh = [] { QvDPresent::getInstance()->setUpdateTime(Qv::getTime()); };
    api::call("present/get", {}, api::applying({kCommon, kPersonal}, markFresh, callback));
}

void QvApiPresent::receive(QvOPresent::PresentType kind, const Presents& presents, const ReceiveCallback& callback) {
    const bool common = kind == QvOPresent::PresentType::Common;
    ValueVector ids;
    // Common presents are named by their record's id and personal ones by personalId. The two
    // kinds also go to different endpoints, so one call must not mix them.
    for (const auto& present : presents) ids.push_back(common ? Value(present->id.get()) : Value(present->personalId));
    ValueMap params;
    // An empty selection sends no "ids" at all, rather than an empty array.
    if (!ids.empty()) params["ids"] = ids;

    api::call(common ? "present/receive_g" : "present/receive_p", params,
              [presents, callback](const api::Answer& answer) {
                  std::vector<QvMMultiItem> goods;
                  if (answer.accepted()) {
                      _receiveItemUpdate(answer.root(), goods);
                      QvDPresent::getInstance()->removePresent(presents);
                  }
                  callback(answer.code, goods);
              });
}

void QvApiPresent::_receiveItemUpdate(const Json* document, std::vector<QvMMultiItem>& rewards) {
    // The document is wrapped as a Success answer so that its keys apply. The real code is not
    // known here, so the caller must check it first, as receive does with accepted().
    const api::Answer answer(ResultCode::Success, document);
    for (const QvMMultiItem& reward : readValues<QvMMultiItem>(answer["pr"])) rewards.push_back(reward);
    answer.apply({api::kUser, api::kStorage, kNewEquipment, kNewHelpers, api::kNewCollectibles, api::kParams});
}
