/*
 * Feeds PNG files to Image::decodePng and compares the pixels, then watches how much memory
 * damaged or bulky chunks make it ask for. The helpers turn one small picture into files of
 * different colour formats through libpng, or splice a hand-made chunk in behind the header. The
 * decoder must give RGBA for each format, refuse a chunk that claims more than the file holds, and
 * skip a large valid one cheaply.
 */
#include <png.h>
#include <zlib.h>

#include <map>

#include "EngineTest.h"
#include "support/Allocations.h"

using namespace eng;

namespace {

using ImageTest = EngineTest;

constexpr std::size_t kSignature = 8;
// Four bytes of length, four of type, 13 of data and four of checksum.
constexpr std::size_t kHeaderChunk = 25;

/// One chunk, with its checksum.
std::string chunk(std::string_view type, std::string_view data) {
    std::string bytes;
    // PNG numbers have their highest byte first: a size of 4,194,312, or 0x400008, becomes 00 40
    // 00 08.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(data.size() >> shift);
    bytes += std::string(type) + std::string(data);
    // The checksum covers type and data but not the length, so the first four bytes are skipped.
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 4), bytes.size() - 4);
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(sum >> shift);
    return bytes;
}

std::string withChunkAfterHeader(std::string png, const std::string& added) {
    // Lands at byte 33, between the header chunk, which has to be first, and whatever followed it.
    return png.insert(kSignature + kHeaderChunk, added);
}

/// Written by the library's simple writer, from the pixels in the header's format.
std::string written(const png_image& header, const void* pixels, const void* colourMap = nullptr) {
    // The header may be a struct that a reader has used, so just the description is copied and not
    // libpng's internal state.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = header.width;
    png.height = header.height;
    png.format = header.format;
    png.colormap_entries = header.colormap_entries;
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size; the second one writes and sets the size
    // to what it really used.
    png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, colourMap);
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, colourMap));
    bytes.resize(size);
    return bytes;
}

/// The picture in one of the simple formats, as the simple reader converts it.
std::string pngIn(const Image& image, png_uint_32 format) {
    const std::string rgba = image.encodePng();
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&reader, rgba.data(), rgba.size());
    reader.format = format;
    // The size depends on the format, so that has to be set first: 20 by 20 pixels take 1,200
    // bytes as RGB and 3,200 as linear RGBA, which has 16 bits a channel.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(reader));
    png_image_finish_read(&reader, nullptr, pixels.data(), 0, nullptr);
    return written(reader, pixels.data());
}

/// With a palette that holds transparency.
std::string colourMappedPng(const Image& image) {
    std::map<std::uint32_t, std::uint8_t> palette;
    std::vector<std::uint8_t> colourMap;
    std::vector<std::uint8_t> indices;
    for (const Color4 pixel : image.pixels) {
        const std::uint32_t key = pixel.r << 24 | pixel.g << 16 | pixel.b << 8 | pixel.a;
        // A new colour gets the number of colours before it as its index, and its four bytes go to
        // the end of the colour map, so both stay in step. An index is one byte, so the picture
        // may have at most 256 colours.
        const auto [entry, added] = palette.try_emplace(key, palette.size());
        if (added) colourMap.insert(colourMap.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        indices.push_back(entry->second);
    }
    png_image header{};
    header.width = image.width;
    header.height = image.height;
    header.format = PNG_FORMAT_RGBA_COLORMAP;
    header.colormap_entries = palette.size();
    return written(header, indices.data(), colourMap.data());
}

/// Interlaced, which the simple writer cannot do.
std::string interlacedPng(const Image& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng wants row pointers that are not const. They point into this copy, which therefore has
    // to live until the picture is written.
    Image copy = image;
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.height; ++y) rows.push_back(reinterpret_cast<png_bytep>(&copy.at(0, y)));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// What is transparent may have any colour.
bool looksSame(Color4 one, Color4 other) { return one.a == other.a && (one.a == 0 || one.rgb() == other.rgb()); }

Image opaque(Image image) {
    for (Color4& pixel : image.pixels) pixel = {pixel.r, pixel.g, pixel.b, 255};
    return image;
}

TEST_F(ImageTest, EveryKindOfPngGivesRgbaPixels) {
    const Image picture = quarters();
    const std::pair<std::string, Image> cases[] = {
        {picture.encodePng(), picture},
        {colourMappedPng(picture), picture},
        {pngIn(picture, PNG_FORMAT_LINEAR_RGB_ALPHA), picture},
        {pngIn(picture, PNG_FORMAT_RGB), opaque(picture)},
        {interlacedPng(picture), picture},
    };
    for (int index = 0; const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(index++);
        const std::optional<Image> decoded = Image::decodePng(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 20);
        EXPECT_EQ(decoded->height, 20);
        // The linear format multiplies colour by alpha, so a clear pixel loses its colour on the
        // way; looksSame() lets that pass.
        EXPECT_TRUE(std::ranges::equal(decoded->pixels, expected.pixels, looksSame));
    }

    const std::optional<Image> grey = Image::decodePng(pngIn(picture, PNG_FORMAT_GA));
    ASSERT_TRUE(grey);
    // How the channels are weighed into grey is left open; that they are equal and that alpha
    // survives is not.
    for (std::size_t at = 0; at < grey->pixels.size(); ++at) {
        const Color4 pixel = grey->pixels[at];
        EXPECT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b && pixel.a == picture.pixels[at].a) << at;
    }
}

TEST_F(ImageTest, AChunkCostsNoMoreThanThePictureNeedsWhateverItClaims) {
    constexpr std::size_t kLittle = 64 * 1024;
    const std::string png = quarters().encodePng();
    for (const char* type :
         {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "pCAL", "sCAL", "eXIf", "juNK", "tRNS", "PLTE", "IDAT"}) {
        SCOPED_TRACE(type);
        // Claims 2,147,483,632 bytes, just under the most that PNG allows, though merely the rest
        // of this small file follows. A decoder that reserved what is claimed would break the
        // limit of 64 KiB.
        const std::string file = withChunkAfterHeader(png, std::string("\x7f\xff\xff\xf0", 4) + type + "\0\0\0");
        std::optional<Image> decoded;
        EXPECT_LT(largestAllocation([&] { decoded = Image::decodePng(file); }), kLittle);
        EXPECT_FALSE(decoded);
    }

    // A real one, as large as any, is passed over.
    const std::string file =
        withChunkAfterHeader(png, chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(4 * 1024 * 1024, 'c')));
    std::optional<Image> decoded;
    // The text alone is 64 times the limit, so it cannot be read into one buffer. The file itself
    // was built before the measuring starts.
    EXPECT_LT(largestAllocation([&] { decoded = Image::decodePng(file); }), kLittle);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->pixels == quarters().pixels);
}

}  // namespace
