#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// One item of a parsed document. Fields that do not fit the type are 0 or empty.
struct Json {
    enum class Type { Null, False, True, Number, String, Array, Object };

    Type type = Type::Null;
    std::string name;  ///< The member name, inside an object.
    int intValue = 0;  ///< A number cut towards zero and held within the range of int; 1 for true.
    float floatValue = 0;
    std::string stringValue;
    std::vector<Json> children;  ///< Elements or members, in document order.
};

using JsonDocument = std::unique_ptr<Json>;

/// Every function takes a null item as an absent one.
namespace json {

/// What a document may hold until `setMostValues` says otherwise.
inline constexpr std::size_t kDefaultMostValues = 1'000'000;

/// Null when the text is not JSON, nests unreasonably deep or holds more values than a document may. Logs nothing:
/// callers often try a text on purpose.
JsonDocument parse(std::string_view text);
/// What a check sees of a document: its top item's type, and how many elements or members that holds.
struct Shape {
    Json::Type type = Json::Type::Null;
    std::size_t items = 0;
};
/// The document's shape when `parse` would take the text, and else nothing. Builds nothing, so that a check of a large
/// file costs no more than its bytes.
std::optional<Shape> shapeOf(std::string_view text);
/// Values of every kind count, objects and arrays included.
void setMostValues(std::size_t count);
/// Reads and parses a file of the search paths; a missing or damaged one is logged by name and gives null.
JsonDocument parseFile(const std::string& name);
/// The first member of that name, ignoring ASCII case.
const Json* member(const Json* item, std::string_view name);
/// The elements or members of the item.
std::span<const Json> items(const Json* item);
/// The elements or members of the named member.
std::span<const Json> items(const Json* item, std::string_view name);
/// The member's `intValue` or `floatValue`; the fallback only when it is absent.
int getInt(const Json* item, std::string_view name, int fallback = 0);
float getFloat(const Json* item, std::string_view name, float fallback = 0);
/// The member's text; the fallback when it is absent or no string.
std::string getString(const Json* item, std::string_view name, std::string_view fallback = {});

}  // namespace json
}  // namespace eng
