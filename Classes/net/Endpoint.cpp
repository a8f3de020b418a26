#include "net/Endpoint.h"

#include "data/master/QvMMultiItem.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "net/QvHttp.h"

namespace api {
namespace {

void storeLoginBonus(const Json* item) {
    QvMMultiItem& bonus = QvDUser::getInstance()->loginBonus;
    bonus.clear();
    bonus.init(item);
}

}  // namespace

const Key kUser = into<&QvDUser::setData>("u");
const Key kMob = into<&QvDMob::setData>("m");
const Key kBag = into<&QvDItem::setData>("i");
const Key kStorage = into<&QvDItem::setBox>("ib");
const Key kParams = into<&QvDParam::updateData>("pd");
const Key kNewPiece = into<&QvDEquip::addData>("e");
const Key kAllCollectibles = into<&QvDUser::setDataMedia>("md");
const Key kNewCollectibles = into<&QvDUser::updateDataMedia>("md");
const Key kLoginBonus = {"lb", storeLoginBonus};

Answer::Answer(int code, const Json* document)
    : code(code), document(document), payload(code == ResultCode::Success ? document : nullptr) {}

Answer Answer::alsoOn(int acceptedCode) const {
    Answer answer = *this;
    if (code == acceptedCode) answer.payload = document;
    return answer;
}

QvMMultiItem Answer::goods(std::string_view key) const {
    QvMMultiItem goods;
    goods.init((*this)[key]);
    return goods;
}

void Answer::apply(const std::vector<Key>& keys) const {
    for (const Key& key : keys) {
        if (const Json* item = (*this)[key.name]) key.store(item);
    }
}

void callWithoutToken(const std::string& path, ValueMap params, Handler handler) {
    QvHttp::getInstance()->postJSON(
        path, std::move(params),
        [handler = std::move(handler)](int code, const Json* document) { handler(Answer(code, document)); });
}

void call(const std::string& path, ValueMap params, Handler handler) {
    params["token"] = QvDUser::getInstance()->getToken();
    callWithoutToken(path, std::move(params), std::move(handler));
}

Handler applying(std::vector<Key> keys, ResultCallback callback) {
    return applying(
        std::move(keys), [] {}, std::move(callback));
}

Handler applying(std::vector<Key> keys, std::function<void()> onAccepted, ResultCallback callback) {
    return [keys = std::move(keys), onAccepted = std::move(onAccepted),
            callback = std::move(callback)](const Answer& answer) {
        answer.apply(keys);
        if (answer.accepted()) onAccepted();
        callback(answer.code);
    };
}

ValueVector itemIds(const RecordList<QvOItem>& items) {
    ValueVector ids;
    for (const auto& item : items) ids.emplace_back(item->id.get());
    return ids;
}

}  // namespace api
