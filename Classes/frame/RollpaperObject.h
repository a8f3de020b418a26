#pragma once

#include "frame/QvCommon.h"

/// A paper scroll with one upright roller, which unrolls it leftwards from the node's position.
class RollpaperObject : public Node {
public:
    static RollpaperObject* create() { return make<RollpaperObject>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void actionStart();
    void actionEnd();

    std::function<void()> onOpened;
    std::function<void()> onClosed;

private:
    void _roll(float openPart, std::function<void()> RollpaperObject::*report);

    Sprite* mask = nullptr;
    Node* papers = nullptr;
    Sprite* roller = nullptr;
};
