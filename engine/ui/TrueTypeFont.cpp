#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "engine/ui/Font.h"

namespace eng {
namespace {

constexpr float kLineSpacing = 1.1f;

/// The strokes of a pixel design fall between pixels at most sizes. Raising partial coverage gives those strokes the
/// weight of the ones that fall on a pixel.
int strengthen(int coverage) { return static_cast<int>(255 * (1 - std::pow(1 - coverage / 255.0f, 1.6f))); }

Image blankImage(int width, int height) { return Image::filled(width, height, {kWhite, 0}); }

/// White ink with a clear margin all round.
Image inkOf(const FT_Bitmap& bitmap, int margin) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Image ink = blankImage(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ink.at(x + margin, y + margin) = {kWhite, strengthen(bitmap.buffer[y * bitmap.pitch + x])};
        }
    }
    return ink;
}

/// Stamps a soft-edged disc on each inked pixel. The ink must keep `radius` away from the edges.
///
/// Towards a neighbour at least as dark, a disc stops at its centre's row or column: that neighbour is closer to every
/// pixel beyond, so its disc gives each of them at least as much, or the next neighbour's does. The outline is the
/// same, and only the ink's edges take a strip of a disc, and its corners a quarter.
Image widen(const Image& ink, int radius) {
    const int side = 2 * radius + 1;
    std::vector<int> distances;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) distances.push_back(static_cast<int>(255 * std::hypot(dx, dy)));
    }
    Image wide = blankImage(ink.width, ink.height);
    // Reaches so far to each side of (x, y).
    const auto stamp = [&](int x, int y, int reach, int left, int right, int up, int down) {
        for (int dy = -up; dy <= down; ++dy) {
            const int* distance = &distances[(radius + dy) * side + radius - left];
            Color4* pixel = &wide.at(x - left, y + dy);
            for (const Color4* end = pixel + left + right; pixel <= end; ++pixel, ++distance) {
                const int alpha = reach - *distance;
                if (alpha > pixel->a) pixel->a = static_cast<std::uint8_t>(alpha < 255 ? alpha : 255);
            }
        }
    };
    const auto isStamped = [&](int x, int y) {
        return x >= radius && x < ink.width - radius && y >= radius && y < ink.height - radius;
    };
    for (int y = radius; y < ink.height - radius; ++y) {
        for (int x = radius; x < ink.width - radius; ++x) {
            const int coverage = ink.at(x, y).a;
            if (coverage == 0) continue;
            const auto reach = [&](int dx, int dy) {
                return isStamped(x + dx, y + dy) && ink.at(x + dx, y + dy).a >= coverage ? 0 : radius;
            };
            stamp(x, y, 255 * radius + coverage, reach(-1, 0), reach(1, 0), reach(0, -1), reach(0, 1));
        }
    }
    return wide;
}

/// How much larger than its picture a glyph is drawn.
float scaleOf(float size, float density) { return std::max(size * density / Font::kLargestPixelSize, 1.0f); }

/// What a glyph's picture is drawn for: a character, at a size in pixels, with an outline's width or 0.
using GlyphKey = std::tuple<char32_t, int, int>;

/// The side of a page of the glyph cache, in pixels.
constexpr int kPageSide = 1024;

/// Packs pictures into textures, row by row. All sizes share it, so that neighbouring labels are one draw call.
///
/// It keeps a few pages: when it needs another, the page drawn from least recently goes, and with it the glyphs on it,
/// which are drawn again when they are asked for. Labels keep the pages that they still draw from.
class GlyphAtlas {
public:
    struct Placed {
        Glyph glyph;
        std::uint64_t page = kNoPage;
    };
    static constexpr std::uint64_t kNoPage = 0;

    /// The picture's outermost pixels must be clear. They only keep filtering from reading the rest of the page. The
    /// keys of the glyphs whose page goes to make room are added to `dropped`.
    Placed add(Image picture, const GlyphKey& key, std::vector<GlyphKey>& dropped) {
        if (picture.width > kSide || picture.height > kSide) return {};
        if (x + picture.width > kSide) startRow(y + rowHeight);
        if (pages.empty() || y + picture.height > kSide) startPage(dropped);
        Page& page = pages.back();
        const Rect source(x + 1, y + 1, picture.width - 2, picture.height - 2);
        rowHeight = std::max(rowHeight, picture.height);
        page.texture->write(std::exchange(x, x + picture.width), y, std::move(picture));
        page.keys.push_back(key);
        page.lastUse = ++uses;
        return {{page.texture, source, {}}, page.serial};
    }

    void markUsed(std::uint64_t serial) {
        const auto page = std::ranges::find(pages, serial, &Page::serial);
        if (page != pages.end()) page->lastUse = ++uses;
    }

private:
    static constexpr int kSide = kPageSide;
    /// 32 MiB of pictures, which hold the glyphs of a few thousand characters at the sizes that screens use.
    static constexpr std::size_t kMostPages = 8;

    struct Page {
        RefPtr<Texture> texture;
        std::uint64_t serial = kNoPage;
        std::uint64_t lastUse = 0;
        std::vector<GlyphKey> keys;
    };

    void startPage(std::vector<GlyphKey>& dropped) {
        if (pages.size() >= kMostPages) {
            const auto least = std::ranges::min_element(pages, {}, &Page::lastUse);
            dropped.insert(dropped.end(), least->keys.begin(), least->keys.end());
            pages.erase(least);
        }
        pages.push_back({Texture::create({kSide, kSide, {}}), ++serials, ++uses, {}});
        startRow(0);
    }

    void startRow(int top) {
        x = 0;
        y = top;
        rowHeight = 0;
    }

    /// The last is the one being filled.
    std::vector<Page> pages;
    std::uint64_t serials = kNoPage;
    std::uint64_t uses = 0;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

/// One font file, with what has been measured and drawn of it. Faces stay open to the end of the program.
class Typeface {
public:
    static Typeface* load(const std::string& name) {
        static auto& cache = *new std::map<std::string, Typeface>;
        if (const auto entry = cache.find(name); entry != cache.end()) return &entry->second;

        const std::string path = files::resolve(name);
        FT_Face face = path.empty() ? nullptr : open(path);
        if (!face) {
            logging::unusable("font", name, path.empty() ? "is missing" : "is damaged");
            return nullptr;
        }
        return &cache.try_emplace(name, face).first->second;
    }

    explicit Typeface(FT_Face face) : face(face) {}

    /// As a fraction of the font size.
    float getAdvance(char32_t character) {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            FT_Fixed units = 0;
            FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
            entry->second = static_cast<float>(units) / face->units_per_EM;
        }
        return entry->second;
    }

    Glyph getGlyph(char32_t character, int pixelSize, int outline) {
        const GlyphKey key{character, pixelSize, outline};
        if (const auto found = glyphs.find(key); found != glyphs.end()) {
            atlas.markUsed(found->second.page);
            return found->second.glyph;
        }
        std::vector<GlyphKey> dropped;
        const GlyphAtlas::Placed placed = rasterise(key, dropped);
        for (const GlyphKey& gone : dropped) glyphs.erase(gone);
        glyphs.emplace(key, placed);
        return placed.glyph;
    }

private:
    static FT_Face open(const std::string& path) {
        static FT_Library library = nullptr;
        if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
        if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) return face;
        FT_Done_Face(face);
        return nullptr;
    }

    GlyphAtlas::Placed rasterise(const GlyphKey& key, std::vector<GlyphKey>& dropped) {
        const auto [character, pixelSize, outline] = key;
        // Hinting would make the strokes of a pixel design uneven.
        constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
        if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 || FT_Load_Char(face, character, kFlags) != 0) return {};
        const FT_GlyphSlotRec& slot = *face->glyph;
        if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};

        const int margin = outline + 1;
        const Image ink = inkOf(slot.bitmap, margin + 1);
        GlyphAtlas::Placed placed = atlas.add(outline > 0 ? widen(ink, outline) : ink, key, dropped);
        const int middle = pixelSize * (face->ascender + face->descender) / (2 * face->units_per_EM);
        placed.glyph.offset = {slot.bitmap_left - margin,
                               slot.bitmap_top - static_cast<int>(slot.bitmap.rows) - margin - middle};
        return placed;
    }

    FT_Face face;
    std::unordered_map<char32_t, float> advances;
    std::map<GlyphKey, GlyphAtlas::Placed> glyphs;
    GlyphAtlas atlas;
};

class TrueTypeFont : public Font {
public:
    TrueTypeFont(Typeface& typeface, float size) : typeface(typeface), size(size) {}

    float getAdvance(char32_t character) const override { return typeface.getAdvance(character) * size; }
    float getLineHeight() const override { return std::round(size * kLineSpacing); }
    bool isScalable() const override { return true; }

    Glyph getGlyph(char32_t character, float density, int outline) const override {
        const auto [pixelSize, outlinePixels] = picturePixelsOf(size, outline, density);
        Glyph glyph = typeface.getGlyph(character, pixelSize, outlinePixels);
        glyph.scale = scaleOf(size, density);
        return glyph;
    }

private:
    Typeface& typeface;
    float size;
};

}  // namespace

std::pair<int, int> Font::picturePixelsOf(float size, int outline, float density) {
    const float scale = scaleOf(size, density);
    const auto toPixels = [&](float units, int most) {
        return std::clamp(static_cast<int>(std::lround(units * density / scale)), 1, most);
    };
    return {toPixels(size, kLargestPixelSize),
            outline > 0 ? toPixels(static_cast<float>(outline), kLargestOutlinePixels) : 0};
}

int Font::cacheSideOf(float size, int outline, float density) {
    // The picture has a clear margin of two pixels, beyond its outline, all round.
    constexpr int kMargins = 4;
    const auto [pixelSize, outlinePixels] = picturePixelsOf(size, outline, density);
    return pixelSize + 2 * outlinePixels + kMargins;
}

double Font::cachePixelsOf(float size, int outline, float density) {
    const double side = cacheSideOf(size, outline, density);
    return side * side;
}

float screenDensity() {
    const View* view = Director::getInstance()->getView();
    return view ? view->getDensity() : 1;
}

void GlyphDemand::add(std::string_view text, float size, int outline) {
    const auto [pixelSize, outlinePixels] = Font::picturePixelsOf(size, std::max(outline, 0), density);
    const int side = Font::cacheSideOf(size, outline, density);
    for (const char32_t character : utf8::decode(text)) {
        // A space has no picture.
        if (character > U' ' && seen.emplace(character, pixelSize, outlinePixels).second) place(side);
    }
}

// As the cache lays its pictures out: a row is as tall as its tallest picture, and a picture that does not fit below
// the last row takes a new page.
void GlyphDemand::place(int side) {
    if (x + side > kPageSide) {
        filled += static_cast<double>(kPageSide) * rowHeight;
        y += std::exchange(rowHeight, 0);
        x = 0;
    }
    if (y + side > kPageSide) {
        filled += static_cast<double>(kPageSide) * (kPageSide - y);
        x = y = rowHeight = 0;
    }
    x += side;
    rowHeight = std::max(rowHeight, side);
}

double GlyphDemand::getPixels() const { return filled + static_cast<double>(x) * rowHeight; }

Font* Font::loadTtf(const std::string& name, float size) {
    Typeface* typeface = Typeface::load(name);
    return typeface ? make<TrueTypeFont>(*typeface, std::max(size, 1.0f)) : nullptr;
}

}  // namespace eng
