#pragma once

#include <map>
#include <string>

#include "engine/core/Json.h"
#include "frame/QvFormat.h"
#include "frame/TSingleton.h"

namespace Wq {

/// Tables of localised texts, read from encrypted files on first use. What cannot be found is an empty text.
class Text : public TSingleton<Text> {
public:
    using Table = std::map<int, std::string>;

    static std::string get(const std::string& table, int id) { return getInstance()->getText(table, id); }
    /// Valid until the table's cache is cleared.
    static const char* get_c(const std::string& table, int id) { return getInstance()->getText(table, id).c_str(); }
    template <class... Args>
    static std::string format(const std::string& table, int id, const Args&... arguments) {
        return Qv::format(get(table, id), arguments...);
    }

    const std::string& getText(const std::string& table, int id);
    /// Null when the table cannot be loaded.
    Table* getCache(const std::string& table);
    Table* addCache(const std::string& table);
    void clearCache(const std::string& table) { tables.erase(table); }
    void clearCachesAll() { tables.clear(); }

    static eng::JsonDocument getFile(const std::string& table);
    static std::string _getFilePath(const std::string& table);

private:
    std::map<std::string, Table> tables;
};

}  // namespace Wq
