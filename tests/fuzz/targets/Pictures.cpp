// The readers of what is drawn: textures, atlases, layouts and animation data.

#include <zlib.h>

#include <filesystem>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "frame/QvLayout.h"
#include "frame/QvSettings.h"
#include "frame/QvSprite.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"

namespace fuzz {
namespace {

// The input's first byte is taken modulo kTextureKinds, so a byte of 7 gives 7 % 3 = 1, a PNG
// whose checksums are left as they stand.
enum TextureKind { kPacked, kPng, kCheckedPng, kTextureKinds };
// The order must match the reader table in readAtlas, whose size is kAtlasKinds.
enum AtlasKind { kSheet, kAnimatedSprite, kBitmapFont, kAtlasKinds };

/// A character, whose sheet is small and whose animations are many.
constexpr char kFigure[] = "001/1";
constexpr char kFont[] = "fonts/001_sb.fnt";

/// Draws the stage with the node at its centre. False for null.
bool draw(Node* node) {
    if (!node) return false;
    // readAnimatedSprite has already put its sprite on the stage, so such a node is neither added
    // again nor moved to the centre.
    if (!node->getParent()) stage()->addChild(node)->placeCenter(0, 0);
    Director::getInstance()->draw();
    return true;
}

/// Gives each chunk the checksum of its bytes, so that a changed chunk is decoded and not merely refused.
std::string withChecksums(std::string png) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kField = 4;
    // After the signature, a PNG is a row of chunks: a 4-byte length, a 4-byte type, the data and
    // a 4-byte checksum. Even a chunk without data takes 12 bytes, so a shorter rest ends the
    // loop.
    for (std::size_t chunk = kSignature; chunk + 3 * kField <= png.size();) {
        auto* bytes = reinterpret_cast<Bytef*>(png.data() + chunk);
        std::size_t length = 0;
        // The highest byte comes first: 0, 0, 1, 2 gives 258.
        for (std::size_t at = 0; at < kField; ++at) length = length << 8 | bytes[at];
        // A changed length may point past the end. That chunk and what follows it then keep their
        // checksums, and nothing outside the string is touched.
        if (chunk + length + 3 * kField > png.size()) break;
        // The sum covers the type and the data but not the length field, hence the start 4 bytes
        // in and the 4 bytes added to the length.
        const uLong sum = crc32(0, bytes + kField, length + kField);
        for (std::size_t at = 0; at < kField; ++at) bytes[2 * kField + length + at] = sum >> (24 - 8 * at);
        chunk += length + 3 * kField;
    }
    return png;
}

bool readSheet(std::string_view text) {
    writeFile("input.plist", text);
    // The image is the same packed one for every input; what varies is the text of the sheet.
    writeFile("input.pvr.ccz", files::readText(std::string(kFigure) + ".pvr.ccz"));
    const bool added = frames::addSheet("input.plist");
    if (added) {
        // The text is parsed a second time to learn the frame names, so that a sprite can be asked
        // for by each of them.
        ValueMap sheet = files::parseValueMap(text);
        for (const auto& [name, rect] : sheet["frames"].asMap()) stage()->addChild(Sprite::createWithFrameName(name));
        Director::getInstance()->draw();
    }
    // This runs after a refusal too, because the next sheet is read under the same name.
    frames::removeSheet("input.plist");
    return added;
}

bool readAnimatedSprite(std::string_view text) {
    // The input hides the figure's packed description, so create(kFigure) reads these bytes.
    writeFile(std::string(kFigure) + ".qvs", text);
    QvSprite* sprite = QvSprite::create(kFigure);
    if (!sprite) return false;
    stage()->addChild(sprite);
    const JsonDocument description = json::parse(text);
    for (const Json& animation : json::items(description.get(), "frame")) {
        sprite->changeTexture(animation.name, sprite->getFrameCount(animation.name) - 1);
        // Each animation is started with two loops and then endlessly, with 10 steps after each
        // start, so a description with 6 animations costs 120 steps before the final picture.
        for (const int loops : {2, QvSprite::kEndless}) {
            sprite->runAction(act::delay(sprite->runAnimation(animation.name, loops)));
            runFrames(10);
        }
    }
    return draw(sprite);
}

bool readBitmapFont(std::string_view text) {
    // A font stays cached under its name for good.
    static int serial = 0;
    // A new number for each input, fonts/1.fnt, then fonts/2.fnt, keeps a later input from being
    // answered with an earlier font out of the cache.
    const std::string name = fmt::format("fonts/{}.fnt", ++serial);
    writeFile(name, text);
    Label* label = Label::createWithBitmapFont("0123456789 +-/%\n枚x", name);
    // The text holds a line break of its own; the width limit brings in wrapping as well.
    if (label) label->setMaxLineWidth(200);
    return draw(label);
}

// Supplies the nodes that a layout leaves to its screen; here they are empty.
struct LayoutScreen : QvLayout::Delegate {
    Node* createFreeNode(const QvLayout::Data&) override { return Node::create(); }
};

}  // namespace

Inputs textureSeeds() {
    constexpr std::size_t kLargest = 16 * 1024;
    Inputs seeds;
    for (const auto& [kind, ending] : {std::pair(kPacked, ".pvr.ccz"), {kPng, ".png"}, {kCheckedPng, ".png"}}) {
        for (const std::string& path : sampleFiles("server/resources", ending)) {
            // The size is checked after the sampling, so large files leave fewer seeds rather than
            // being replaced by smaller ones. A PNG that passes becomes two seeds, one for each
            // PNG kind.
            if (std::filesystem::file_size(path) <= kLargest) seeds.push_back(withKind(kind, files::readText(path)));
        }
    }
    return seeds;
}

// The cipher of a packed texture is a stream: a changed byte of the file is a changed byte of the compressed pixels.
bool readTexture(std::string_view input) {
    const std::size_t kind = takeKind(input, kTextureKinds);
    const std::string name = kind == kPacked ? "input.pvr.ccz" : "input.png";
    writeFile(name, kind == kCheckedPng ? withChecksums(std::string(input)) : input);
    const bool drawn = draw(Sprite::create(name));
    // Inputs share two file names, so a texture left in the cache could be drawn in place of the
    // next input.
    textures::remove(name);
    return drawn;
}

Inputs atlasSeeds() {
    Inputs seeds = {withKind(kSheet, files::readText(std::string(kFigure) + ".plist")),
                    withKind(kBitmapFont, files::readText(kFont))};
    for (const std::string& path : sampleFiles("server/resources/001", ".qvs")) {
        seeds.push_back(withKind(kAnimatedSprite, thinned(files::readText(path))));
    }
    constexpr std::size_t kManyFrames = 2000;
    std::string sheet = "<plist><dict><key>frames</key><dict>";
    // Frame 17 becomes the key 17 with the rectangle "1 0 1 1"; the remainder keeps the first
    // number between 0 and 15.
    for (std::size_t frame = 0; frame < kManyFrames; ++frame)
        sheet += fmt::format("<key>{}</key><string>{} 0 1 1</string>", frame, frame % 16);
    seeds.push_back(withKind(kSheet, sheet + "</dict></dict></plist>"));
    seeds.push_back(
        withKind(kAnimatedSprite, fmt::format(R"({{"default":"1.png","frame":{{"idle":{{"delay":0.01,"name":{}}}}}}})",
                                              repeated(R"("1.png")", kManyFrames))));
    return seeds;
}

bool readAtlas(std::string_view input) {
    // Indexed by AtlasKind. A kind added to the enum without a reader here would leave a null
    // pointer in the table.
    constexpr bool (*kReaders[kAtlasKinds])(std::string_view) = {readSheet, readAnimatedSprite, readBitmapFont};
    const std::size_t kind = takeKind(input, kAtlasKinds);
    return kReaders[kind](input);
}

// The first byte picks the screen's density.
Inputs layoutSeeds() {
    // The packed layouts do not use every kind of element.
    Inputs layouts = {fmt::format(R"({{"layout":[{{"id":1,"type":1,"name":"{0}.pvr.ccz","scale":2,"csW":9,"csH":9}},)"
                                  R"({{"id":2,"type":3,"name":"{0}","bY":1,"cR":9}},{{"id":3,"type":4,"group":1}},)"
                                  R"({{"id":4,"type":11,"text":"字a","size":20,"oSize":2,"aX":0,"csW":90,"csH":40}},)"
                                  R"({{"id":5,"type":12,"name":"{1}","text":"12","aX":1,"bY":0}}]}})",
                                  kFigure, kFont)};
    for (const std::string& path : sampleFiles("data", ".qvl")) {
        // A packed layout is base64 around XORed text. Both are undone here, so the seed is plain
        // JSON that can be thinned; readLayout puts them back.
        layouts.push_back(thinned(Qv::XOR(Qv::base64decode(files::readText(path)), QvSettings::get().asset.layoutKey)));
    }
    Inputs seeds;
    // The densities are dealt out in turn: with four of them, the fifth layout gets index 0 again.
    for (std::size_t at = 0; at < layouts.size(); ++at)
        seeds.push_back(withKind(at % std::size(kDensities), layouts[at]));
    return seeds;
}

bool readLayout(std::string_view input) {
    takeDensity(input);
    // The reverse of the decoding in layoutSeeds: XOR first, then base64. Changes to the input
    // thus land in the JSON itself and not in its wrapping.
    writeFile("input.qvl", Qv::base64encode(Qv::XOR(input, QvSettings::get().asset.layoutKey)));
    const RefPtr<QvLayout::Manager> manager = QvLayout::createManager("input.qvl");
    if (!manager) return false;
    LayoutScreen screen;
    manager->load();
    manager->build(stage()->addChild(Layer::create()), &screen);
    manager->updateWithGroup(1);
    manager->update();
    Director::getInstance()->draw();
    // The manager was given the address of the local screen, which is destroyed before the manager
    // because it is declared later. Clearing happens while both still exist.
    manager->clear();
    return true;
}

// Keeping the first objects leaves their positions unchanged. An even spread over 12 parts would
// keep 0, 2, 4 and so on, and a parent of 2 would then mean the former part 4.
Inputs animationSeeds() {
    Inputs seeds;
    for (const std::string& path : sampleFiles("server/resources", ".ssbp")) {
        // A part names its parent by position.
        seeds.push_back(thinned(files::readText(path), Keep::First));
    }
    constexpr std::size_t kManyParts = 100;
    constexpr std::size_t kManyKeys = 1000;
    std::string keys;
    // Gives "[0,0],[1,1]" and so on, the second number starting again at 0 after 49. With 100
    // parts the seed holds 100,000 such keys.
    for (std::size_t key = 0; key < kManyKeys; ++key) keys += fmt::format("{}[{},{}]", key ? "," : "", key, key % 50);
    seeds.push_back(fmt::format(
        R"({{"cells":{{"c":{{"image":"Png/ef_000.png","rect":[0,0,8,8],"pivot":[0,0]}}}},"animations":{{"a":{{"fps":60,"frames":{},)"
        R"("parts":{}}}}}}})",
        kManyKeys, repeated(fmt::format(R"({{"parent":-1,"keys":{{"cell":[[0,"c"]],"x":[{}]}}}})", keys), kManyParts)));
    return seeds;
}

bool readAnimation(std::string_view input) {
    constexpr int kMostFrames = 240;
    constexpr int kFramesPerPicture = 80;
    writeFile("008/input.ssbp", input);
    if (!animations::addData("008/input.ssbp")) return false;

    int playing = 0;
    const JsonDocument data = json::parse(input);
    for (const Json& clip : json::items(data.get(), "animations")) {
        AnimationPlayer* player = stage()->addChild(AnimationPlayer::create("input"));
        player->placeCenter(0, 0);
        player->onUserData = [](const std::string& text) { json::parse(text); };
        player->onPlayEnd = [&playing] { --playing; };
        // The count goes up before play is entered, so a clip that ends inside the call still
        // brings it back down correctly. While none has ended, the clips are passed 0, 1, 2 and so
        // on.
        player->play(clip.name, 2, playing++);
    }
    // Stops early once every clip has reported its end; clips that never do are cut off after 240
    // steps.
    for (int frame = 0; frame < kMostFrames && playing > 0; ++frame) {
        runFrames(1);
        // Draws at frames 10, 90 and 170, so at most three pictures are made for an input.
        if (frame % kFramesPerPicture == 10) Director::getInstance()->draw();
    }
    // The onPlayEnd callbacks refer to the local counter, so the players leave the stage before
    // this function returns.
    stage()->removeAllChildren();
    animations::removeData("input");
    return true;
}

}  // namespace fuzz
