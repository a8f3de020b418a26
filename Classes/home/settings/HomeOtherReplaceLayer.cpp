/*
 * Asks the server for the account's transfer ID and the seconds its password has left, then draws
 * one of two pages on a paper: the remaining time, or a form for a new password. The value of
 * passwordSeconds alone picks the page, so an answer stores its values first and calls setDisplay
 * afterwards. The form's path runs from editBoxReturn, which stores the digits, through onConfirm
 * to callapiSetPass, whose success turns the page to the remaining time.
 */
#include "home/settings/HomeOtherReplaceLayer.h"

#include <algorithm>

#include "home/TextEntry.h"
#include "net/QvApiHome.h"
#include "net/QvHttp.h"

namespace {

constexpr char kTitle[] = "繼承存檔";
constexpr int kPasswordLength = 6;
// 48 hours, or 172800 seconds. The form announces it, and a successful change takes it as the time
// left without asking the server again.
constexpr int kPasswordLifeSeconds = 48 * 60 * 60;
constexpr TextStyle kStatusStyle{.color = {255, 140, 130}};

}  // namespace

void HomeOtherReplaceLayer::onEnterAnimation(float delay) {
    // The paper has to exist before the request starts, because the answer draws on it through
    // setDisplay. Until then it stays empty.
    transferPaper = addPaper();
    startGetReplace();
    MainModalLayers::onEnterAnimation(delay);
}

void HomeOtherReplaceLayer::startGetReplace() {
    const auto show = [this](int code, const std::string& id, int seconds) {
        if (!succeeded(code)) return;
        transferId = id;
        // A negative count becomes 0, so -5 leads to the form just as 0 does.
        passwordSeconds = std::max(seconds, 0);
        setDisplay();
    };
    QvApiHome::getReplace(request(show, getMainScene()));
}

bool HomeOtherReplaceLayer::succeeded(int code) {
    return QvHttp::checkStatusCode(code, this, [this] { close(); });
}

void HomeOtherReplaceLayer::setDisplay() {
    // Both pages draw on the same paper, so the old content has to go first, or the remaining time
    // would appear on top of the form.
    transferPaper->removeAllChildren();
    if (passwordSeconds > 0) {
        addTransferId(At::center(0, 125));
        addValidity();
    } else {
        addTransferId(At::center(200, 80));
        addForm();
    }
}

void HomeOtherReplaceLayer::addTransferId(At at) {
    Label* heading = Qv::addLabel(transferPaper, "存檔繼承ID", 26, {.color = {218, 143, 79}}, at);
    heading->setCascadeOpacity(true);
    Qv::addLabel(heading, transferId, 55, Qv::outlined({53, 43, 41}, 4), At::center(0, -60));
}

void HomeOtherReplaceLayer::addValidity() {
    const std::string status = Qv::format("已設定繼承密碼。\n繼承密碼的有效期還有 %s 。\n\n過了有效期\n需要重新設定。",
                                          Qv::toTimeString2(passwordSeconds, true));
    Qv::addLabel(transferPaper, status, 26, kStatusStyle, At::center(0, -60));
    // Hangs on the dialog and not on the paper, so clearing the paper does not remove it.
    addCloseButton(this, At::center(-140, 125, 1), 2)->setTag(kFadingTag);
}

void HomeOtherReplaceLayer::addForm() {
    const std::string status = Qv::format("繼承數據需要\n繼承ID 和 繼承密碼。\n\n繼承密碼有效期為 %s。",
                                          Qv::toTimeString2(kPasswordLifeSeconds, false));
    Qv::addLabel(transferPaper, status, 26, kStatusStyle, At::center(400, -30, 0));
    Qv::addLabel(transferPaper, "繼承密碼\n(請輸入6位數)", 25, {}, At::center(400, 150, 0));
    EditBox* passwordBox = TextEntry::createBox(400, kPasswordLength, EditBox::InputMode::Numeric, this);
    passwordBox->setSecret(true);
    Qv::add(transferPaper, passwordBox, At::center(400, 70, 0));
    addFormButton("100.010.4.png", "確定", {115, 95, 85}, 800, unlessWaiting(Sound::Confirm, [this] { onConfirm(); }));
    addFormButton("100.010.5.png", "返回", {45, 60, 110}, 400, unlessWaiting(Sound::Cancel, [this] { close(); }));
}

void HomeOtherReplaceLayer::addFormButton(const char* frameName, const char* caption, Color4 outline, float x,
                                          std::function<void()> onTap) {
    QvMenuChild* button = Qv::addButton(transferPaper, menu, frameName, At::center(x, -165, 0), 0, std::move(onTap));
    button->setCascadeOpacity(true);
    Qv::addCaption(button, caption, 32, outline, 4, 5);
}

void HomeOtherReplaceLayer::editBoxReturn(EditBox* box) {
    // Typing "12a4-6" leaves "1246", which onConfirm then rejects as too short. The result goes
    // back into the box so that the player's entry matches what would be sent.
    transferPassword = box->getText();
    std::erase_if(transferPassword, [](char letter) { return letter < '0' || letter > '9'; });
    box->setText(transferPassword);
}

void HomeOtherReplaceLayer::onConfirm() {
    // The wait begins before the length is known. For a wrong length the alert's callback lifts it
    // again.
    setMainSceneWait(true);
    if (transferPassword.size() == kPasswordLength) {
        callapiSetPass();
    } else {
        QvAlertLayer::show(this, kTitle, "繼承密碼\n(6字)", [this] { setMainSceneWait(false); });
    }
}

void HomeOtherReplaceLayer::callapiSetPass() {
    // This method is public, so it checks the length itself and does not rely on onConfirm.
    if (transferPassword.size() != kPasswordLength) return;
    const auto show = [this](int code) {
        if (!succeeded(code)) return;
        // Has to precede setDisplay, which would otherwise still find 0 and draw the form again.
        passwordSeconds = kPasswordLifeSeconds;
        setDisplay();
        QvAlertLayer::show(this, kTitle, "繼承密碼\n設定好了！");
    };
    QvApiHome::setReplace(transferPassword, request(show, getMainScene()));
}
