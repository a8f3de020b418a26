// Finding and reading talk files.

#include <algorithm>

#include "data/owned/QvOUser.h"
#include "data/store/QvDUser.h"
#include "engine/platform/Files.h"
#include "engine/ui/Font.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"

namespace {

using TL_Option = QvTalkLayer::TL_Option;
using TL_Char = QvTalkLayer::TL_Char;

constexpr char kTalkFolder[] = "091";
/// The group of a talk that fits any progress.
constexpr int kAnyGroup = 999;

/// What the page's texts ask of the glyph cache while it is shown.
double glyphPixelsOf(const QvTalkLayer::TL_Data& page) {
    // Adds up the name, the message and the branch labels at the layer's own font size constants,
    // so a changed size also changes which talks `setTalk` accepts.
    GlyphDemand glyphs;
    glyphs.add(page.text.name, QvTalkLayer::kNameSize, QvTalkLayer::kNameOutline);
    glyphs.add(page.text.message, QvTalkLayer::kMessageSize);
    for (const TL_Option& branch : page.branches) glyphs.add(branch.text, QvTalkLayer::kBranchSize);
    return glyphs.getPixels();
}

// One reader serves the options of a page, its branches and the options at the top of a talk; the
// order in the file is kept.
std::vector<TL_Option> readOptions(const Json* item, const char* key) {
    std::vector<TL_Option> options;
    for (const Json& entry : json::items(item, key)) options.push_back(TL_Option::create(&entry));
    return options;
}

TL_Char readPortrait(const Json* item) {
    // A bound far beyond the seven places, so that a tag can be formed from any position.
    constexpr int kFarthest = 1000;
    // A position of 5000 becomes 1000. The mode is cast unchecked, so a number without an
    // enumerator is kept as it is, and only a "d" of exactly 1 darkens the portrait.
    return {std::clamp(json::getInt(item, "p"), -kFarthest, kFarthest),
            static_cast<TL_Char::Mode>(json::getInt(item, "a")), json::getString(item, "i"),
            json::getInt(item, "d") == 1};
}

}  // namespace

TL_Option TL_Option::create(const Json* item) {
    return {static_cast<OptionType>(json::getInt(item, "t")), json::getInt(item, "k"), json::getInt(item, "v"),
            json::getString(item, "s")};
}

bool TL_Option::isExist(const std::vector<TL_Option>& options, OptionType type) {
    return std::ranges::find(options, type, &TL_Option::type) != options.end();
}

int TL_Option::getValue(const std::vector<TL_Option>& options, OptionType type) {
    // An option that is present with a value of 0 gives the same result as a missing one;
    // `isExist` tells them apart.
    const auto found = std::ranges::find(options, type, &TL_Option::type);
    return found == options.end() ? 0 : found->value;
}

QvTalkLayer::TL_Data QvTalkLayer::TL_Data::create(const Json* item) {
    TL_Data page;
    for (const Json& entry : json::items(item, "c")) page.portraits.push_back(readPortrait(&entry));
    const Json* text = json::member(item, "t");
    page.text = {json::getString(text, "n"), json::getString(text, "m")};
    // The file writes a line break as a backslash and an "n". It is turned into a real one here,
    // before the glyphs are measured, and only in the message.
    Qv::replace(page.text.message, "\\n", "\n");
    page.options = readOptions(item, "o");
    page.branches = readOptions(item, "b");
    return page;
}

QvTalkLayer::TL_Talk QvTalkLayer::TL_Talk::create(const Json* document) {
    TL_Talk talk;
    talk.x = json::getInt(document, "x");
    // The options at the top have only a type and a value.
    for (const TL_Option& option : readOptions(document, "o"))
        talk.options.push_back({option.type, 0, option.value, {}});
    for (const Json& page : json::items(document, "d")) talk.pages.push_back(TL_Data::create(&page));
    return talk;
}

std::string QvTalkLayer::getTalkFilePath(TalkLayerEvent event, int group, int quest, int a, int b) {
    // Event 3, group 999, quest 0, a 12 and b 4 give "qv_talk@039990000001200004", whose MD5 is
    // the file's name. A change to this format or its padding makes the existing files unfindable.
    const std::string name = Qv::format("qv_talk@%02d%03d%03d%05d%05d", event, group, quest, a, b);
    return Qv::format("%s/%s.qvt", kTalkFolder, Qv::MD5(name));
}

std::string QvTalkLayer::getExistTalkFilePath(TalkLayerEvent event, int a, int b) {
    const QvOUser* player = QvDUser::getData();
    // Without a player both numbers are 0, so the first three candidates are the same and only the
    // talk for any progress remains as an alternative.
    const int group = player ? player->group.get() : 0;
    const int quest = player ? player->latestQuestId.get() : 0;
    // The order decides, as the first file that exists wins. Group 2 and quest 15 try (2, 15), (0,
    // 15), (2, 0) and then (999, 0).
    const std::pair<int, int> candidates[] = {{group, quest}, {0, quest}, {group, 0}, {kAnyGroup, 0}};
    for (const auto& [candidateGroup, candidateQuest] : candidates) {
        std::string path = getTalkFilePath(event, candidateGroup, candidateQuest, a, b);
        if (files::exists(path)) return path;
    }
    return {};
}

bool QvTalkLayer::isExistTalkFile(TalkLayerEvent event, int a, int b) {
    // Looks only for the file and does not read it, so `setTalk` can still fail after a true
    // result.
    return !getExistTalkFilePath(event, a, b).empty();
}

bool QvTalkLayer::setTalk(TalkLayerEvent occasion, int a, int b) {
    // Everything is reset before the search, so each early return below leaves a talk without
    // pages and the event `None`, not remains of the previous talk.
    talk.clear();
    event = TalkLayerEvent::None;
    state = State::Typing;
    pageIndex = typedBytes = 0;
    message.clear();

    const std::string path = getExistTalkFilePath(occasion, a, b);
    if (path.empty()) return false;
    const JsonDocument document = Qv::parseScrambledJSON(files::readText(path), QvSettings::get().asset.talkKey);
    if (!document) {
        logging::unusable("talk", path, "is damaged");
        files::reportDamaged(path);
        return false;
    }
    // Read into a local first; the member stays empty until the page check has passed.
    TL_Talk read = TL_Talk::create(document.get());
    const int most = QvSettings::get().limits.talkGlyphPixels;
    // The limit holds for each page by itself, not for their sum. One page above it refuses the
    // whole talk, while a page exactly at the limit passes.
    if (std::ranges::any_of(read.pages, [most](const TL_Data& page) { return glyphPixelsOf(page) > most; })) {
        logging::unusable("talk", path, fmt::format("asks more than {} pixels of glyphs on a page", most));
        files::reportDamaged(path);
        return false;
    }
    talk = std::move(read);
    event = occasion;
    return true;
}

std::vector<std::string> QvTalkLayer::getFileList() {
    std::vector<std::string> sheets;
    // The numbers have a gap at 7. Loading and unloading both go through this list, so a sheet
    // added here is covered by both.
    for (const int number : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) {
        // The dot at the end stays, so that callers append just "plist" or "pvr.ccz", as in
        // "090/1.plist".
        sheets.push_back(Qv::format("%s/%d.", kPortraitFolder, number));
    }
    return sheets;
}

void QvTalkLayer::_loadFile() {
    for (const std::string& sheet : getFileList()) frames::addSheet(sheet + "plist");
}

void QvTalkLayer::unloadFile() {
    for (const std::string& sheet : getFileList()) {
        // Loading names only the plist, but unloading takes out the frames and the texture
        // separately.
        frames::removeSheet(sheet + "plist");
        textures::remove(sheet + "pvr.ccz");
    }
}
