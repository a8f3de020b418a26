/*
 * Turns a JSON file into cells and clips, and works out the pose and cell of a part at a given
 * frame. load parses the file and hands it to a Reader, which checks each value as it copies it
 * and throws Damage to abandon the whole file. The lookups in valueAt rely on what the Reader has
 * ensured, above all that keys are sorted by frame.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace eng {
namespace {

using Data = AnimationData;

constexpr float kMaxFramesPerSecond = 240;
constexpr float kMaxMagnitude = 1e6f;

// In the order of their enumerations.
constexpr std::string_view kChannelNames[] = {"x",       "y",   "rotation", "scaleX", "scaleY",
                                              "opacity", "red", "green",    "blue",   "cell"};
// What a channel without keys yields: no offset or turn, full scale, full colour and opacity, and
// no cell.
constexpr float kChannelDefaults[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, Data::kNone};
constexpr std::string_view kCurveNames[] = {"linear", "step", "in", "out", "inout"};
constexpr std::string_view kBlendNames[] = {"normal", "add"};

// Maps progress between two keys to the share of the later value. At t = 0.5, In gives 0.25, Out
// 0.75 and InOut 0.5; Step stays at 0, which holds the earlier value until the next key.
float ease(Data::Curve curve, float t) {
    switch (curve) {
        case Data::Curve::Step: return 0;
        case Data::Curve::In: return t * t;
        case Data::Curve::Out: return t * (2 - t);
        case Data::Curve::InOut: return t * t * (3 - 2 * t);
        default: return t;
    }
}

// Before the first key its value holds, and after the last key that one's. In between, the earlier
// key's curve applies: from 0 at frame 10 to 100 at frame 20, frame 15 gives 50 when linear and 25
// with In.
float valueAt(const Data::Part& part, Data::Channel channel, float frame) {
    const std::vector<Data::Key>& keys = part.keys[channel];
    if (keys.empty()) return kChannelDefaults[channel];
    // Finds the first key later than the frame. Of several keys on one frame the last therefore
    // counts, and the division below is never by zero, since next lies after the frame and key
    // does not.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Data::Key::frame);
    if (next == keys.begin()) return next->value;
    const Data::Key& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    return key.value + (next->value - key.value) * ease(key.curve, (frame - key.frame) / (next->frame - key.frame));
}

struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* complaint) {
    if (!condition) throw Damage(complaint);
}

float numberAt(std::span<const Json> list, std::size_t index) {
    require(index < list.size() && list[index].type == Json::Type::Number, "a number is missing");
    // A NaN fails this comparison too. The limit also keeps the later cast of an event's frame
    // within the range of int.
    require(std::abs(list[index].floatValue) <= kMaxMagnitude, "a number is too large");
    return list[index].floatValue;
}

const std::string& textAt(std::span<const Json> list, std::size_t index) {
    require(index < list.size() && list[index].type == Json::Type::String, "a text is missing");
    return list[index].stringValue;
}

// The position in the list becomes the enumerator, so "in", at index 2 of the curve names, gives
// Curve::In. A name list and its enumeration must change together.
template <class Enum>
Enum named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    require(found != names.end(), "a channel, curve or blend mode is unknown");
    return static_cast<Enum>(found - names.begin());
}

// load compares the caught text with this one to tell an image failure from damage in the file
// itself, so no other complaint may use the same words.
constexpr char kNoImage[] = "an image cannot be had";

/// Throws `Damage` at the first thing that is wrong.
class Reader {
public:
    Reader(Data& data, const std::string& fileName)
        : data(data), folder(std::filesystem::path(fileName).parent_path()) {}

    // Cells come first because the keys of the animations look them up by name in cellIndices.
    void read(const Json* document) {
        for (const Json& cell : json::items(document, "cells")) {
            cellIndices[cell.name] = static_cast<int>(data.cells.size());
            data.cells.push_back(readCell(&cell));
        }
        for (const Json& clip : json::items(document, "animations")) data.clips[clip.name] = readClip(&clip);
        require(!data.clips.empty(), "it has no animations");
    }

private:
    Data::Cell readCell(const Json* cell) const {
        const auto rect = json::items(cell, "rect");
        const auto pivot = json::items(cell, "pivot");
        const Rect source(numberAt(rect, 0), numberAt(rect, 1), numberAt(rect, 2), numberAt(rect, 3));
        // The pivot is a fraction of the cell's size. A 40 x 20 cell with pivot 0.5, 0.25 gets its
        // corner at -20, -5, which puts the pivot at the origin.
        const Vec2 corner(-numberAt(pivot, 0) * source.width, -numberAt(pivot, 1) * source.height);

        Texture* texture = textures::load(folder / json::getString(cell, "image"));
        require(texture, kNoImage);
        // The overlap equals the source only if the source lies wholly within the image.
        require(Rect({}, texture->getSize()).intersection(source) == source, "a cell lies outside its image");
        texture->setNearestFilter();
        return {texture, source, {corner, source.size()}};
    }

    Data::Clip readClip(const Json* item) const {
        Data::Clip clip{json::getFloat(item, "fps"), json::getInt(item, "frames"), {}, {}};
        require(clip.framesPerSecond >= 1 && clip.framesPerSecond <= kMaxFramesPerSecond && clip.frameCount > 0,
                "an animation has no length");
        for (const Json& part : json::items(item, "parts")) {
            // The index passed is the number of parts read so far, which readPart uses as the
            // bound for the parent.
            clip.parts.push_back(readPart(&part, static_cast<int>(clip.parts.size())));
        }
        for (const Json& event : json::items(item, "events")) {
            // An event outside the clip moves to its nearest frame: with 30 frames, 45 becomes 29
            // and -2 becomes 0.
            const int frame = std::clamp(static_cast<int>(numberAt(event.children, 0)), 0, clip.frameCount - 1);
            clip.events.push_back({frame, textAt(event.children, 1)});
        }
        // Stable, so events on the same frame keep their order in the file.
        std::ranges::stable_sort(clip.events, {}, &Data::Event::frame);
        return clip;
    }

    Data::Part readPart(const Json* item, int index) const {
        Data::Part part;
        part.parent = json::getInt(item, "parent", Data::kNone);
        // Parents come before their children, which rules out cycles and lets a single forward
        // pass meet each parent first. Part 0 can only have kNone.
        require(part.parent >= Data::kNone && part.parent < index, "a parent is not an earlier part");
        part.blendMode = named<BlendMode>(kBlendNames, json::getString(item, "blend", "normal"));
        for (const Json& track : json::items(item, "keys")) {
            const auto channel = named<Data::Channel>(kChannelNames, track.name);
            for (const Json& key : track.children) part.keys[channel].push_back(readKey(key.children, channel));
            // valueAt searches by halving and needs this order; stability makes the later-listed
            // of two keys on one frame win.
            std::ranges::stable_sort(part.keys[channel], {}, &Data::Key::frame);
        }
        return part;
    }

    Data::Key readKey(std::span<const Json> fields, Data::Channel channel) const {
        const float frame = numberAt(fields, 0);
        // A cell key stores an index as its value. It is always Step, since a value between two
        // indices would pick an unrelated cell; a curve given in the file is ignored here.
        if (channel == Data::kCell) {
            const auto cell = cellIndices.find(textAt(fields, 1));
            require(cell != cellIndices.end(), "a cell is unknown");
            return {frame, static_cast<float>(cell->second), Data::Curve::Step};
        }
        return {frame, numberAt(fields, 1),
                fields.size() > 2 ? named<Data::Curve>(kCurveNames, textAt(fields, 2)) : Data::Curve::Linear};
    }

    Data& data;
    std::filesystem::path folder;
    // Starts with an entry for no cell, so that a track can also switch a part to none.
    std::map<std::string, int> cellIndices{{"", Data::kNone}};
};

}  // namespace

DrawState AnimationData::Part::poseAt(float frame) const {
    const auto value = [&](Channel channel) { return valueAt(*this, channel, frame); };
    const auto level = [&](Channel channel) {
        // Clamped before scaling, so the result stays within 0 to 255; 0.5 becomes 128.
        return static_cast<int>(std::lround(std::clamp(value(channel), 0.0f, 1.0f) * 255));
    };
    return {Transform::compose({value(kX), value(kY)}, value(kRotation), {value(kScaleX), value(kScaleY)}),
            {level(kRed), level(kGreen), level(kBlue), level(kOpacity)}};
}

// The cast is exact, because cell keys hold whole indices and Step never blends them.
int AnimationData::Part::cellAt(float frame) const { return static_cast<int>(valueAt(*this, kCell, frame)); }

AnimationData* AnimationData::load(const std::string& fileName) {
    const JsonDocument document = json::parseFile(fileName);
    if (!document) return nullptr;
    auto* data = make<AnimationData>();
    // Only Damage is caught; any other exception passes on to the caller. A partly filled object
    // is never returned.
    try {
        Reader(*data, fileName).read(document.get());
        return data;
    } catch (const Damage& damage) {
        logging::unusable("animation data", fileName, std::string("is damaged: ") + damage.what());
        // A picture that it names is a file of its own, and reports itself.
        if (damage.what() != std::string_view(kNoImage)) files::reportDamaged(fileName);
        return nullptr;
    }
}

}  // namespace eng
