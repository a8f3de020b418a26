/*
 * Fills a printf format through the fmt library. The text is first scanned for fields of excessive
 * size, then the arguments are gathered into a store by kind, and a format that fails either step
 * comes back unchanged.
 */
#include "frame/QvFormat.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace {

/// Whether a conversion has a width or precision that could fill the memory: a long number, or one from an argument.
bool hasUnboundedField(std::string_view text) {
    constexpr std::size_t kMaxDigits = 3;
    bool inConversion = false;
    std::size_t digits = 0;
    for (const char character : text) {
        // A run of digits is counted until another character resets it: "%1000d" reaches four and
        // is refused, "%999d" passes.
        digits = character >= '0' && character <= '9' ? digits + 1 : 0;
        if (inConversion && (character == '*' || digits > kMaxDigits)) return true;
        if (character == '%') {
            // A second percent sign ends the conversion, so "%%" leaves later digits alone.
            inConversion = !inConversion;
        } else if (digits == 0 && std::string_view("+- #.$").find(character) == std::string_view::npos) {
            inConversion = false;
        }
    }
    return false;
}

}  // namespace

std::string Qv::formatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    if (hasUnboundedField(text)) return std::string(text);

    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.kind) {
            case FormatArgument::Kind::Integer: store.push_back(argument.integer); break;
            case FormatArgument::Kind::Real: store.push_back(argument.real); break;
            case FormatArgument::Kind::Text: store.push_back(fmt::string_view(argument.text)); break;
        }
    }
    try {
        return fmt::vsprintf(fmt::string_view(text), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        return std::string(text);
    }
}
