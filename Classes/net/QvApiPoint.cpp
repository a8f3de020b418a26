/*
 * Loads the shop articles and gachas on offer, and sends purchases and draws. Both buy and gacha
 * bring the stores up to date first and then hand the goods to the callback. A single article
 * fetched by id goes to the callback alone and is not put in the stored list.
 */
#include "net/QvApiPoint.h"

#include "data/master/QvMGacha.h"
#include "data/master/QvMShop.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDMaster.h"
#include "net/Endpoint.h"

namespace {

// Shared by getMasterShop and buy, so that both store the article list in the same way.
constexpr api::Key kArticles = api::into<&QvDMaster::setShop>("ps");

}  // namespace

void QvApiPoint::getMasterShop(const ResultCallback& callback) {
    api::call("point/master_shop", {}, api::applying({kArticles}, callback));
}

void QvApiPoint::getMasterShopOne(int articleId, const ArticleCallback& callback) {
    api::call("point/master_shop_one", {{"id", articleId}},
              [callback](const api::Answer& answer) { callback(answer.code, readRecord<QvMShop>(answer["ps"])); });
}

void QvApiPoint::getMasterGacha(const ResultCallback& callback) {
    api::call("point/master_gacha", {}, api::applying({api::into<&QvDEvent::setGacha>("pg")}, callback));
}

void QvApiPoint::buy(const QvMShop* article, const BuyCallback& callback) {
    api::call("point/buy", {{"id", article->id.get()}}, [callback](const api::Answer& answer) {
        answer.apply({api::kUser, api::kStorage, api::kAllCollectibles, api::kParams});
        // The article list is applied whatever the code, by making the answer also count for its
        // own code. An answer that cannot be read or that carries BadSignature is left out.
        if (answer.isReadable() && answer.code != ResultCode::BadSignature) {
            answer.alsoOn(answer.code).apply({kArticles});
        }
        callback(answer.code, answer.goods("g"));
    });
}

void QvApiPoint::gacha(const QvMGacha* gacha, int count, const GachaCallback& callback) {
    api::call("point/gacha", {{"id", gacha->id.get()}, {"count", count}}, [callback](const api::Answer& answer) {
        answer.apply({api::kUser, api::kStorage, api::kParams});
        // An accepted draw without "g" becomes ServerError, so the caller does not take an empty
        // result for a success. The user, storage and parameters have been applied by then and
        // stay so.
        const bool lacksGoods = answer.accepted() && !answer["g"];
        callback(lacksGoods ? ResultCode::ServerError : answer.code, readValues<QvMMultiItem>(answer["g"]));
    });
}

void QvApiPoint::addFarm(const ResultCallback& callback) {
    api::call("point/add_farm", {}, api::applying({api::kUser, api::kParams}, callback));
}
