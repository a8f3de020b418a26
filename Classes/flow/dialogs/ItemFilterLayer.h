#pragma once

#include "data/master/QvMItem.h"
#include "flow/hub/MainModalLayers.h"

/// The dialog that switches item types on and off. Made with `make`, and set up before it is opened.
class ItemFilterLayer : public MainModalLayers {
public:
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    int getZorder() const override { return 101; }

    void setFilter(const QvMItem::Filter& types) { selection = types; }

    /// Gets the types left on, which may be none.
    std::function<void(QvMItem::Filter)> filterCallback;

private:
    void addOkButton();
    void addToggles(Node* paper);
    void toggle(QvMItem::ItemType type, Node* button);
    void showState(QvMItem::ItemType type, Node* button) const;

    QvMItem::Filter selection = QvMItem::createFilter();
};
