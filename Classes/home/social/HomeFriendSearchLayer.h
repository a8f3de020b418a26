/*
 * Declares a screen that is its own edit box's delegate. The typed text and the player found are
 * members because the steps of a search run in separate callbacks and share nothing else.
 */
#pragma once

#include "data/owned/QvOFriend.h"
#include "engine/ui/EditBox.h"
#include "flow/hub/MainLayers.h"

/// Finds a player by ID, and opens their profile.
class HomeFriendSearchLayer : public MainLayers, public EditBoxDelegate {
public:
    static constexpr char kTitle[] = "好友檢索";

    static HomeFriendSearchLayer* create() { return make<HomeFriendSearchLayer>(); }
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return kTitle; }
    void editBoxReturn(EditBox* box) override;

    void startSearch();

private:
    void onSearch();
    void onAnswer(int code, QvOFriend* found);

    std::string searchText;
    RefPtr<QvOFriend> foundFriend;
};
