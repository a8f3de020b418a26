#pragma once

// What the shrine's screens share.

#include "flow/hub/Keeper.h"
#include "frame/QvBuilders.h"

class QvScrollLayer;

inline constexpr Keeper kShrineKeeper{"孔雀子", 4};

namespace ShrineParts {

struct ButtonLook {
    const char* frameName;
    Color4 outline;
};

inline constexpr ButtonLook kAccepting{"100.010.4.png", {115, 95, 85}};
inline constexpr ButtonLook kDeclining{"100.010.5.png", {45, 60, 110}};

/// A large button with its caption, not yet added or registered.
QvMenuChild* makeButton(const ButtonLook& look, const std::string& caption, std::function<void()> onTap);
/// Stands the button on the middle of a card's lower edge, `lift` above it.
void addToCardFoot(Node* card, QvMenu* menu, QvMenuChild* button, float lift, int z);
/// Makes a list invisible and deaf to touches, until it is revealed.
void conceal(QvScrollLayer* list);

}  // namespace ShrineParts
