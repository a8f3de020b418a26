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

    /// Watches a layer over the whole screen while it is on the stage.
    void watch(Node* cover);

private:
    std::vector<WeakRef<Node>> covers;
    std::vector<WeakRef<Node>> hidden;
};
