/*
 * Loads textures by file name, caches them and puts off all work for the graphics driver until
 * bind. Until then pixels, patches and the filter choice wait in the texture, so loading and
 * editing call no driver function. With late decoding even the pixels are absent, and bind reads
 * the file again to get them. The cache holds a reference to each texture, and other owners can
 * keep one alive after it is dropped.
 */
#include "engine/gfx/Texture.h"

#include <GLES2/gl2.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/gfx/LateDecoding.h"
#include "engine/platform/Files.h"

namespace eng {
namespace {

// Read again in bind when decoding is late, so the key must still be in place at the first draw.
TextureKey packedKey{};
bool decodesLate = false;

std::optional<Image> decode(const std::string& name, std::string_view bytes) {
    if (!name.ends_with(".pvr.ccz")) return Image::decodePng(bytes);
    return decodesLate ? measurePacked(bytes) : Image::decodePacked(bytes, packedKey);
}

// Filtering between a pixel and its transparent neighbour gives no dark fringe once colours are premultiplied.
void premultiply(Image& image) {
    for (Color4& pixel : image.pixels) {
        // Opaque pixels would come out unchanged, so the multiplication is skipped.
        if (pixel.a != 255) pixel = pixel * Color4(pixel.a, pixel.a, pixel.a);
    }
}

}  // namespace

Texture::Texture(Image image) : size(image.width, image.height), unsent(std::move(image)) {}

Texture::~Texture() {
    // The name stays 0 until the first bind, so a texture that was not drawn calls no driver
    // function here either.
    if (name != 0) glDeleteTextures(1, &name);
}

void Texture::setNearestFilter(bool nearest) {
    // The flag is only ever raised here: changing the filter and back before a bind costs one
    // needless update but loses none.
    filterStale = filterStale || nearest != nearestFilter;
    nearestFilter = nearest;
}

// Patches wait in order, so where two overlap the later one wins.
void Texture::write(int x, int y, Image patch) { patches.push_back({x, y, std::move(patch)}); }

unsigned Texture::bind() {
    const bool isNew = name == 0;
    if (isNew) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (isNew) {
        // Moving the image out frees its pixels after the upload; the driver then has the only
        // copy.
        Image image = std::exchange(unsent, {});
        // A texture with a file name but no pixels was only measured at loading. If the file no
        // longer decodes, the image without pixels is kept and the texture has its size but
        // undefined contents.
        if (image.pixels.empty() && !fileName.empty()) {
            image = Image::decodePacked(files::readText(fileName), packedKey).value_or(image);
        }
        premultiply(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
        // OpenGL ES 2 needs clamping for textures whose sides are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Patches go after the first upload, because glTexSubImage2D needs storage that already
    // exists.
    for (Patch& patch : patches) {
        premultiply(patch.image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.width, patch.image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.image.pixels.data());
    }
    patches.clear();
    // Starts out true, so the first bind sets both filters. The driver's default minifying filter
    // expects mipmaps, which are not made here.
    if (std::exchange(filterStale, false)) {
        const GLint filter = nearestFilter ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return name;
}

namespace textures {
namespace {

std::unordered_map<std::string, RefPtr<Texture>>& cache() {
    static auto* instance = new std::unordered_map<std::string, RefPtr<Texture>>;
    return *instance;
}

}  // namespace

// An index outside 0 to 3 throws, as at() checks it.
void setKeyPart(int index, std::uint32_t part) { packedKey.at(index) = part; }

// Textures already loaded keep their pixels, and nothing here switches it back.
void decodeLate() { decodesLate = true; }

Texture* load(const std::string& spelling) {
    const std::string name = files::normalName(spelling);
    // Only successes are cached, so a file that failed is tried again at the next load.
    if (Texture* cached = find(name)) return cached;
    const std::optional<std::string> bytes = files::read(name);
    if (!bytes) {
        logging::unusable("texture", name);
        return nullptr;
    }
    std::optional<Image> image = decode(name, *bytes);
    if (!image) {
        logging::unusable("texture", name, "is damaged");
        files::reportDamaged(name);
        return nullptr;
    }
    Texture* texture = Texture::create(std::move(*image));
    // Besides naming the picture, this lets bind find the file again for late pixels.
    texture->fileName = name;
    return cache()[name] = texture;
}

// Follows the current mode: when decoding is late, a packed file passes on its header alone, just
// as in load.
bool decodes(const std::string& name, std::string_view bytes) { return decode(name, bytes).has_value(); }

std::optional<Size> measure(const std::string& name, std::string_view bytes) {
    const std::optional<Image> size = name.ends_with(".pvr.ccz") ? measurePacked(bytes) : measurePng(bytes);
    if (!size) return std::nullopt;
    return Size(static_cast<float>(size->width), static_cast<float>(size->height));
}

Texture* find(const std::string& name) {
    const auto entry = cache().find(files::normalName(name));
    return entry == cache().end() ? nullptr : entry->second.get();
}

// Sprites that hold the texture keep it, but the next load makes a second one from the file.
void remove(const std::string& name) { cache().erase(files::normalName(name)); }

void removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(cache(), [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void removeAll() { cache().clear(); }

}  // namespace textures
}  // namespace eng
