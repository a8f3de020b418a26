/*
 * Runs a money transfer whose subclass supplies the wording, the limits and the request. init
 * loads the layout and onEnterAnimation builds it on the paper, with this dialog as the delegate
 * that makes the dial and buttons and fills in the labels. Confirming goes through onConfirm to
 * startMove, which checks the dialled amount before sending it, and onAnswer handles the reply.
 */
#include "home/bank/BankDialog.h"

#include "data/store/QvDUser.h"
#include "frame/CounterObject.h"
#include "net/QvHttp.h"

namespace {

// These numbers have to agree with the element ids in the layout file, because nodes are both
// created and looked up by them.
enum Element { Balance = 3, Purse = 4, Dial = 5, Confirm = 6, Close = 7 };

constexpr int kDigits = 7;
constexpr int kCoinSound = 12;

}  // namespace

bool BankDialog::init() {
    if (!MainModalLayers::init()) return false;
    layout = QvLayout::loadManager("101/100.qvl");
    return true;
}

void BankDialog::onEnterAnimation(float delay) {
    layout->build(addPaper(110), this);
    MainModalLayers::onEnterAnimation(delay);
}

Node* BankDialog::createFreeNode(const QvLayout::Data& element) {
    switch (element.id) {
        case Element::Dial: return makeDial();
        case Element::Confirm: return makeConfirmButton(element.name);
        case Element::Close: return makeCloseButton(element.name);
        default: return nullptr;
    }
}

void BankDialog::updateLabel(const QvLayout::Data& element, Label* label) {
    if (!label) return;
    const QvOUser* player = QvDUser::getData();
    switch (element.id) {
        case Element::Balance:
            // The question goes in as a second argument, so one layout text serves both deposit
            // and withdrawal.
            label->setText(Qv::format(element.text, Qv::toMoney(player->bank), wording.question));
            break;
        case Element::Purse: label->setText(Qv::format(element.text, Qv::toMoney(player->money))); break;
        default: label->setText(element.text);
    }
}

Node* BankDialog::makeDial() const {
    CounterObject* dial = CounterObject::create(kDigits, getFirstAmount());
    dial->setMax(getAvailable());
    Qv::addLabel(dial, "錢", 32, {.align = TextAlign::Left, .outline = {135, 85, 120}, .outlineWidth = 3},
                 At::point(dial->getRightPos() + 8, -15));
    return dial;
}

Node* BankDialog::makeConfirmButton(const std::string& frameName) {
    QvMenuChild* button = Qv::makeButton(frameName, unlessWaiting(Sound::Confirm, [this] { onConfirm(); }));
    Qv::addCaption(button, wording.button, 32, {115, 95, 85}, 4, 5);
    menu->addChildMenu(button);
    return button;
}

Node* BankDialog::makeCloseButton(const std::string& frameName) {
    const auto leave = [this] {
        // Disabled before closing, so that a second tap does not start the closing again.
        layout->getNodeWithID<QvMenuChild>(Element::Close)->setEnable(false, true);
        close();
    };
    QvMenuChild* button = Qv::makeButton(frameName, unlessWaiting(Sound::Cancel, leave));
    menu->addChildMenu(button);
    return button;
}

std::string BankDialog::getRefusal(int amount) const {
    // With 500 available, 1 to 500 pass while 0 and 501 are refused. The lower bound also covers
    // an empty side, where nothing can be moved.
    return amount >= 1 && amount <= getAvailable() ? "" : "輸入的金額有誤。";
}

void BankDialog::startMove(Call call) {
    const auto* dial = layout->getNodeWithID<CounterObject>(Element::Dial);
    if (!dial) return;
    const int amount = dial->getCount();
    // The call is virtual, so a subclass can add limits of its own before anything is sent.
    if (const std::string refusal = getRefusal(amount); !refusal.empty()) {
        QvAlertLayer::show(this, wording.title, refusal);
        return;
    }
    call(amount, request([this](int code) { onAnswer(code); }));
}

void BankDialog::onAnswer(int code) {
    // A rejected status ends here, without the coin sound or the closing message.
    if (!QvHttp::checkStatusCode(code, this)) return;
    QvAudio::playSound(SoundGroup::Home, kCoinSound);
    // Closing is left to the alert's callback, because the alert is shown on this dialog.
    QvAlertLayer::show(this, wording.title, wording.done, [this] { close(); });
}
