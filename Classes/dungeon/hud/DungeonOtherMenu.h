#pragma once

#include "dungeon/hud/FloorDialog.h"

/// The pause menu: what the run is about, and the ways to the log, the play settings and giving up.
class DungeonOtherMenu : public FloorDialog {
public:
    static DungeonOtherMenu* create() { return make<DungeonOtherMenu>(); }
    void onEnter() override;
    void update(float seconds) override;

    void closeOtherMenu();
    /// Gives the run up.
    void startFailure();

private:
    void addQuestTexts();
    void addButtons();
    void addEntry(const std::string& caption, int size, Color3 color, At at, std::function<void()> onTap);
    void confirmGivingUp();
    /// Opens the log or the settings above the menu, which stays open below them.
    void openAbove(Node* screen);
    /// Marks the node as one that fades in with the panel and out with it.
    template <typename T>
    T* fading(T* node);

    ColorLayer* panel = nullptr;
    std::vector<RefPtr<Node>> fadeNodes;
    /// The log or the settings, while it is open.
    WeakRef<Node> above;
};
