#pragma once

#include "data/owned/QvOFriend.h"
#include "flow/hub/MainModalLayers.h"

struct FriendAction;

/// A player's profile: another's as a dialog with the greeting and friend buttons, or the player's own as a panel.
class ProfileDetailView : public MainModalLayers {
public:
    /// Open it with `addModalLayer`. It keeps the record alive.
    static ProfileDetailView* create(QvOProfile* profile);
    /// The player's own. Add it as a plain child; it starts transparent, 30 to the left of the parent's edge.
    static ProfileDetailView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    void onExitAnimation() override;
    int getZorder() const override { return 105; }
    MainScene* getMainScene() const override { return hub; }

    /// Null on the player's own profile, and once a tap has closed the dialog.
    QvMenu* getMenuParent() const { return menu; }
    void refreshFriendButton();
    void startRequest();
    void startApprove();
    void startCancel(QvOFriend::FriendStatus status);

    /// Runs when a friend action has changed the friend list, just before the dialog closes.
    std::function<void()> friendCallback;

private:
    void addPortrait();
    void addTexts();
    void addWalletSheet();
    void addFriendSheet();
    void addGreetButton();
    void addFriendButton(const FriendAction& action, float x);
    void confirm(const FriendAction& action);
    void start(const FriendAction& action);
    void onFriendAnswer(const FriendAction& action, int code);
    void removeMenu();

    WeakRef<MainScene> hub;
    bool own = false;
    RefPtr<QvOProfile> profile;
};
