#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/QvInt.h"

namespace Qv {

/// One argument of `format`: an integer (also a `QvInt` or an enumerator), a real number or a text.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    FormatArgument(const QvInt& value) : kind(Kind::Integer), integer(value.get()) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

/// Fills a printf format, which may come from a file or the server. When it asks for an argument that is missing or
/// of another kind, the result is the text as it stands. Arguments left over are ignored.
template <class... Args>
std::string format(std::string_view text, const Args&... arguments) {
    return formatList(text, {FormatArgument(arguments)...});
}

}  // namespace Qv
