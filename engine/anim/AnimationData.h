#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/BlendMode.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

/// One file of animation data (docs/formats.md). Every index in it is valid.
struct AnimationData : Ref {
    static constexpr int kNone = -1;

    enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kRed, kGreen, kBlue, kCell, kChannelCount };
    enum class Curve { Linear, Step, In, Out, InOut };

    struct Cell {
        RefPtr<Texture> texture;
        Rect source;
        Rect area;  ///< Around the pivot.
    };

    struct Key {
        float frame;
        float value;
        Curve curve;
    };

    struct Part {
        int parent = kNone;
        BlendMode blendMode = BlendMode::Normal;
        std::array<std::vector<Key>, kChannelCount> keys;

        /// Relative to the parent.
        DrawState poseAt(float frame) const;
        /// An index into the cells, or `kNone`.
        int cellAt(float frame) const;
    };

    struct Event {
        int frame;
        std::string text;
    };

    struct Clip {
        float framesPerSecond = 0;
        int frameCount = 0;
        std::vector<Part> parts;
        std::vector<Event> events;  ///< By frame.
    };

    /// Null and a log line when the file, or an image that it names, is missing or damaged.
    static AnimationData* load(const std::string& fileName);

    std::vector<Cell> cells;
    std::map<std::string, Clip> clips;
};

}  // namespace eng
