/*
 * Supplies what the edit dialogs share: the panel, the button that starts a change, and the
 * callback for the server's answer. addPanel has to come before addChangeButton, which hangs its
 * button on the panel.
 */
#include "home/social/ProfileEditDialog.h"

#include "net/QvHttp.h"

void ProfileEditDialog::addPanel(int dimmerZ) {
    panel = addPaper(100, dimmerZ, dimmerZ + 1);
    addCloseButton(panel, At::top(-140, -80, 1), 0);
}

void ProfileEditDialog::addChangeButton(float height, std::function<void()> onTap) {
    QvMenuChild* button = Qv::addButton(panel, menu, "100.010.4.png", At::bottom(0, height), 0,
                                        unlessWaiting(Sound::Confirm, std::move(onTap)));
    button->setCascadeOpacity(true);
    Qv::addCaption(button, "更改", 32, {115, 95, 85}, 4, 5);
}

ResultCallback ProfileEditDialog::beginChange(const char* title, const char* done) {
    const auto report = [this, title, done](int code) {
        if (!QvHttp::checkStatusCode(code, this, [this] { close(); })) return;
        QvAlertLayer::show(this, title, done, [this] {
            // The callback is a member of this dialog, so it runs before close() can take the
            // dialog away.
            callIfSet(changedCallback);
            close();
        });
    };
    return request(report, getMainScene());
}
