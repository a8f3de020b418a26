#pragma once

#include "data/master/QvMMultiItem.h"
#include "frame/QvCommon.h"

class QvMenu;
class RollpaperHObject;

/// The modal popup that announces one reward. Set it up, then add it to any node; it removes itself.
class QvItemGetLayer : public Layer {
public:
    /// Where screens usually add it.
    static constexpr int kZOrder = 101;

    static QvItemGetLayer* create(const QvMMultiItem& reward = {}) { return make<QvItemGetLayer>(reward); }
    explicit QvItemGetLayer(const QvMMultiItem& reward) : reward(reward) {}
    void onEnter() override;

    void setTitle(const std::string& text) { title = text; }

    /// Runs once the paper has rolled up. It may capture the parent as a plain pointer.
    std::function<void()> closeCallback;

private:
    void _actionStart();
    void addIcon(int rarity);
    void addAmountBadge();
    void addStars(int rarity);
    void addGlow(const std::string& imageName);
    void addOkButton();
    void _onExitAnimation();

    QvMMultiItem reward;
    std::string title;
    QvMenu* menu = nullptr;
    RollpaperHObject* frame = nullptr;
    Node* content = nullptr;
};
