/*
 * Reads a font whose glyphs are rectangles of one image, described in JSON, and shares it by
 * normalized file name. Loading parses the description, loads the image beside it and checks each
 * glyph against the image's size before the font enters the cache. After that, advances and
 * pictures are plain lookups by character.
 */
#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/ui/Font.h"

namespace eng {
namespace {

class BitmapFont : public Font {
public:
    /// False when the description is damaged.
    bool read(const Json* description, Texture* texture) {
        // Must be read before the glyphs, whose offsets are worked out from it.
        lineHeight = json::getFloat(description, "lineHeight");
        for (const Json& entry : json::items(description, "glyphs")) {
            if (!readCharacter(entry, texture)) return false;
        }
        return lineHeight > 0 && !characters.empty();
    }

    float getAdvance(char32_t character) const override { return find(character).advance; }
    float getLineHeight() const override { return lineHeight; }
    bool isScalable() const override { return false; }
    // Ignores the two unnamed arguments: the picture is the one from the image, whatever is asked
    // for.
    Glyph getGlyph(char32_t character, float, int) const override { return find(character).glyph; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    /// False for a glyph whose fields are not all numbers, or whose picture does not lie within the image.
    bool readCharacter(const Json& entry, Texture* texture) {
        // The order of the numbers in a glyph's entry. Its name must decode to exactly one
        // character.
        enum Field { kX, kY, kWidth, kHeight, kLeft, kTop, kAdvance, kFieldCount };
        const std::u32string name = utf8::decode(entry.name);
        if (name.size() != 1 || entry.children.size() != kFieldCount) return false;
        const auto isNumber = [](const Json& field) { return field.type == Json::Type::Number; };
        if (!std::ranges::all_of(entry.children, isNumber)) return false;
        const auto field = [&](Field index) { return static_cast<float>(entry.children[index].intValue); };
        const Rect source(field(kX), field(kY), field(kWidth), field(kHeight));
        const Size image = texture->getSize();
        const bool inside = source.x >= 0 && source.y >= 0 && source.width >= 0 && source.height >= 0 &&
                            source.maxX() <= image.width && source.maxY() <= image.height;
        if (!inside) return false;
        // Measures from the middle of the line to the glyph's lower edge. With a line height of
        // 32, a top of 4 and a height of 20 this is 16 - 4 - 20 = -8, so the upper edge is at 12,
        // 4 below the line's top at 16.
        const Vec2 offset(field(kLeft), lineHeight / 2 - field(kTop) - source.height);
        characters[name[0]] = {{texture, source, offset}, field(kAdvance)};
        return true;
    }

    // An unknown character gives a blank one with no advance, so it takes up no room.
    Character find(char32_t character) const {
        const auto entry = characters.find(character);
        return entry == characters.end() ? Character() : entry->second;
    }

    std::unordered_map<char32_t, Character> characters;
    float lineHeight = 0;
};

}  // namespace

Font* Font::loadBitmap(const std::string& spelling) {
    static auto& cache = *new std::unordered_map<std::string, RefPtr<Font>>;
    const std::string name = files::normalName(spelling);
    // Only fonts that loaded are in here. A failed one is parsed again at the next request.
    if (const auto entry = cache.find(name); entry != cache.end()) return entry->second;

    const JsonDocument description = json::parseFile(name);
    if (!description) return nullptr;
    const std::string image = json::getString(description.get(), "image");
    // The image name replaces the last part of the path: "fonts/a.json" with "a.png" gives
    // "fonts/a.png".
    Texture* texture = image.empty() ? nullptr : textures::load(std::filesystem::path(name).replace_filename(image));
    auto* font = make<BitmapFont>();
    if (!texture || !font->read(description.get(), texture)) {
        logging::unusable("font", name, "is damaged");
        return nullptr;
    }
    return cache[name] = font;
}

}  // namespace eng
