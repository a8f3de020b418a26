#pragma once

#include <string>

#include "engine/gfx/Texture.h"

namespace eng {

/// The picture of one character. Without a texture there is nothing to draw.
struct Glyph {
    RefPtr<Texture> texture;
    Rect source;  ///< In the texture.
    Vec2 offset;  ///< Of the picture's bottom left corner from the pen on the middle of the line, in pixels.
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
};

}  // namespace eng
