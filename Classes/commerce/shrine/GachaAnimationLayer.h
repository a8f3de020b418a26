#pragma once

#include "data/master/QvMMultiItem.h"

/// Covers the gacha screen after a draw: the summoning, a popup for each reward, a board with all of them, and a notice
/// of where they went. Set it up, then add it; it removes itself.
class GachaAnimationLayer : public Layer {
public:
    /// The data set that the caller has loaded.
    static constexpr char kAnimationData[] = "ev_101";

    void onEnter() override;
    void onExit() override;

    void setGetItem(const std::vector<QvMMultiItem>& rewards);

    /// Runs when the notice is closed. It may capture the parent as a plain pointer.
    std::function<void()> onFinish;

private:
    void openWindow();
    void startOpenItem();
    void startResult();
    Sprite* addBoard();
    void addRewardIcons(Node* board) const;
    void onTouchEnded();
    void finishResult();

    std::vector<QvMMultiItem> drawnItems;
    int openedCount = 0;
    int maxRare = 1;
    bool closeLocked = true;
};
