#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {
struct Json;
class Value;
}  // namespace eng

/// A 32-bit integer that a memory editor cannot search for: it is held under a mask that changes with every write.
/// It converts to and from `int`; use `get` where a template or `?:` needs one type on both sides.
class QvInt {
public:
    QvInt() { set(0); }
    QvInt(int value) { set(value); }
    explicit QvInt(const eng::Json* item) { set(JtoI(item)); }
    explicit QvInt(const std::string& text) { set(parse(text)); }
    QvInt(const QvInt& other) { set(other.get()); }
    /// Moving leaves the source at 0.
    QvInt(QvInt&& other) noexcept { set(other.take()); }

    QvInt& operator=(const QvInt& other) { return set(other.get()); }
    QvInt& operator=(QvInt&& other) noexcept { return set(other.take()); }
    /// A fraction is cut towards zero.
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    QvInt& operator=(Number value) {
        return set(std::is_floating_point_v<Number> ? truncate(static_cast<double>(value)) : static_cast<int>(value));
    }
    QvInt& operator=(const std::string& text) { return set(parse(text)); }
    QvInt& operator=(const eng::Json* item) { return set(JtoI(item)); }

    int get() const { return static_cast<int>(masked ^ mask); }
    operator int() const { return get(); }
    std::string asString() const;
    eng::Value asValue() const;

    /// These wrap around at the ends of the range.
    QvInt& operator+=(int amount) { return set(static_cast<int>(std::int64_t{get()} + amount)); }
    QvInt& operator-=(int amount) { return set(static_cast<int>(std::int64_t{get()} - amount)); }
    QvInt& operator++() { return *this += 1; }
    QvInt& operator--() { return *this -= 1; }
    int operator++(int);
    int operator--(int);

    /// True gives 1, a number its integer, a string its leading decimal integer, and anything else, null included, 0.
    static int JtoI(const eng::Json* item);
    /// The same for a member of the item.
    static int JtoI(const eng::Json* item, std::string_view name);
    /// The decimal integer that the text starts with, held within the range of int; 0 when there is none.
    static int parse(const std::string& text);

private:
    static int truncate(double value);
    QvInt& set(int value);
    int take();

    std::uint32_t masked;
    std::uint32_t mask;
};

/// A text that never lies in memory in the clear: for the account code, tokens and signatures.
class QvMaskedText {
public:
    QvMaskedText() = default;
    explicit QvMaskedText(std::string_view text) { set(text); }

    void set(std::string_view text);
    std::string get() const;
    bool empty() const { return masked.empty(); }
    void clear() { masked.clear(); }

private:
    std::string masked;
    std::uint32_t seed = 0;
};
