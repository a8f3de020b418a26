#pragma once

#include "frame/QvCommon.h"

/// The card that names the run and the floor. The transition fades it in and the floor scene fades it out.
namespace FloorTitle {

inline constexpr int kCoverZ = 20;
inline constexpr int kCoverTag = 20;

ColorLayer* addCover(Node* parent);
Label* addCaption(Node* parent, int z);
Label* addFloorNumber(Node* parent, int z);

}  // namespace FloorTitle
