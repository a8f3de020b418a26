#pragma once

#include <array>

#include "frame/QvCommon.h"

/// A paper scroll that unrolls upwards and downwards from its position. Its parts are made, and its content size is
/// set, as it enters the scene; it stays unseen until `actionStart`.
class RollpaperHObject : public Node {
public:
    static RollpaperHObject* create() { return make<RollpaperHObject>(); }
    void onEnter() override;

    /// Unrolls; `onOpened` follows after 0.44 s.
    void actionStart();
    /// Rolls up and fades; `onClosed` follows after 0.45 s.
    void actionEnd();
    /// Adds a node that covers the open paper, for what is written on it, and fades it in.
    Node* addContent();

    std::function<void()> onOpened;
    std::function<void()> onClosed;

private:
    struct Roller {
        float side = 0;  ///< 1 above the middle, -1 below.
        Sprite* body = nullptr;
        Node* stripes = nullptr;
    };

    Roller _addRoller(float side);

    std::array<Roller, 2> rollers;
    Sprite* sheet = nullptr;
};
