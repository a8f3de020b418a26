#pragma once

#include "frame/QvCommon.h"

/// Keeps out of sight what of a hub screen the panels of a dialog or a page window over it would cut: a side entry, a
/// list or a label that peeks out from under a board's edge, as on a tall screen, where a board does not reach the top
/// and the bottom; the hub's title plate, which a dialog's plate would lie half over; and the plates of money and koban
/// with the button beside them. An alert that the screen shows is such a cover too. A dialog opened over another cuts
/// that one's labels in the same way, and puts its back button out of sight when it shows one of its own. What it hid
/// comes back once the cover has gone or moved away. It is a child of the screen.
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
    bool isCover(const Node* node) const;
    /// Of a layer under the panels: its buttons, lists and labels that they cut.
    void hideUnder(Node* layer, const std::vector<Rect>& panels);
    /// The buttons and lists that the panels cut, wherever they stand in the node.
    void hideCutPieces(Node* node, const std::vector<Rect>& panels);
    void hideIfCut(Node* element, const std::vector<Rect>& panels);
    void hideBackButtons(Node* node);
    void putOutOfSight(Node* element);

    std::vector<WeakRef<Node>> covers;
    std::vector<WeakRef<Node>> hidden;
    WeakRef<Node> cornerButton;
};
