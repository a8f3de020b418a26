#include "net/QvApiHelper.h"

#include "data/master/QvMHelper.h"
#include "data/owned/QvOHelper.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDMaster.h"
#include "net/Endpoint.h"

namespace {

constexpr api::Key kTalkLines = {"ht", [](const Json* lines) { QvMHelper::saveHelperTalk(lines); }};

}  // namespace

void QvApiHelper::getMaster(const ResultCallback& callback) {
    const auto checkPictures = [] { QvDMaster::getInstance()->checkResouceHelper(); };
    api::call("helper/master", {},
              api::applying({api::into<&QvDMaster::setHelper>("h"), kTalkLines}, checkPictures, callback));
}

void QvApiHelper::getData(const ResultCallback& callback) {
    const auto restoreTakenAlong = [] { QvDHelper::getInstance()->loadHavingHelper(false); };
    api::call("helper/get", {}, api::applying({api::into<&QvDHelper::setData>("h")}, restoreTakenAlong, callback));
}

void QvApiHelper::eatItem(const QvOHelper* helper, const RecordList<QvOItem>& items, const HelperCallback& callback) {
    const ValueMap params = {{"id", helper->master->id.get()}, {"item", api::itemIds(items)}};
    api::call("helper/eat", params, [callback](const api::Answer& answer) {
        QvOHelper* fed = QvDHelper::getInstance()->updateData(answer["h"]);
        answer.apply({api::kStorage});
        callback(answer.code, fed);
    });
}
