/*
 * Shows the player's own profile panel along with entries for the friend menu and four edit
 * dialogs. openEdit gives a dialog its changedCallback before showing it, and that leads back to
 * showDetailView, so a successful change replaces the panel with a fresh one.
 */
#include "home/social/HomeProfileLayer.h"

#include "flow/dialogs/ProfileDetailView.h"
#include "flow/hub/MainTalkLayer.h"
#include "home/HomeMenuLayer.h"
#include "home/social/HomeFriendMenuLayer.h"
#include "home/social/ProfilePictureDialog.h"
#include "home/social/ProfileTextDialog.h"

void HomeProfileLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    getMainScene()->getTalkLayer()->endTalk();

    addEntryTo<HomeFriendMenuLayer>("好友", 0);
    addEntry("更改模型", 1, [this] { openEdit(make<HomeProfileFigureLayer>()); });
    addEntry("更改微縮", 2, [this] { openEdit(make<HomeProfileVignetteLayer>()); });
    addEntry("更改信息", 3, [this] { openEdit(make<HomeProfileMassageLayer>()); });
    addEntry("更改用戶名", 4, [this] { openEdit(make<HomeProfileNameEditLayer>()); });
    showDetailView();
    MainLayers::onEnterAnimation(delay + 0.3f);
}

void HomeProfileLayer::onExitAnimation(float delay) {
    menu->getMenu([](QvMenuChild* button, int) {
        // The buttons fade while sliding 350 to the right, both within 0.1 seconds.
        button->runAction(act::spawn({act::fadeOut(0.1f), act::moveBy(0.1f, {350, 0})}));
    });
    MainLayers::onExitAnimation(delay);
}

void HomeProfileLayer::openEdit(ProfileEditDialog* dialog) {
    // The picture dialogs' init reports failure when there is no player record, so there may be no
    // dialog to show.
    if (!dialog) return;
    dialog->changedCallback = [this] { showDetailView(); };
    addModalLayer(dialog);
}

void HomeProfileLayer::showDetailView() {
    // The old panel has to go before the pointer is overwritten, which is this screen's only hold
    // on it.
    removeChild(profileView);
    // The panel puts itself 30 beyond the left edge, transparent.
    // Its top reaches the hub's counters, whose lower edges it would cut.
    profileView = ProfileDetailView::create();
    addPopup(profileView, 0);
    profileView->setTag(kFadingTag);
    profileView->runAction(act::spawn({act::fadeIn(0.1f), act::moveBy(0.1f, {30, 0})}));
}
