#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/gfx/Image.h"

namespace eng {

/// An image for drawing. It goes to the graphics driver when it is first drawn, so loading needs no surface.
class Texture : public Ref {
public:
    static Texture* create(Image image) { return make<Texture>(std::move(image)); }
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    Size getSize() const { return size; }
    /// Nearest-neighbour filtering, for pixel art, in place of linear filtering.
    void setNearestFilter(bool nearest = true);
    bool hasNearestFilter() const { return nearestFilter; }
    /// Replaces the pixels from (x, y), counted from the top left. The patch must fit.
    void write(int x, int y, Image patch);
    /// For the renderer: brings the driver's copy up to date, binds it and gives its name.
    unsigned bind();

    std::string fileName;  ///< Empty unless the texture was loaded from a file.

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    Size size;
    Image unsent;
    std::vector<Patch> patches;
    unsigned name = 0;
    bool nearestFilter = false;
    bool filterStale = true;
};

/// The texture cache, by the normal form of a file's name.
namespace textures {

/// One of the four parts, 0 to 3, of the key of packed textures.
void setKeyPart(int index, std::uint32_t part);
/// A ".pvr.ccz" or PNG file, from the cache when it is there. Null and a log line when it is missing or damaged.
Texture* load(const std::string& name);
/// Whether `load` would make a texture of these bytes, were they the file of that name.
bool decodes(const std::string& name, std::string_view bytes);
/// The size of the texture that `load` would make of these bytes, were they the file of that name, from their header
/// alone: nothing when it cannot be one. Whether the rest decodes is not known.
std::optional<Size> measure(const std::string& name, std::string_view bytes);
/// Null when the texture is not in the cache.
Texture* find(const std::string& name);
void remove(const std::string& name);
/// Drops the textures that only the cache holds.
void removeUnused();
void removeAll();

}  // namespace textures
}  // namespace eng
