/*
 * Turns a path and parameters into a signed, encrypted POST, and the answer into a result code and
 * a parsed document. Building a request leaves its signature in the singleton, and checking an
 * answer derives the expected signature from it, so the two steps must alternate. Sending ties the
 * callback to a shared flag that tells whether the answer is still awaited; after the callback,
 * queued work gets its turn. The status functions rank what the server reports and turn result
 * codes into alerts.
 */
#include "net/QvHttp.h"

#include <fmt/printf.h>

#include <cctype>
#include <utility>

#include "data/store/QvDUser.h"
#include "frame/Qv.h"
#include "frame/QvAlertLayer.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"

namespace {

constexpr int kProtocolVersion = 1;
constexpr int kInMaintenance = 1;
constexpr const char* kAnswerSeparator = "||";

std::string capitalised(std::string path) {
    // Without the cast, a byte above 127 could reach toupper as a negative number, which is
    // undefined. "resouce/get_list" becomes "Resouce/get_list".
    if (!path.empty()) path[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    return path;
}

// Covers the plain JSON text, not its encrypted form, and the path as it stands in the URL,
// capital included.
std::string sign(int nonce, const std::string& path, const std::string& text) {
    const auto& secrets = QvSettings::get().request;
    return Qv::MD5(std::to_string(nonce) + secrets.nonceSeparator + path + secrets.pathSeparator +
                   secrets.signatureSalt + secrets.saltSeparator + text);
}

// The key is derived from the nonce, so this needs the same one that goes into the ACCESS-NONCE
// header.
std::string encrypt(int nonce, const std::string& text) {
    const auto& secrets = QvSettings::get().request;
    const std::string key = Qv::MD5(std::to_string(nonce) + secrets.nonceSeparator + secrets.keyFirstPart +
                                    secrets.keySeparator + secrets.keySecondPart);
    return Qv::AESencrypt(text, key, secrets.iv, false);
}

struct StatusAlert {
    enum class Exit { Retry, Title, StoreAndTitle };

    const char* title;
    const char* text;
    Exit exit;
};

StatusAlert alertFor(int code) {
    using Exit = StatusAlert::Exit;
    switch (code) {
        case ResultCode::ClockSkew:
            return {"", "發生時差錯誤。\n請查看手機時間，\n確保與現實時間基本一致。", Exit::Retry};
        case ResultCode::NoResponse:
        case ResultCode::Unreadable: return {"網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。", Exit::Retry};
        case ResultCode::ServerError: return {"系統錯誤", "發生系統錯誤。\n即將返回標題界面。", Exit::Title};
        case ResultCode::Maintenance:
            return {"服務器維護中", "十分抱歉。\n當前服務器正在進行維護。\n詳情請在官方網站等方式\n進行查看。",
                    Exit::Title};
        case ResultCode::NewPatch:
        case ResultCode::NewData: return {"", "有更新數據。\n即將返回標題畫面。", Exit::Title};
        case ResultCode::NewAppVersion:
            return {"版本更新", "最新版本已在\n各大應用商店發佈。\n煩請更新遊戲版本。", Exit::StoreAndTitle};
        // Also takes the codes that have no wording of their own, such as BadSignature.
        default: return {"數值錯誤", "發生數值錯誤。\n即將返回標題界面。", Exit::Title};
    }
}

}  // namespace

void QvHttp::postJSON(const std::string& path, ValueMap params, Handler handler) {
    send(makeRequestData(QvSystem::getHostApi(), path, params),
         [handler = std::move(handler)](const HttpResponse& response) {
             JsonDocument document;
             const int code = checkResponse(&response, document);
             handler(code, document.get());
         });
}

void QvHttp::send(HttpRequest request, http::Callback callback) {
    auto pending = std::make_shared<bool>(true);
    inFlight = pending;
    http::send(std::move(request), [pending, callback = std::move(callback)](const HttpResponse& response) {
        *pending = false;
        // The flag is already down here, so a callback that sends again raises a new one, and the
        // waiting work stays queued until that answer.
        callback(response);
        getInstance()->runWaitingWork();
    });
}

bool QvHttp::isBusy() const {
    // Null before the first request and once the callback that owned the flag is gone; both count
    // as idle.
    const auto pending = inFlight.lock();
    return pending && *pending;
}

void QvHttp::whenIdle(std::function<void()> work) {
    waitingWork.push_back(std::move(work));
    runWaitingWork();
}

void QvHttp::runWaitingWork() {
    // Checked again after each piece of work, since that may send a request: if the second of
    // three does, the third waits for its answer.
    while (!waitingWork.empty() && !isBusy()) {
        const std::function<void()> work = std::move(waitingWork.front());
        // Taken off the queue before it runs, because the work may call `whenIdle`, which changes
        // the vector and enters this loop again.
        waitingWork.erase(waitingWork.begin());
        work();
    }
}

HttpRequest QvHttp::makeRequestData(const std::string& base, const std::string& path, ValueMap& params) {
    const std::string wirePath = capitalised(path);
    const int nonce = Qv::getTime();
    // Must precede the encoding, so that the signed and encrypted text contains the nonce too.
    params["nonce"] = nonce;
    const std::string text = Qv::encodeJSON(params);
    const std::string requestSignature = sign(nonce, wirePath, text);
    getInstance()->setSignature(requestSignature);

    return {.method = HttpRequest::Method::Post,
            .url = fmt::sprintf("%s/%s", base, wirePath),
            .headers = {fmt::sprintf("ACCESS-NONCE: %d", nonce), fmt::sprintf("ACCESS-SIGNATURE: %s", requestSignature),
                        fmt::sprintf("ACCESS-PROTOCOL: %d", kProtocolVersion)},
            .body = encrypt(nonce, text),
            .answerLimit = QvSettings::get().limits.answerMiB * QvSettings::kBytesInMiB};
}

int QvHttp::checkResponse(const HttpResponse* response, JsonDocument& document) {
    document.reset();
    // Too long to be read, as a damaged answer is; and it is refused before it has all arrived.
    if (response && response->tooLarge) return ResultCode::Unreadable;
    if (!response || !response->succeeded || response->body.empty()) return ResultCode::NoResponse;
    document = json::parse(responseDecrypt(response->body));
    if (!document) return ResultCode::Unreadable;

    const std::string expected =
        Qv::MD5(getInstance()->getSignature() + kAnswerSeparator + QvSettings::get().request.responseSalt);
    // Cleared whether or not the answer matches, but only after the expected value has been
    // computed from it.
    getInstance()->clearSignature();
    if (json::getString(document.get(), "xa") != expected) return ResultCode::BadSignature;

    QvDUser::getInstance()->setToken(json::member(document.get(), "xx"));
    // An answer without "stat" counts as a server error, not as a success.
    return json::getInt(document.get(), "stat", ResultCode::ServerError);
}

std::string QvHttp::responseDecrypt(const std::string& text) {
    return Qv::XOR(text, QvSettings::get().request.responseKey);
}

int QvHttp::checkSystemHeader(const Json* document) {
    const Json* status = json::member(document, "ss");
    if (!status) return ResultCode::Unreadable;
    if (QvInt::JtoI(status, "m") == kInMaintenance) return ResultCode::Maintenance;

    QvSystem* system = QvSystem::getInstance();
    // With 3 stored and 4 reported, 4 is saved and NewData returned; the next answer with 4 passes
    // on to the patch check.
    if (const int restarts = QvInt::JtoI(status, "b"); restarts > system->param.reboot) {
        system->param.reboot = restarts;
        system->saveParam();
        return ResultCode::NewData;
    }
    // Nothing is stored here: the code repeats until `QvResouce::checkPatch` has stored a new
    // patch number.
    if (QvInt::JtoI(status, "r") > system->param.patch) return ResultCode::NewPatch;
    if (QvInt::JtoI(status, "a") > QvSystem::kBuildNumber) return ResultCode::NewAppVersion;
    return ResultCode::Success;
}

bool QvHttp::checkStatusCode(int code, Node* node, const std::function<void()>& retry) {
    if (code == ResultCode::Success) return true;
    if (!node) return false;

    const StatusAlert wording = alertFor(code);
    QvAlertLayer* alert = QvAlertLayer::create(wording.title, fmt::sprintf("%s\n( %d )", wording.text, code));
    // Captured by value, as this runs when the alert is closed, long after `wording` and the
    // reference to `retry` have ended.
    alert->onOk = [exit = wording.exit, retry] {
        if (exit == StatusAlert::Exit::StoreAndTitle) Qv::goAppStore();
        if (exit != StatusAlert::Exit::Retry) {
            Qv::goTitleScene();
        } else if (retry) {
            retry();
        }
    };
    node->addChild(alert, ZOrder::Alert, Tag::SystemAlert);
    return false;
}
