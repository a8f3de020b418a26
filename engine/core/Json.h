#pragma once

#include <memory>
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

/// Null when the text is not JSON or nests unreasonably deep. Logs nothing: callers often try a text on purpose.
JsonDocument parse(std::string_view text);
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
