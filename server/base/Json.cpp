/*
 * Reads JSON leniently for lookups and strictly for files. A lookup gives null, 0 or empty text
 * for a value that is absent or of another type, so callers need no checks of their own. Text from
 * outside comes back as null when unusable, while a file that cannot be opened or parsed throws.
 */
#include "server/base/Json.h"

#include <fstream>
#include <sstream>

namespace server {

const Json& member(const Json& row, const char* key) {
    // The result is a reference, so what is absent needs a null that outlives the call.
    static const Json kAbsent;
    const auto found = row.find(key);
    return found == row.end() ? kAbsent : *found;
}

int number(const Json& row, const char* key) {
    const Json& value = member(row, key);
    return value.is_number_integer() ? value.get<int>() : 0;
}

std::string text(const Json& row, const char* key) {
    const Json& value = member(row, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

Json parseObject(const std::string& source) {
    // Copying and writing a document recurse, so a deep one could overflow the stack.
    constexpr int kMaxDepth = 16;
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    Json document = Json::parse(source, watchDepth, false);
    // A failed parse gives a discarded value, which is no object and so ends as null too.
    return !tooDeep && document.is_object() ? document : Json();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json readJsonFile(const std::filesystem::path& path) {
    Json document = Json::parse(readFile(path), nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(path.string() + " is not JSON");
    return document;
}

}  // namespace server
