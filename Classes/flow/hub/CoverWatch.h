#pragma once

#include "frame/QvCommon.h"

/// Keeps out of sight what of a hub screen the panels of a dialog or a page window over it would cut: a side entry or
/// a list that peeks out from under a board's edge, as on a tall screen, where a board does not reach the top and the
/// bottom; and the hub's plates along the top, which a dialog's plate would lie half over. What it hid comes back once
/// the cover has gone or moved away. It is a child of the screen.
class CoverWatch : public Node {
public:
    static CoverWatch* create() { return make<CoverWatch>(); }
    void onEnter() override;
    void update(float seconds) override;

    /// The picture of a back button, on a screen or a dialog.
    static constexpr char kBackFrame[] = "100.010.1.png";

    /// Watches a layer over the whole screen while it is on the stage.
    void watch(Node* cover);
    /// The screen's corner button, its back button or the village map's, goes out of sight while a cover shows a back
    /// button of its own in that corner: the two would stand on one another, and only the cover's can be tapped.
    void setCornerButton(Node* button);

private:
    std::vector<WeakRef<Node>> covers;
    std::vector<WeakRef<Node>> hidden;
    WeakRef<Node> cornerButton;
};
