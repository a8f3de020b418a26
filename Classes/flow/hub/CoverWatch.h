#pragma once

#include "frame/QvCommon.h"

/// Keeps out of sight what of a hub screen the panels of a dialog or a page window over it would cut: a side entry or
/// a list that peeks out from under a board's edge, as on a tall screen, where a board does not reach the top and the
/// bottom; and the hub's title plate, which a dialog's plate would lie half over. What it hid comes back once the cover
/// has gone or moved away. It is a child of the screen.
class CoverWatch : public Node {
public:
    static CoverWatch* create() { return make<CoverWatch>(); }
    void onEnter() override;
    void update(float seconds) override;

    /// The picture of a back button, on a screen or a dialog.
    static constexpr char kBackFrame[] = "100.010.1.png";

    /// How far a cover reaches: over the screen and the title plate, or also over the hub's money and koban plates,
    /// as the village map does, which on a tall screen shows them through its sky.
    enum class Reach { Screen, MoneyToo };
    /// Watches a layer over the whole screen while it is on the stage.
    void watch(Node* cover, Reach reach = Reach::Screen);
    /// The screen's corner button, its back button or the village map's, goes out of sight while a cover shows a back
    /// button of its own in that corner: the two would stand on one another, and only the cover's can be tapped.
    void setCornerButton(Node* button);

private:
    struct Cover {
        WeakRef<Node> node;
        Reach reach;
    };

    std::vector<Cover> covers;
    std::vector<WeakRef<Node>> hidden;
    WeakRef<Node> cornerButton;
};
