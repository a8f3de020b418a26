// The readers of the other downloaded files: packages, talks and room patterns.

#include <minizip/zip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>

#include "data/master/QvMMap.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Image.h"
#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvCodec.h"
#include "frame/QvMenuChild.h"
#include "frame/QvSettings.h"
#include "frame/WqText.h"
#include "fuzz/targets/Player.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "net/QvResouce.h"
#include "support/SampleRun.h"

namespace fuzz {
namespace {

using TalkEvent = QvTalkLayer::TalkLayerEvent;
using TalkOption = QvTalkLayer::TL_Option;

constexpr char kPackage[] = "tmp/input.zip";

std::string scrambled(std::string_view text, std::string_view key) { return Qv::base64encode(Qv::XOR(text, key)); }

/// As `scrambled`, written a piece at a time, so that a long input costs the target no more than the game spends on it.
void writeScrambled(const std::string& name, std::string_view text, std::string_view key) {
    // Each piece begins a group of Base64 and a round of the key.
    const std::size_t pieceBytes = 3 * std::max<std::size_t>(key.size(), 1) * 4096;
    const std::filesystem::path path = files::getWritablePath() + name;
    std::string piece;
    const files::Source pieces = [&]() -> std::optional<std::string_view> {
        piece = scrambled(text.substr(0, pieceBytes), key);
        text.remove_prefix(std::min(pieceBytes, text.size()));
        return piece;
    };
    require(files::createDirectory(path.parent_path()) && files::write(path, pieces), "an input cannot be written");
}

std::string unscrambledFile(const std::string& path, std::string_view key) {
    return Qv::XOR(Qv::base64decode(files::readText(path)), key);
}

/// The packer's own archives are too large to change with any effect.
std::string smallPackage(int method, const std::vector<std::string>& entryNames,
                         const std::string& content = files::readText("001/1.qvs")) {
    const std::string path = files::getWritablePath() + "seed.zip";
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const std::string& name : entryNames) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return files::readText(path);
}

/// Each file below the writable folder that lies in none of the resource folders, with when it was written.
std::map<std::string, std::filesystem::file_time_type> filesBesideResources() {
    const std::vector<std::string> folders = QvResouce::getResouceDirectory();
    std::map<std::string, std::filesystem::file_time_type> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::getWritablePath())) {
        const std::string name = entry.path().lexically_relative(files::getWritablePath()).begin()->string();
        if (!entry.is_directory() && !std::ranges::count(folders, name)) found[entry.path()] = entry.last_write_time();
    }
    return found;
}

bool leadsElsewhere(const QvTalkLayer::TL_Data& page) {
    return TalkOption::isExist(page.options, TalkOption::OptionType::Jump) ||
           TalkOption::isExist(page.branches, TalkOption::OptionType::Jump);
}

/// Hides the portrait sheets behind ones of a pixel a frame: decoding the real ones would take nearly all the time.
void shrinkPortraits() {
    static const std::string texture = files::readText("001/1.pvr.ccz");
    static std::map<std::string, std::string> atlases;
    for (const std::string& sheet : QvTalkLayer::getFileList()) {
        if (!atlases.contains(sheet)) {
            atlases[sheet] =
                std::regex_replace(files::readText(sheet + "plist"), std::regex(R"(>[\d ]+<)"), ">0 0 1 1<");
        }
        writeFile(sheet + "plist", atlases[sheet]);
        writeFile(sheet + "pvr.ccz", texture);
    }
}

/// Taps the last branch when there is a choice, and else the page.
void tapOn(Node* talk) {
    Vec2 point(20, 20);
    for (Node* child : talk->getChildren()) {
        if (dynamic_cast<QvMenuChild*>(child) && child->getPosition().y > 0) point = child->getPosition();
    }
    touches::begin(point);
    touches::end(point);
}

/// The texts of the labels below the node, in the order that they are drawn.
std::string textsBelow(const Node* node) {
    std::string texts;
    for (const Node* child : node->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) texts += label->getText() + '\0';
        texts += textsBelow(child);
    }
    return texts;
}

}  // namespace

Inputs packageSeeds() {
    constexpr std::size_t kManyValues = 200'000;
    constexpr std::size_t kManyFrames = 20'000;
    const std::string atlas = "<plist><dict><key>frames</key><dict>" +
                              repeated("<key>a</key><string>0 0 1 1</string>", kManyFrames, true) +
                              "</dict></dict></plist>";
    return {smallPackage(0, {"001:1.qvs", "002/1.qvs", "002:sub:1.qvs", "002:1.qvs"}),
            smallPackage(Z_DEFLATED, {"001:1.qvs"}, R"({"a":)" + repeated("0", kManyValues) + "}"),
            smallPackage(Z_DEFLATED, {"001:1.plist"}, atlas),
            // A picture that does not decode ends it.
            smallPackage(Z_DEFLATED, {"..:outside", "001/../../outside", "200/s001",
                                      "001:sub:", "__1:d0a21effdc76c1e57e456a262e5152cc", "stored-settings.plist",
                                      kPackage, "001:a.part", "001:a", "008:Png:a.png"}),
            // Pictures that decode to many times their bytes.
            smallPackage(Z_DEFLATED, {"008:Png:a.png", "008:Png:b.png", "008:Png:c.png", "008:Png:d.png"},
                         Image::filled(1024, 1024, kWhite).encodePng())};
}

bool readPackage(std::string_view input) {
    QvResouce::createDirectoryAll();
    writeFile(kPackage, input);
    int written = 0;
    QvResouce::getInstance()->packageList = {kPackage};
    const auto kept = filesBesideResources();
    QvResouce::getInstance()->openPackage(0, [&written](int, int count) { written = count; });
    while (worker::isBusy()) {
        worker::waitUntilIdle();
        mainloop::runPosted();
    }
    const std::filesystem::directory_iterator besideHome(files::getWritablePath() + "..");
    require(std::distance(begin(besideHome), end(besideHome)) == 1, "a package wrote outside the writable folder");
    require(filesBesideResources() == kept, "a package wrote outside the resource folders");
    return written > 0;
}

// The first byte picks the screen's density.
Inputs talkSeeds() {
    Inputs seeds;
    for (const char* folder : {"data", "server/resources"}) {
        for (const std::string& path : sampleFiles(folder, ".qvt")) {
            seeds.push_back(thinned(unscrambledFile(path, QvSettings::get().asset.talkKey)));
        }
    }
    // Places whose tags are those of the background, the pictures and the buttons, and portraits that come and go.
    seeds.emplace_back(R"({"d":[{"c":[{"p":-19,"i":"101"},{"p":35,"a":2,"i":"101"},{"p":40,"i":"101"},{"p":-20,"a":1},
        {"p":1,"i":"101"},{"p":1,"a":1},{"p":1,"a":3,"i":"102","d":1}],"t":{"n":"狐","m":"來"},"o":[{"t":6,"v":1}]},
        {"c":[{"p":-19,"a":4},{"p":35,"a":5},{"p":-1,"i":"101"}],"t":{"m":"去"},"o":[{"t":5,"k":2}]}]})");
    constexpr std::size_t kManyPages = 300;
    seeds.push_back(
        fmt::format(R"({{"d":{}}})", repeated(R"({"c":[{"p":1,"i":"101"}],"t":{"n":"狐","m":"來了"}})", kManyPages)));
    // A page of many characters and line breaks, and one whose texts ask about as much of the glyph cache as a page
    // may at the densest screen.
    std::string characters;
    for (char32_t character = U'一'; character < U'一' + 500; ++character) {
        characters += utf8::encode(std::u32string(1, character)) + (character % 40 == 0 ? R"(\\n)" : "");
    }
    seeds.push_back(fmt::format(R"({{"d":[{{"t":{{"n":"狐","m":"{}"}}}}]}})", repeated(R"(來\\n)", 5000, true)));
    seeds.push_back(fmt::format(R"({{"d":[{{"t":{{"n":"{0}","m":"{0}"}},"b":[{{"t":9,"s":"{0}"}}]}}]}})", characters));
    seeds.push_back(fmt::format(R"({{"1":"{}","2":"{}"}})", repeated(R"(字\\n)", 5000, true), characters));
    Inputs withDensities;
    for (std::size_t at = 0; at < seeds.size(); ++at)
        withDensities.push_back(withKind(at % std::size(kDensities), seeds[at]));
    return withDensities;
}

bool readTalk(std::string_view input) {
    constexpr std::size_t kFramesAround = 90;
    constexpr std::size_t kFramesPerPage = 30;
    takeDensity(input);
    // A text table's texts are unescaped as a talk's are.
    constexpr char kTable[] = "talks";
    writeFile(Wq::Text::_getFilePath(kTable), input);
    Wq::Text::getInstance()->getCache(kTable);
    Wq::Text::getInstance()->clearCache(kTable);
    writeFile(QvTalkLayer::getTalkFilePath(TalkEvent::Hub, 0, 0, 1, 0),
              scrambled(input, QvSettings::get().asset.talkKey));
    const RefPtr<QvTalkLayer> layer = QvTalkLayer::create(TalkEvent::Hub, 1, 0);
    if (!layer) return false;
    shrinkPortraits();
    stage()->addChild(layer.get());

    const auto pages = QvTalkLayer::TL_Talk::create(json::parse(input).get()).pages;
    // What a page's words cost is seen once they are drawn: each text that the first pages show is drawn once. Every
    // page is held to the same bound, and drawing them all would only take time.
    constexpr int kMostDraws = 16;
    std::string drawn;
    int draws = 0;
    for (std::size_t frame = 0; frame < kFramesAround + kFramesPerPage * pages.size() && layer->getParent(); ++frame) {
        if (std::string shown = textsBelow(layer); draws < kMostDraws && shown != drawn) {
            Director::getInstance()->draw();
            drawn = std::move(shown);
            ++draws;
        }
        tapOn(layer);
        runFrames(1);
    }
    // A talk may jump back to its own start.
    require(!layer->getParent() || std::ranges::any_of(pages, leadsElsewhere), "a talk does not end");
    return true;
}

Inputs roomSeeds() {
    Inputs seeds;
    for (const std::string& path : sampleFiles("server/resources/011", "")) {
        const std::string patterns = unscrambledFile(path, QvSettings::get().asset.roomKey);
        seeds.push_back(withKind(1, thinned(patterns, Keep::First)));
        // Joining rooms takes a pattern for every set of gates.
        if (path.ends_with(QvMMap::getPatternFileName("1"))) seeds.push_back(withKind(3, patterns));
    }
    const auto& limits = QvSettings::get().limits;
    const int side = static_cast<int>(std::sqrt(limits.roomChips));
    std::string chips;
    for (int chip = 0; chip < limits.roomChips; ++chip) {
        chips += fmt::format("{}[{},{},{}]", chip ? "," : "", chip % side, chip / side, chip % 7 == 0 ? 2 : 1);
    }
    const std::string largeRoom = fmt::format(R"({{"x":1,"t":0,"d":[{}]}})", chips);
    seeds.push_back(withKind(1, "[" + largeRoom + "]"));
    seeds.push_back(withKind(2, repeated(largeRoom, limits.patternChips / limits.roomChips)));
    return seeds;
}

// The first byte is the floor's number of rooms.
bool readRooms(std::string_view input) {
    constexpr std::size_t kRoomLimits = 5;
    const std::size_t roomLimit = takeKind(input, kRoomLimits);
    writeScrambled("011/" + QvMMap::getPatternFileName("1"), input, QvSettings::get().asset.roomKey);
    logIn();
    startRun();
    return playFloor(sample::floorRecord(fmt::format(R"("fs": {}, "ec": [2, 2], "tc": [1, 1])", roomLimit),
                                         R"([{"n": 1, "m": 1, "i": 1, "p": 1}])"));
}

}  // namespace fuzz
