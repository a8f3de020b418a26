/*
 * Lists the products on sale and has koban credited for a store purchase or a rewarded advert.
 * Both kinds of credit go through one helper, which updates the user and the parameters from the
 * answer.
 */
#include "net/QvApiPurchase.h"

#include "data/master/QvMPurchase.h"
#include "frame/QvSystem.h"
#include "net/Endpoint.h"

namespace {

void credit(const std::string& path, ValueMap params, const ResultCallback& callback) {
    // The call goes out without a token, so the stored code is added here for both credit calls.
    // It replaces a "code" already in the parameters.
    params["code"] = QvSystem::getInstance()->param.getCode();
    api::callWithoutToken(path, std::move(params), api::applying({api::kUser, api::kParams}, callback));
}

}  // namespace

void QvApiPurchase::getData(const ProductsCallback& callback) {
    const ValueMap params = {{"device", api::kDeviceAndroid}, {"version", QvSystem::kBuildNumber}};
    api::call("purchase/get", params,
              [callback](const api::Answer& answer) { callback(answer.code, QvMPurchase::makeVector(answer["p"])); });
}

void QvApiPurchase::finish(const std::string& receipt, const std::string& signature, const ResultCallback& callback) {
    // The receipt and its signature are passed on as they came; the server's answer decides what
    // is credited.
    credit("purchase/finish_and", {{"version", QvSystem::kBuildNumber}, {"receipt", receipt}, {"signature", signature}},
           callback);
}

void QvApiPurchase::finishAdchage(const ResultCallback& callback) {
    credit("purchase/finish_adchage", {{"device", api::kDeviceAndroid}}, callback);
}
