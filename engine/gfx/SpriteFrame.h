#pragma once

#include <optional>
#include <string>

#include "engine/gfx/Texture.h"

namespace eng {

/// A rectangle of a texture, in pixels from its top left.
struct SpriteFrame : Ref {
    SpriteFrame(Texture* texture, Rect rect) : texture(texture), rect(rect) {}

    RefPtr<Texture> texture;
    Rect rect;
    std::string name;  ///< Empty unless the frame comes from a sheet.
};

/// The sprite-frame cache, by frame name.
namespace frames {

/// Adds the frames of "X.plist" and caches its texture as "X.pvr.ccz". Cheap when the sheet is loaded already.
/// False and a log line when either file is missing or damaged.
bool addSheet(const std::string& plistName);
void removeSheet(const std::string& plistName);
void removeAll();
/// Null and a log line when no loaded sheet has the frame.
SpriteFrame* get(const std::string& name);
bool has(const std::string& name);
/// A frame's rectangle as a sheet gives it, "x y width height"; nothing when it does not read so or passes `limit`.
std::optional<Rect> readFrame(const std::string& text, Size limit);

}  // namespace frames
}  // namespace eng
