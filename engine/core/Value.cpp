/*
 * Stores a scalar, a string, a list or a map and converts between scalars on request. Every number
 * shares one double, which holds any 32-bit integer exactly, and the type tag decides how it is
 * read back. `asInt` and `asFloat` go through `asDouble`, which is where strings are parsed.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

namespace eng {

namespace {

/// The number that the text starts with, whatever the locale; 0 when there is none.
double leadingNumber(const std::string& text) {
    // `from_chars` takes neither leading blanks nor a plus sign, so both are skipped: " +12px"
    // gives 12. When nothing else is there, the start becomes the end and the range is empty.
    const std::size_t start = std::min(text.find_first_not_of(" \t\r\n+"), text.size());
    double number = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

}  // namespace

Value::Value() = default;
Value::Value(int value) : type(Type::Int), number(value) {}
Value::Value(unsigned value) : type(Type::Unsigned), number(value) {}
Value::Value(float value) : type(Type::Float), number(value) {}
Value::Value(double value) : type(Type::Double), number(value) {}
Value::Value(bool value) : type(Type::Bool), number(value) {}
// A null pointer becomes an empty string, not a Null value.
Value::Value(const char* value) : type(Type::String), text(value ? value : "") {}
Value::Value(std::string value) : type(Type::String), text(std::move(value)) {}
Value::Value(ValueVector value) : type(Type::Vector), vector(std::make_unique<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : type(Type::Map), map(std::make_unique<ValueMap>(std::move(value))) {}

Value::Value(const Value& other)
    : type(other.type),
      number(other.number),
      text(other.text),
      vector(other.vector ? std::make_unique<ValueVector>(*other.vector) : nullptr),
      map(other.map ? std::make_unique<ValueMap>(*other.map) : nullptr) {}

Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The argument is complete before the old contents go, so assigning a value one of its own
// elements works.
Value& Value::operator=(Value other) noexcept {
    type = other.type;
    number = other.number;
    text = std::move(other.text);
    vector = std::move(other.vector);
    map = std::move(other.map);
    return *this;
}

int Value::asInt() const {
    // Large unsigned values wrap instead of being clamped: 4294967295 gives -1.
    if (type == Type::Unsigned) return static_cast<int>(static_cast<unsigned>(number));
    const double value = asDouble();
    // Casting NaN or an out-of-range double to int is undefined. The string "nan" gives 0, and
    // "1e10" gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const { return type == Type::String ? leadingNumber(text) : number; }

bool Value::asBool() const {
    // Only these three strings are false; "0.0" is true.
    return type == Type::String ? !text.empty() && text != "0" && text != "false" : number != 0;
}

std::string Value::asString() const {
    switch (type) {
        case Type::Int:
        case Type::Unsigned: return std::to_string(static_cast<long long>(number));
        // Formatted as a float to get its shortest digits: 0.1f gives "0.1", not the longer digits
        // of its double.
        case Type::Float: return fmt::to_string(asFloat());
        case Type::Double: return fmt::to_string(number);
        case Type::Bool: return asBool() ? "true" : "false";
        default: return text;
    }
}

const ValueVector& Value::asVector() const {
    static const ValueVector kEmpty;
    return vector ? *vector : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return map ? *map : kEmpty;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place here, so Int 1 and Double 1 are unequal.
    if (type != other.type) return false;
    if (type == Type::Vector) return asVector() == other.asVector();
    if (type == Type::Map) return asMap() == other.asMap();
    return number == other.number && text == other.text;
}

}  // namespace eng
