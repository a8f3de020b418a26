/*
 * Turns PNG files and an encrypted, compressed pixel format into RGBA images, and images back into
 * PNG. The measuring functions read only the header and return an image that has a size but no
 * pixels. `decodePacked` starts from that measurement, decrypts what follows the header and
 * inflates it into a buffer of exactly the measured size. A failed decode gives an empty optional,
 * a failed encode an empty string.
 */
#include "engine/gfx/Image.h"

#include <openssl/evp.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <memory>

#include "engine/gfx/LateDecoding.h"

namespace eng {
namespace {

constexpr std::string_view kPackedMagic = "QTEX";
// The header is the four-byte magic, width and height of four bytes each, and the 16-byte initial
// counter: 28 bytes in all.
constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kCounterOffset = 12;
constexpr std::size_t kHeaderSize = 28;

static_assert(sizeof(Color4) == 4, "pixels are handed to libraries as bytes");

// The numbers come from the file, so they are checked before pixels are allocated for them.
bool isValidSize(std::uint32_t width, std::uint32_t height) {
    return width >= 1 && height >= 1 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// The caller makes sure that four bytes exist at the offset. The bytes 00 01 00 00 give 256.
std::uint32_t readLittleEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<unsigned char>(bytes[offset + byte]);
    return value;
}

std::vector<unsigned char> decrypt(std::string_view file, const TextureKey& key) {
    std::array<unsigned char, 16> keyBytes{};
    for (std::size_t byte = 0; byte < keyBytes.size(); ++byte) {
        // Each key word is laid out with its highest byte first: byte 5 is bits 16 to 23 of word
        // 1.
        keyBytes[byte] = static_cast<unsigned char>(key[byte / 4] >> (24 - 8 * (byte % 4)));
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // The file must be longer than the header or this subtraction wraps; `measurePacked` has
    // checked that.
    std::vector<unsigned char> plain(file.size() - kHeaderSize);
    int length = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const bool decrypted =
        cipher &&
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, keyBytes.data(), bytes + kCounterOffset) &&
        EVP_DecryptUpdate(cipher.get(), plain.data(), &length, bytes + kHeaderSize, static_cast<int>(plain.size()));
    // Counter mode has no padding and no check of its own, so a wrong key goes unnoticed until the
    // inflating. An empty result fails there too.
    if (!decrypted) plain.clear();
    return plain;
}

/// The library would allocate and clear what a chunk claims before it learns that the file is shorter. It reads only
/// the chunks that make the picture, which need less than this, and passes over the others unread.
constexpr png_alloc_size_t kLargestPngChunk = 64 * 1024;
constexpr png_uint_32 kMostPngChunksKept = 16;
constexpr int kRgba = 4;

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep into, std::size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // `at` never passes the size, so the subtraction cannot wrap.
    if (length > source->bytes.size() - source->at) png_error(png, "the file ends early");
    std::memcpy(into, source->bytes.data() + source->at, length);
    source->at += length;
}

// The library requires that its error handler does not return; this one lands at the `setjmp` in
// `readPng`.
[[noreturn]] void refusePng(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignorePngWarning(png_structp, png_const_charp) {}

/// Asks the library for 8-bit RGBA, whatever the file holds.
void askForRgba(png_structp png, png_infop info) {
    const int colours = png_get_color_type(png, info);
    const bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colours & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    // The expansion already makes alpha out of a transparency chunk, so opaque alpha is added only
    // when the file has neither.
    if ((colours & PNG_COLOR_MASK_ALPHA) == 0 && !transparent) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow the requests above, for the row size that `readPng` checks to include them.
    png_read_update_info(png, info);
}

/// The library reports a refusal by a jump back into this function, so nothing that needs destroying is made here: the
/// pixels and the rows that point into them are the caller's.
bool readPng(png_structp png, png_infop info, PngSource& source, Image& image, std::vector<png_bytep>& rows) {
    // Must precede the calls that can fail, as their errors come back to this point.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readPngBytes);
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_set_chunk_malloc_max(png, kLargestPngChunk);
    png_set_chunk_cache_max(png, kMostPngChunksKept);
    // All but the palette, the transparency and the pixels.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!isValidSize(width, height)) return false;
    askForRgba(png, info);
    // Rows are written straight into the image, so a longer row would run over its end.
    if (png_get_rowbytes(png, info) != width * kRgba) return false;

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 row = 0; row < height; ++row) {
        // These point into `pixels`, which must not be resized until the reading is done.
        rows[row] = reinterpret_cast<png_bytep>(&image.at(0, static_cast<int>(row)));
    }
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

Image Image::filled(int width, int height, Color4 color) {
    return {width, height, std::vector<Color4>(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::decodePng(std::string_view bytes) {
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, refusePng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Image image;
    std::vector<png_bytep> rows;
    const bool read = info && readPng(png, info, source, image, rows);
    // Runs after a failure too, and accepts the nulls left when creating a structure failed.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) return std::nullopt;
    return image;
}

std::optional<Image> measurePng(std::string_view bytes) {
    // The signature, then the header chunk: its length, its type, and the width and height first in it.
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the text begins with zero bytes. 0x0d is the header
    // chunk's data length, 13.
    constexpr std::string_view kHeaderChunk("\0\0\0\x0dIHDR", 8);
    constexpr std::size_t kSizeOffset = kSignature.size() + kHeaderChunk.size();
    // The size starts at 8 + 8 = 16, so at least 24 bytes are needed.
    if (bytes.size() < kSizeOffset + 8 || !bytes.starts_with(kSignature) ||
        bytes.substr(kSignature.size(), kHeaderChunk.size()) != kHeaderChunk) {
        return std::nullopt;
    }
    const auto readBigEndian = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            value = value << 8 | static_cast<unsigned char>(bytes[offset + byte]);
        return value;
    };
    const std::uint32_t width = readBigEndian(kSizeOffset);
    const std::uint32_t height = readBigEndian(kSizeOffset + 4);
    if (!isValidSize(width, height)) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

std::optional<Image> measurePacked(std::string_view bytes) {
    // Demands at least one byte after the header.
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
    // `length` goes in as the capacity and comes out as the bytes written. A 2 by 2 image needs
    // exactly 16: a longer stream gives an error, a shorter one a smaller length.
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
    // An upper bound for the file; the writer replaces it with the true size, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    // The stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace eng
