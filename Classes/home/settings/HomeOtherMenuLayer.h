#pragma once

#include "flow/hub/ListScreen.h"

/// The list of notices, settings and links, and the way back to the title.
class HomeOtherMenuLayer : public ListScreen {
public:
    static HomeOtherMenuLayer* create() { return make<HomeOtherMenuLayer>(); }
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float delay) override;
    std::string getTitle() const override { return "其他"; }

    int scrollMenuCount() override;
    /// Null for a row that the publisher has switched off.
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    /// The row ignores taps while the hub waits, and plays the tap sound.
    QvMenuChild* addMenuChild(const std::string& caption, std::function<void()> action);
};
