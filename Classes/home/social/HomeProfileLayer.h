#pragma once

#include "flow/hub/MainLayers.h"

class ProfileDetailView;
class ProfileEditDialog;

/// The chief room: the player's own profile, its edits, and the way to the friends.
class HomeProfileLayer : public MainLayers {
public:
    static HomeProfileLayer* create() { return make<HomeProfileLayer>(); }
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float delay) override;
    std::string getTitle() const override { return "村長房間"; }

    /// Replaces the profile panel with one of the player record as it is now.
    void showDetailView();

private:
    void openEdit(ProfileEditDialog* dialog);

    ProfileDetailView* profileView = nullptr;
};
