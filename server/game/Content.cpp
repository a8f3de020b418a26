/*
 * Reads the manifest and the tables into memory once, and indexes resources, packages and pages as
 * maps from a request key to a path, whose files are read when asked for. Nothing changes after
 * construction, so references and pointers to rows hold as long as the object lives. Row lookups
 * scan a table from its start and take the first match. An unknown table throws, while a missing
 * row gives null, a refusal or 0, depending on the method.
 */
#include "server/game/Content.h"

#include "server/base/Crypto.h"
#include "server/game/Refusal.h"

namespace server {

namespace fs = std::filesystem;

Content::Content(fs::path contentFolder, const std::string& fileSalt)
    : folder(std::move(contentFolder)), manifestDocument(readJsonFile(folder / "manifest.json")) {
    // The keys alone name the files: an entry "mob" loads tables/mob.json.
    for (const auto& entry : member(manifestDocument, "tables").items()) {
        tables[entry.key()] = readJsonFile(folder / "tables" / (entry.key() + ".json"));
    }
    indexFiles(fileSalt);
}

void Content::indexFiles(const std::string& fileSalt) {
    for (const Json& listed : member(manifestDocument, "folders")) {
        for (const Json& file : member(listed, "files")) {
            const auto name = file.get<std::string>();
            resources[crypto::md5(fileSalt + name)] = folder / "resources" / name;
        }
    }
    for (const Json& file : member(member(manifestDocument, "packages"), "files")) {
        const auto name = file.get<std::string>();
        // The digest covers the name as listed, but the path drops its directories: "a/b.zip" is
        // read from packages/b.zip.
        packages[crypto::md5(fileSalt + name)] = folder / "packages" / fs::path(name).filename();
    }
    // With an error code passed, a missing folder gives an empty index instead of an exception.
    std::error_code noPages;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "pages", noPages)) {
        // The key is the file name without its extension, unsalted: 12.html is page "12".
        pages[entry.path().stem()] = entry.path();
    }
}

const std::vector<std::string>& Content::masterTables() {
    static const std::vector<std::string> kNames = {"map",      "param",  "option",    "mob",    "item",
                                                    "item_mix", "summon", "equip",     "helper", "helper_talk",
                                                    "quest",    "trade",  "trade_item"};
    return kNames;
}

// Both ends of a range belong to it: 199 is daily, but 200, param::kTutorialDraws, is kept.
bool Content::isDailyCounter(int key) {
    // Draws; missions and quests; shop articles and the advert. The screens word their limits by the same ranges.
    return (key >= 100 && key <= 199) || (key >= 300 && key <= 499) || (key >= 1100 && key <= 1199);
}

const Json& Content::table(const std::string& name) const {
    const auto found = tables.find(name);
    if (found == tables.end()) throw std::runtime_error("the content has no table " + name);
    return found->second;
}

const Json* Content::find(const std::string& name, int id, const char* key) const {
    for (const Json& candidate : table(name)) {
        if (number(candidate, key) == id) return &candidate;
    }
    return nullptr;
}

const Json& Content::row(const std::string& name, int id, const char* key) const {
    const Json* found = find(name, id, key);
    require(found != nullptr, status::kBadRequest);
    return *found;
}

// A missing row reads as 0, just like a stored 0. The Tariff overload ends here too: RepairFee
// with key 3 looks for g 21 and k 3.
int Content::value(Constant constant) const {
    for (const Json& candidate : table("param")) {
        if (number(candidate, "g") == constant.group && number(candidate, "k") == constant.key) {
            return number(candidate, "v");
        }
    }
    return 0;
}

std::optional<std::string> Content::resource(const std::string& digest) const { return read(resources, digest); }

std::optional<std::string> Content::package(const std::string& digest) const { return read(packages, digest); }

std::optional<std::string> Content::page(const std::string& id) const { return read(pages, id); }

std::optional<std::string> Content::read(const FileIndex& index, const std::string& key) {
    const auto found = index.find(key);
    if (found == index.end()) return std::nullopt;
    return readFile(found->second);
}

}  // namespace server
