/*
 * Loads tables of texts by name and looks up single texts by number. A lookup tries the cache
 * first and then the file. A table that fails to load is not cached, so the next lookup reads the
 * file again.
 */
#include "frame/WqText.h"

#include "engine/platform/Files.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"

namespace Wq {

const std::string& Text::getText(const std::string& table, int id) {
    static const std::string kNone;
    Table* texts = getCache(table);
    // An unknown id is added to the table as an empty text, so there is something to refer to.
    // Adding to a map does not move its other entries, so references given out earlier stay valid.
    return texts ? (*texts)[id] : kNone;
}

Text::Table* Text::getCache(const std::string& table) {
    const auto cached = tables.find(table);
    return cached != tables.end() ? &cached->second : addCache(table);
}

Text::Table* Text::addCache(const std::string& table) {
    const JsonDocument document = getFile(table);
    if (!document) return nullptr;
    Table texts;
    for (const Json& entry : document->children) {
        std::string& text = texts[QvInt::parse(entry.name)] = entry.stringValue;
        // The two characters backslash and n in a stored text become a real line break.
        Qv::replace(text, "\\n", "\n");
    }
    return &(tables[table] = std::move(texts));
}

JsonDocument Text::getFile(const std::string& table) {
    const std::string content = files::readText(_getFilePath(table));
    JsonDocument document = json::parse(Qv::AESdecrypt(content, table, true));
    // Content that does not parse after decryption is tried as it stands, so a plain JSON file
    // works too.
    if (!document) document = json::parse(content);
    // A document without entries counts as a failed load.
    return json::items(document.get()).empty() ? nullptr : std::move(document);
}

std::string Text::_getFilePath(const std::string& table) {
    return Qv::format("%s/%s.lt", "300",
                      Qv::MD5(table + "@" + "Wq_LOCALTEXT_" + QvSettings::get().asset.textTableSalt));
}

}  // namespace Wq
