/*
 * Lets the player pick a stamp and send it to another player as a greeting. init gathers the
 * stamps, scrollCreateMenu makes a button for each, and choose remembers the pick and plays a
 * preview on the recipient's row. onSend then needs a pick before startSendGreet sends the
 * request, and onSent reports the answer and hands the alert the action that closes the dialog.
 */
#include "flow/dialogs/GreetSendLayer.h"

#include "data/store/QvDUser.h"
#include "net/QvApiHome.h"
#include "net/QvHttp.h"

namespace {

constexpr const char* kTitle = "發送足跡";
constexpr const char* kPrompt = "請選擇\n要發送的印章。";
constexpr int kFirstCommonStamp = 10;
constexpr int kLastCommonStamp = 22;
constexpr int kPreviewTag = 50;

}  // namespace

GreetSendLayer* GreetSendLayer::create(QvOProfile* profile) {
    GreetSendLayer* dialog = make<GreetSendLayer>();
    if (dialog) dialog->profile = profile;
    return dialog;
}

RecordList<QvMMedia> GreetSendLayer::availableStamps() {
    constexpr auto kStamp = QvMMedia::MediaKey::Stamp;
    RecordList<QvMMedia> all;
    // Both ends are included, so numbers 10 to 22 give 13 common stamps; the player's own follow
    // them.
    for (int number = kFirstCommonStamp; number <= kLastCommonStamp; ++number) {
        all.emplace_back(QvMMedia::create(kStamp, number));
    }
    QvDUser::getInstance()->getMedia(kStamp, [&all](QvMMedia* owned) { all.emplace_back(owned); });
    return all;
}

bool GreetSendLayer::init() {
    // The list is filled before the base class is initialised, so it is ready before the strip
    // that reads it is built.
    stamps = availableStamps();
    return MainModalLayers::init();
}

void GreetSendLayer::onEnterAnimation(float delay) {
    Sprite* paper = addPaper();
    addCloseButton(paper, At::top(-140, -80, 1), 5);
    // Without a profile there is no row, and choose then records the stamp without a preview.
    if (profile) row = Qv::add(paper, profile->createListMenu(), At::center(0, 170), 2);
    Qv::addLabel(paper, kPrompt, 27, {}, At::center(0, 60));

    const Size stripSize{QvSystem::getDesignSze().width - 200, 150};
    QvScrollLayer* strip = QvScrollLayer::create(this, stripSize, QvScrollLayer::Direction::Horizontal);
    Qv::add(paper, strip, At::center(0, -50), 10)->setTouchEnable(true);

    QvMenuChild* send = Qv::addButton(paper, menu, "100.010.4.png", At::bottom(0, 20), 5,
                                      unlessWaiting(Sound::Confirm, [this] { onSend(); }));
    send->setCascadeOpacity(true);
    Qv::addCaption(send, "發送", 32, {115, 95, 85}, 4, 5);
    MainModalLayers::onEnterAnimation(delay);
}

QvMenuChild* GreetSendLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    // An index outside the list gives no button instead of reading past the end of stamps.
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    QvMMedia* stamp = stamps[index];
    return Qv::makeButton(stamp->getImagePath(), unlessWaiting(Sound::Tap, [this, stamp] { choose(stamp); }));
}

void GreetSendLayer::choose(QvMMedia* stamp) {
    chosen = stamp;
    if (row) showPreview(row, *stamp, At::center(-55, -5, 1));
}

void GreetSendLayer::showPreview(Node* row, const QvMMedia& stamp, At at) {
    // The preview of the previous pick is removed by its tag, so a row shows one at a time.
    row->removeChildByTag(kPreviewTag);
    Sprite* preview = Qv::addSprite(row, stamp.getImagePath(), at, 50, kPreviewTag);
    preview->setOpacity(0);
    preview->setScale(2);
    Action* press = act::spawn({act::fadeIn(0.4f), act::easeBounceOut(act::scaleTo(0.6f, 1))});
    // One round lasts 1.46 seconds: 0.6 to shrink from double size with a bounce, 0.75 at rest,
    // 0.1 to fade out and 0.01 to return to double size while invisible. That last step lets the
    // next round start like the first.
    preview->runAction(
        act::forever(act::sequence({press, act::delay(0.75f), act::fadeOut(0.1f), act::scaleTo(0.01f, 2)})));
}

void GreetSendLayer::onSend() {
    if (chosen) {
        startSendGreet();
    } else {
        QvAlertLayer::show(this, kTitle, kPrompt);
    }
}

void GreetSendLayer::startSendGreet() {
    const RefPtr<MainScene> hub = getMainScene();
    // Checked before the loading sign goes up, since a return after that would leave it on the
    // hub.
    if (!chosen || !profile || !hub) return;
    Qv::startLoading(hub);
    // The answer holds references to the dialog and the hub, so both outlive the request. The
    // result is shown only if the dialog is still on stage, but the loading sign is ended in
    // either case.
    QvApiHome::sendGreet(profile, chosen->number, [self = RefPtr(this), hub](int code) {
        if (self->isRunning()) self->onSent(code);
        Qv::finishLoading(hub);
    });
}

void GreetSendLayer::onSent(int code) {
    const auto leave = [this] { close(); };
    if (code == ResultCode::Success) {
        QvAlertLayer::show(this, kTitle, Qv::format("給%s\n\n發送了足跡！", profile->name), leave);
    } else if (code == ResultCode::AlreadyGreeted) {
        QvAlertLayer::show(this, kTitle, "不可以連續給同一個村長\n發送足跡。", leave);
    } else {
        QvHttp::checkStatusCode(code, this, leave);
    }
}
