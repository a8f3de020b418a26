#include "net/QvApiAuth.h"

#include "data/owned/QvOUser.h"
#include "data/store/QvDUser.h"
#include "frame/GameNativeHelper.h"
#include "frame/QvNative.h"
#include "frame/QvSystem.h"
#include "frame/QvSystemParam.h"
#include "net/Endpoint.h"
#include "net/QvHttp.h"

namespace {

constexpr std::size_t kAccountCodeLength = 32;
constexpr int kFirstTutorialStep = 1;
/// A player who brings an account along is spared these first-visit pages.
constexpr int kPopupsOfTransferredAccount[] = {1, 2, 3, 4, 6};

int checkStatus(const api::Answer& answer, bool strict) {
    if (!answer.accepted()) return answer.code;
    const int status = QvHttp::checkSystemHeader(answer.root());
    const bool stopsEveryone = status == ResultCode::Maintenance || status == ResultCode::NewAppVersion;
    return strict || stopsEveryone ? status : ResultCode::Success;
}

/// Takes the answer's account code, lets `prepare` set the rest of the stored parameters, and saves them.
int adoptAccount(const api::Answer& answer, void (*prepare)(QvSystemParam&)) {
    if (!answer.accepted()) return answer.code;
    const std::string code = answer.text("c");
    if (code.size() != kAccountCodeLength) return ResultCode::Failed;

    QvSystem* system = QvSystem::getInstance();
    system->param.setCode(code);
    prepare(system->param);
    return system->saveParam() ? ResultCode::Success : ResultCode::Failed;
}

void prepareNewPlayer(QvSystemParam& param) {
    param.tutorial = kFirstTutorialStep;
    GameNativeHelper::analyticsRegister(param.getCode(), "new_user");
}

void prepareTransferredPlayer(QvSystemParam& param) {
    param.tutorial = QvSystem::kTutorialEnd;
    for (const int popup : kPopupsOfTransferredAccount) param.tutorial_popup.push_back(popup);
}

void reportLogin() {
    if (const QvOUser* user = QvDUser::getData()) {
        GameNativeHelper::analyticsLogin(QvSystem::getInstance()->param.getCode(), user->name);
    }
}

}  // namespace

void QvApiAuth::check(const ResultCallback& callback, bool strict) {
    const ValueMap params = {{"code", QvSystem::getInstance()->param.getCode()}};
    api::callWithoutToken("auth/check", params, [callback, strict](const api::Answer& answer) {
        const int status = checkStatus(answer, strict);
        if (status == ResultCode::Success) answer.apply({api::kUser});
        callback(status);
    });
}

void QvApiAuth::start(const ResultCallback& callback) {
    ValueMap params;
    if (const std::string pushToken = QvNative::getDeviceToken(); !pushToken.empty()) {
        params = {{"device_token", pushToken}, {"device", api::kDeviceAndroid}};
    }
    api::call("auth/start", params,
              api::applying({api::kUser, api::kAllCollectibles, api::kLoginBonus}, reportLogin, callback));
}

void QvApiAuth::regist(int choice, const ResultCallback& callback) {
    api::callWithoutToken("auth/regist", {{"mob", choice}},
                          [callback](const api::Answer& answer) { callback(adoptAccount(answer, prepareNewPlayer)); });
}

void QvApiAuth::replace(const std::string& key, const std::string& pass, const ResultCallback& callback) {
    api::callWithoutToken("auth/replace", {{"key", key}, {"pass", pass}}, [callback](const api::Answer& answer) {
        callback(adoptAccount(answer, prepareTransferredPlayer));
    });
}
