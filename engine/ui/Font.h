#pragma once

#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/gfx/Texture.h"

namespace eng {

/// The picture of one character. Without a texture there is nothing to draw.
struct Glyph {
    RefPtr<Texture> texture;
    Rect source;  ///< In the texture.
    Vec2 offset;  ///< Of the picture's bottom left corner from the pen on the middle of the line, in pixels.
    /// Pixels drawn for each pixel of the picture: a glyph larger than the cache keeps is drawn from a smaller one.
    float scale = 1;
};

/// A typeface at one size.
class Font : public Ref {
public:
    /// Null and a log line when a file is missing or damaged. Each file is read once.
    static Font* loadTtf(const std::string& name, float size);
    static Font* loadBitmap(const std::string& name);

    /// Measuring makes no pictures.
    virtual float getAdvance(char32_t character) const = 0;
    virtual float getLineHeight() const = 0;

    /// Whether the font has outlines, and pictures for any density. If not, its density is 1.
    virtual bool isScalable() const = 0;
    /// `density` is pixels for each unit of the scene. With an `outline` width it is the silhouette, that much wider.
    virtual Glyph getGlyph(char32_t character, float density, int outline) const = 0;

    /// The largest picture of a glyph that the cache keeps, in pixels high.
    static constexpr int kLargestPixelSize = 256;
    /// The widest outline that a picture has, in pixels.
    static constexpr int kLargestOutlinePixels = 32;
    /// The size and outline in pixels of the picture that the cache keeps for a glyph of this size and outline drawn at
    /// this density: a larger one is drawn from that picture, scaled up.
    static std::pair<int, int> picturePixelsOf(float size, int outline, float density);
    /// What the picture of one character at this size and outline takes of the cache, in pixels, drawn at the density.
    /// What a page or a layout may ask of the cache is counted so, once for each character and size.
    static double cachePixelsOf(float size, int outline, float density = 1);
    /// The side of that picture, which is square at most.
    static int cacheSideOf(float size, int outline, float density = 1);
};

/// Pixels for each unit of the screen that labels are drawn on; 1 without one.
float screenDensity();

/// Adds up what texts ask of the glyph cache, each character at each size and outline once, in the pixels of the
/// screen's density: a phone's pictures of the same text are several times larger than a desktop's. The pictures,
/// each a square of `Font::cacheSideOf`, are laid out in the order given as the cache lays them out, so
/// that what a row or a page leaves empty counts too.
class GlyphDemand {
public:
    explicit GlyphDemand(float density = screenDensity()) : density(density) {}
    void add(std::string_view text, float size, int outline = 0);
    /// Of the pages up to the end of the last picture.
    double getPixels() const;

private:
    void place(int side);

    float density;
    std::set<std::tuple<char32_t, int, int>> seen;
    /// What the rows and pages before the last row hold, and where the next picture would go.
    double filled = 0;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

}  // namespace eng
