#pragma once

#include "frame/QvCommon.h"

/// The one cell of a list that is selected, and blinks to show it.
class BlinkingSelection {
public:
    struct Rhythm {
        int lowOpacity = 150;
        float fadeSeconds = 0.6f;
        float returnSeconds = 0.4f;
        float pauseSeconds = 0;
    };

    BlinkingSelection() = default;
    explicit BlinkingSelection(Rhythm rhythm) : rhythm(rhythm) {}

    /// The cell that was selected before returns to full opacity.
    void select(Node* cell);
    void clear() { select(nullptr); }
    /// A tap on a cell: selects it with the tap sound, or, when it was selected, clears the selection with the cancel
    /// sound. Gives whether it is selected now.
    bool toggle(Node* cell);
    /// Null also when the cell has left its list.
    Node* get() const { return selected && selected->getParent() ? selected.get() : nullptr; }

private:
    Rhythm rhythm;
    WeakRef<Node> selected;
    WeakRef<Action> blinking;
};
