#include "engine/core/Json.h"

// RapidJSON's stack adds to a null pointer to learn that it has no room yet.
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#pragma clang attribute pop

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"

namespace eng::json {

namespace {

constexpr std::size_t kMaxDepth = 256;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t& mostValues() {
    static std::size_t count = kDefaultMostValues;
    return count;
}

/// Builds the tree from RapidJSON's events, or, for a check, only follows them: both refuse the same texts. Returning
/// false ends the parse.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    explicit TreeBuilder(bool building) : building(building) {}

    JsonDocument takeDocument() { return std::move(root); }
    Shape getShape() const { return shape; }

    bool Null() { return add(Json::Type::Null); }
    bool Bool(bool value) {
        Json* item = add(value ? Json::Type::True : Json::Type::False);
        if (item) item->intValue = value;
        return item;
    }
    bool RawNumber(const char* text, rapidjson::SizeType size, bool) {
        double value = 0;
        if (std::from_chars(text, text + size, value).ec != std::errc()) return false;
        Json* item = add(Json::Type::Number);
        if (!item) return false;
        item->intValue = static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
        item->floatValue = static_cast<float>(value);
        return true;
    }
    // The reader passes on the bytes of a text unchecked, and makes a lone low surrogate of "\udc00"; both are refused
    // here, so that every text of a document is UTF-8.
    bool String(const char* text, rapidjson::SizeType size, bool) {
        if (!utf8::isValid({text, size})) return false;
        Json* item = add(Json::Type::String);
        if (item && building) item->stringValue.assign(text, size);
        return item;
    }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        if (!utf8::isValid({text, size})) return false;
        if (building) nextName.assign(text, size);
        return true;
    }
    bool StartObject() { return open(Json::Type::Object); }
    bool StartArray() { return open(Json::Type::Array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    /// Null once the document holds more values than it may: what a tree costs is in proportion to their number.
    Json* add(Json::Type type) {
        if (++values > mostValues()) return nullptr;
        if (depth == 0) shape.type = type;
        if (depth == 1) ++shape.items;
        if (!building) return &unbuilt;
        if (parents.empty()) root = std::make_unique<Json>();
        Json* item = parents.empty() ? root.get() : &parents.back()->children.emplace_back();
        item->type = type;
        item->name = std::exchange(nextName, {});
        return item;
    }
    bool open(Json::Type type) {
        Json* item = add(type);
        if (!item) return false;
        if (building) parents.push_back(item);
        return ++depth <= kMaxDepth;
    }
    bool close() {
        if (building) parents.pop_back();
        --depth;
        return true;
    }

    bool building;
    std::size_t values = 0;
    std::size_t depth = 0;
    Shape shape;
    /// What a check fills in and forgets.
    Json unbuilt;
    JsonDocument root;
    std::vector<Json*> parents;
    std::string nextName;
};

/// Runs the reader over the text; false when it is not JSON that the game takes.
bool read(std::string_view text, TreeBuilder& builder) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) return false;
    rapidjson::MemoryStream stream(text.data(), text.size());
    if (!rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder)) return false;
    // The reader takes a NUL byte for the end of the text, so it would pass over whatever follows one.
    return stream.Tell() == text.size();
}

char lowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace

JsonDocument parse(std::string_view text) {
    TreeBuilder builder(true);
    return read(text, builder) ? builder.takeDocument() : nullptr;
}

std::optional<Shape> shapeOf(std::string_view text) {
    TreeBuilder checker(false);
    if (!read(text, checker)) return std::nullopt;
    return checker.getShape();
}

void setMostValues(std::size_t count) { mostValues() = count; }

JsonDocument parseFile(const std::string& name) {
    const std::optional<std::string> text = files::read(name);
    JsonDocument document = text ? parse(*text) : nullptr;
    if (!document) logging::unusable("JSON file", name, text ? "is damaged" : "is missing");
    if (!document && text) files::reportDamaged(name);
    return document;
}

const Json* member(const Json* item, std::string_view name) {
    if (!item || item->type != Json::Type::Object) return nullptr;
    for (const Json& child : item->children) {
        if (child.name.size() == name.size() && std::ranges::equal(child.name, name, {}, lowerCase, lowerCase)) {
            return &child;
        }
    }
    return nullptr;
}

std::span<const Json> items(const Json* item) { return item ? item->children : std::span<const Json>(); }

std::span<const Json> items(const Json* item, std::string_view name) { return items(member(item, name)); }

int getInt(const Json* item, std::string_view name, int fallback) {
    const Json* found = member(item, name);
    return found ? found->intValue : fallback;
}

float getFloat(const Json* item, std::string_view name, float fallback) {
    const Json* found = member(item, name);
    return found ? found->floatValue : fallback;
}

std::string getString(const Json* item, std::string_view name, std::string_view fallback) {
    const Json* found = member(item, name);
    return found && found->type == Json::Type::String ? found->stringValue : std::string(fallback);
}

}  // namespace eng::json
