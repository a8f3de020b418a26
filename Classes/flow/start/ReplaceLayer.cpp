/*
 * Collects a transfer ID and a password, checks their lengths and hands them to QvApiAuth. Text
 * reaches the two members through editBoxReturn, and onOk tests those copies, not the boxes.
 * Pressing OK switches the buttons off; a refusal gives them back through its alert, while success
 * goes on to actionEnd, which reports to the owner and removes the layer.
 */
#include "flow/start/ReplaceLayer.h"

#include "frame/Callback.h"
#include "frame/QvKit.h"
#include "net/QvApiAuth.h"
#include "net/QvHttp.h"

namespace {

constexpr char kTitle[] = "數據繼承";

// Both lengths serve twice: as the limit of the box and as the exact size onOk asks for. size()
// counts bytes, so a character that takes three bytes in UTF-8 counts as three.
constexpr int kIdLength = 9;
constexpr int kPasswordLength = 6;
constexpr int kIdTag = 10;
constexpr int kPasswordTag = 11;

enum Timer { EnableMenu = 1, Close };

}  // namespace

void ReplaceLayer::onEnter() {
    Layer::onEnter();
    // Made first because addButtons puts both buttons into it. It is enabled after 0.3 s, when the
    // panel's 0.15 s fade is over.
    menu = addChild(QvMenu::create());
    Qv::addDimmer(this, 110, 0.15f);
    addPanel();

    EditBox* idBox = addField("數據繼承ID", 150, 3, kIdTag, kIdLength);
    idBox->setInputMode(EditBox::InputMode::EmailAddress);
    idBox->setReturnKey(EditBox::ReturnKey::Done);
    EditBox* passwordBox = addField("繼承密碼", 0, 4, kPasswordTag, kPasswordLength);
    passwordBox->setInputMode(EditBox::InputMode::Numeric);
    passwordBox->setSecret(true);

    addButtons();
    const auto enableMenu = [this] { menu->setEnable(true); };
    Qv::addSchedule(this, 0.3f, enableMenu, Timer::EnableMenu);
    swallowTouches();
}

void ReplaceLayer::addPanel() {
    panel = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), 1);
    Qv::fadeIn(panel, 0.15f);
    Sprite* plate = Qv::addSprite(panel, "100/126.pvr.ccz", At::top(0, 50), 10);
    plate->setCascadeOpacity(true);
    Qv::addCaption(plate, kTitle, 27, {90, 45, 42}, 3);
    Qv::addLabel(panel, "使用數據繼承ID\n和事先設定的繼承密碼\n可以繼承存檔。", 27, {}, At::center(200, 70), 2);
}

// The box hangs below its label and is a child of it, so the two move together. The tag is what
// editBoxReturn goes by to tell the boxes apart.
EditBox* ReplaceLayer::addField(const std::string& name, float y, int z, int boxTag, int length) {
    Label* label = Qv::addLabel(panel, name, 27, {}, At::center(-300, y), z);
    label->setCascadeOpacity(true);

    EditBox* box = Qv::add(label, EditBox::create({400, 50}, "100/091.png"), At::bottom(0, -20), 0, boxTag);
    box->setAnchorPoint({0.5f, 1});
    box->setCascadeOpacity(true);
    box->setFont(QvSystem::getFontName(), 25);
    box->setTextColor(Qv::getDefaultColor());
    box->setPlaceholder(name, 26);
    box->setMaxLength(length);
    box->setDelegate(this);
    return box;
}

void ReplaceLayer::addButtons() {
    QvMenuChild* close = Qv::addButton(panel, menu, "100.010.1.png", At::top(-40, -75, 1), 1, [this] {
        enableButtons(false);
        QvAudio::playSound(Sound::Cancel);
        actionEnd();
    });
    close->setAnchorPoint({1, 0.5f});
    close->setOpacity(0);
    close->runActionSafe(act::fadeIn(0.2f));

    QvMenuChild* ok = Qv::addButton(panel, menu, "100.010.4.png", At::center(100, -50), 5, [this] { onOk(); });
    ok->setAnchorPoint({0, 1});
    Qv::addCaption(ok, "確定", 32, {115, 95, 85}, 4, 5);
}

void ReplaceLayer::enableButtons(bool enable) {
    menu->getMenu([enable](QvMenuChild* button, int) { button->setEnable(enable, true); });
}

void ReplaceLayer::editBoxReturn(EditBox* box) {
    if (box->getTag() == kIdTag) transferId = box->getText();
    if (box->getTag() == kPasswordTag) password = box->getText();
}

void ReplaceLayer::onOk() {
    // Off before anything else, so a second tap cannot send a second request. Each way out has to
    // enable the buttons again or close the dialog.
    enableButtons(false);
    QvAudio::playSound(Sound::Confirm);
    if (transferId.size() != kIdLength) {
        refuse("請輸入9位數的\n數據繼承ID。");
    } else if (password.size() != kPasswordLength) {
        refuse("請輸入6位數的\n繼承密碼。");
    } else {
        callapiReplace();
    }
}

void ReplaceLayer::callapiReplace() {
    Qv::startLoading(this);
    // The counted reference keeps the layer alive until the answer comes, even if it has left the
    // screen.
    QvApiAuth::replace(transferId, password, [self = RefPtr(this)](int code) { self->onAnswer(code); });
}

void ReplaceLayer::onAnswer(int code) {
    if (code == ResultCode::WrongTransferKey) {
        refuse("數據繼承ID\n或繼承密碼有誤。");
    } else if (code == ResultCode::TransferExpired) {
        refuse("繼承密碼的\n有效期已過，\n或未設定繼承密碼。");
    } else if (QvHttp::checkStatusCode(code, this, [this] { enableButtons(true); })) {
        QvAlertLayer::show(this, kTitle, "數據繼承\n順利完成！", [this] { actionEnd(); });
    }
    Qv::finishLoading(this);
}

void ReplaceLayer::refuse(const std::string& reason) {
    QvAlertLayer::show(this, kTitle, reason, [this] { enableButtons(true); });
}

void ReplaceLayer::actionEnd() {
    for (Node* child : getChildren()) child->runAction(act::fadeOut(0.15f));
    const auto leave = [this] {
        callIfSet(onClose);
        removeFromParent();
    };
    // Just after the 0.15 s fade. The owner is told before the removal, which may destroy the
    // layer and onClose with it.
    Qv::addSchedule(this, 0.16f, leave, Timer::Close);
}
