/*
 * Declares a value that may hold a list or a map of further values, so a whole tree travels as one
 * object. The type tag says which of the payload fields counts.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// A variant value. Copies are deep. The `as` functions convert between scalars and give 0, false or empty otherwise.
class Value {
public:
    enum class Type { Null, Int, Unsigned, Float, Double, Bool, String, Vector, Map };

    Value();
    Value(int value);
    Value(unsigned value);
    Value(float value);
    Value(double value);
    Value(bool value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    // Without this, any other pointer would convert to bool and silently become a true value.
    Value(const void*) = delete;
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Type getType() const { return type; }
    bool isNull() const { return type == Type::Null; }
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    bool operator==(const Value& other) const;

private:
    Type type = Type::Null;
    double number = 0;
    std::string text;
    // Null for the other types, and also in a value that was moved from, which keeps its type;
    // `asVector` then gives an empty list.
    std::unique_ptr<ValueVector> vector;
    std::unique_ptr<ValueMap> map;
};

}  // namespace eng
