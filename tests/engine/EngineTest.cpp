/*
 * Supplies what the engine tests share: readable printing of engine values, a four-colour picture,
 * the files made from it, and pixel counts. The picture goes through `packed` into a sheet file,
 * and the same call sets the engine's key, so the sheet can be loaded afterwards.
 */
#include "EngineTest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include "engine/platform/Files.h"

using namespace eng;

namespace eng {

// GoogleTest finds these printers by the namespace of the type, so they have to stay in `eng`.
void PrintTo(Color3 color, std::ostream* out) { *out << fmt::format("({}, {}, {})", color.r, color.g, color.b); }

void PrintTo(Vec2 point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }

void PrintTo(Size size, std::ostream* out) { *out << fmt::format("{} x {}", size.width, size.height); }

}  // namespace eng

Image EngineTest::quarters() {
    const Color4 colors[2][2] = {{kRed, kGreen}, {kBlue, {0, 0, 0, 0}}};
    Image image = Image::filled(20, 20, {});
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) image.at(x, y) = colors[y / 10][x / 10];
    }
    return image;
}

std::string EngineTest::packed(const Image& image) {
    const unsigned char key[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const unsigned char counter[16] = {42};
    // The engine takes the key as four words, highest byte first: part 1 is 0x04050607, bytes 4 to
    // 7 of `key`.
    for (int part = 0; part < 4; ++part) textures::setKeyPart(part, 0x00010203 + 0x04040404 * part);

    const uLong pixelBytes = image.pixels.size() * sizeof(Color4);
    uLongf length = compressBound(pixelBytes);
    std::vector<unsigned char> body(length);
    // `length` goes in as the room available and comes out as the size really used.
    compress(body.data(), &length, reinterpret_cast<const Bytef*>(image.pixels.data()), pixelBytes);
    int encrypted = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(cipher, EVP_aes_128_ctr(), nullptr, key, counter);
    // Counter mode yields as many bytes as it is given, so it can work in place and needs no final
    // padding step.
    EVP_EncryptUpdate(cipher, body.data(), &encrypted, body.data(), static_cast<int>(length));
    EVP_CIPHER_CTX_free(cipher);

    std::string file = "QTEX";
    for (const int side : {image.width, image.height}) {
        // Lowest byte first: a side of 20 is written as 20, 0, 0, 0.
        for (int byte = 0; byte < 4; ++byte) file += static_cast<char>(side >> (8 * byte));
    }
    return file.append(std::begin(counter), std::end(counter)).append(body.begin(), body.begin() + encrypted);
}

void EngineTest::writeSheet() const {
    writeFile("sheet.pvr.ccz", packed(quarters()));
    const ValueMap frames{{"red", "0 0 10 10"}, {"green", "10 0 10 10"}, {"blue", "0 10 10 10"}};
    files::writeValueMap(home + "sheet.plist", {{"frames", frames}});
}

ColorLayer* EngineTest::block(Color3 color, Rect area) {
    ColorLayer* layer = ColorLayer::create(color, area.size());
    layer->setPosition(area.origin());
    return layer;
}

int EngineTest::countPixels(Color3 color) {
    const Image image = Director::getInstance()->capture();
    // Color4 makes the colour opaque, and blended edge pixels do not match.
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), Color4(color)));
}

std::function<void()> EngineTest::note(const std::string& line) {
    return [this, line] { diary.push_back(line); };
}
