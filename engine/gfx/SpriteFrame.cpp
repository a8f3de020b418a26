/*
 * Reads sheets of named rectangles and keeps their frames for lookup by name. addSheet builds a
 * whole sheet aside through readSheet and publishes it only when each entry is good, so a failed
 * read leaves the cache as it was. Frames are held twice, by their sheet and in one map shared by
 * all sheets, which lets removeSheet take back just what that sheet still owns.
 */
#include "engine/gfx/SpriteFrame.h"

#include <limits>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace eng::frames {
namespace {

using FrameMap = std::unordered_map<std::string, RefPtr<SpriteFrame>>;

struct Sheet {
    RefPtr<Texture> texture;
    FrameMap frames;
};

// When two sheets use one frame name, the shared map holds the frame of the sheet added last.
struct Cache {
    std::unordered_map<std::string, Sheet> sheets;
    FrameMap frames;
};

// Left allocated for the life of the program, so the cache lets go of no texture during static
// destruction.
Cache& cache() {
    static auto* instance = new Cache;
    return *instance;
}

// For example, "ui/menu.plist" gives "ui/menu.pvr.ccz".
std::string textureNameOf(const std::string& plistName) {
    return plistName.substr(0, plistName.rfind('.')) + ".pvr.ccz";
}

}  // namespace

std::optional<Rect> readFrame(const std::string& text, Size limit) {
    Rect rect;
    std::istringstream numbers(text);
    numbers >> rect.x >> rect.y >> rect.width >> rect.height;
    const bool fits = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.maxX() <= limit.width &&
                      rect.maxY() <= limit.height;
    // A missing or unreadable number fails the stream, so "1 2 3" gives nothing. Text after the
    // fourth number is ignored, and touching the limit still fits.
    return numbers && fits ? std::optional(rect) : std::nullopt;
}

namespace {

std::optional<Sheet> readSheet(const std::string& plistName) {
    if (!files::exists(plistName)) {
        logging::unusable("atlas", plistName);
        return std::nullopt;
    }
    const auto damaged = [&] {
        logging::unusable("atlas", plistName, "is damaged");
        files::reportDamaged(plistName);
        return std::nullopt;
    };
    // Either of the two may be the older copy.
    const auto mismatched = [&] {
        logging::unusable("atlas", plistName, "does not fit its texture");
        files::reportMismatch(plistName, textureNameOf(plistName));
        return std::nullopt;
    };
    ValueMap document = files::parseValueMap(files::readText(plistName));
    const Value& entries = document["frames"];
    if (entries.getType() != Value::Type::Map) return damaged();

    Sheet sheet{textures::load(textureNameOf(plistName)), {}};
    // The load has already logged the reason.
    if (!sheet.texture) return std::nullopt;
    for (const auto& [name, value] : entries.asMap()) {
        constexpr float kAnySize = std::numeric_limits<float>::infinity();
        // Reading first without a limit tells bad text from a bad fit: "0 0 300 40" reads well
        // but, on a texture 256 wide, is reported as a mismatch.
        if (!readFrame(value.asString(), Size(kAnySize, kAnySize))) return damaged();
        const std::optional<Rect> rect = readFrame(value.asString(), sheet.texture->getSize());
        if (!rect) return mismatched();
        sheet.frames[name] = make<SpriteFrame>(sheet.texture, *rect);
        sheet.frames[name]->name = name;
    }
    return sheet;
}

}  // namespace

bool addSheet(const std::string& spelling) {
    const std::string plistName = files::normalName(spelling);
    const auto loaded = cache().sheets.find(plistName);
    // A sheet counts as loaded only while its texture is the one in the texture cache. Once that
    // was removed or loaded anew, the sheet is read again.
    if (loaded != cache().sheets.end() && loaded->second.texture == textures::find(textureNameOf(plistName))) {
        return true;
    }
    std::optional<Sheet> sheet = readSheet(plistName);
    if (!sheet) return false;
    // Must come before the move below, which empties the sheet.
    for (const auto& [name, frame] : sheet->frames) cache().frames[name] = frame;
    cache().sheets[plistName] = std::move(*sheet);
    return true;
}

void removeSheet(const std::string& plistName) {
    const auto removed = cache().sheets.extract(files::normalName(plistName));
    if (!removed) return;
    for (const auto& [name, frame] : removed.mapped().frames) {
        // Another sheet may have taken the name since.
        const auto entry = cache().frames.find(name);
        // Comparing the frames themselves, not just the names, spares a frame that a later sheet
        // put under this name.
        if (entry != cache().frames.end() && entry->second == frame) cache().frames.erase(entry);
    }
}

// Frames that sprites still show live on through the sprites' own references.
void removeAll() { cache() = {}; }

SpriteFrame* get(const std::string& name) {
    const auto entry = cache().frames.find(name);
    if (entry != cache().frames.end()) return entry->second;
    logging::unusable("frame", name);
    return nullptr;
}

bool has(const std::string& name) { return cache().frames.contains(name); }

}  // namespace eng::frames
