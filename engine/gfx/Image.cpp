#include "engine/gfx/Image.h"

#include <openssl/evp.h>
#include <png.h>
#include <zlib.h>

#include <memory>

#include "engine/gfx/LateDecoding.h"

namespace eng {
namespace {

constexpr std::string_view kPackedMagic = "QTEX";
constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kCounterOffset = 12;
constexpr std::size_t kHeaderSize = 28;

static_assert(sizeof(Color4) == 4, "pixels are handed to libraries as bytes");

bool isValidSize(std::uint32_t width, std::uint32_t height) {
    return width >= 1 && height >= 1 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

std::uint32_t readLittleEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<unsigned char>(bytes[offset + byte]);
    return value;
}

std::vector<unsigned char> decrypt(std::string_view file, const TextureKey& key) {
    std::array<unsigned char, 16> keyBytes{};
    for (std::size_t byte = 0; byte < keyBytes.size(); ++byte) {
        keyBytes[byte] = static_cast<unsigned char>(key[byte / 4] >> (24 - 8 * (byte % 4)));
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    std::vector<unsigned char> plain(file.size() - kHeaderSize);
    int length = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const bool decrypted =
        cipher &&
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, keyBytes.data(), bytes + kCounterOffset) &&
        EVP_DecryptUpdate(cipher.get(), plain.data(), &length, bytes + kHeaderSize, static_cast<int>(plain.size()));
    if (!decrypted) plain.clear();
    return plain;
}

}  // namespace

Image Image::filled(int width, int height, Color4 color) {
    return {width, height, std::vector<Color4>(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (!isValidSize(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = filled(static_cast<int>(png.width), static_cast<int>(png.height), {});
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::optional<Image> measurePacked(std::string_view bytes) {
    if (bytes.size() <= kHeaderSize || !bytes.starts_with(kPackedMagic)) return std::nullopt;
    const std::uint32_t width = readLittleEndian(bytes, kWidthOffset);
    const std::uint32_t height = readLittleEndian(bytes, kHeightOffset);
    if (!isValidSize(width, height)) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

std::optional<Image> Image::decodePacked(std::string_view bytes, const TextureKey& key) {
    const std::optional<Image> size = measurePacked(bytes);
    if (!size) return std::nullopt;

    const std::vector<unsigned char> compressed = decrypt(bytes, key);
    Image image = filled(size->width, size->height, {});
    const uLongf expected = image.pixels.size() * sizeof(Color4);
    uLongf length = expected;
    const int result =
        uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &length, compressed.data(), compressed.size());
    if (result != Z_OK || length != expected) return std::nullopt;
    return image;
}

std::string Image::encodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace eng
