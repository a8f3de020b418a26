/*
 * Takes a script line apart from the front: words, numbers and a closing text are cut off one
 * string. The constructor and `takeWord` keep that string trimmed, so a word starts at its first
 * character and an empty string means that nothing is left. The methods that look ahead, `takeIf`
 * and `areNumbers`, do so on a copy.
 */
#include "driver/Words.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace driver {

namespace {

constexpr const char* kSpaces = " \t\r";

std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::optional<double> toNumber(const std::string& word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a finite number: "12x" stops short of its end, and "inf" parses but
    // is refused.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Words::Words(const std::string& line) : rest(trim(line)) {}

std::string Words::takeWord() {
    if (empty()) throw Failure("an argument is missing");
    std::string word = rest.substr(0, rest.find_first_of(kSpaces));
    rest = trim(rest.substr(word.size()));
    return word;
}

double Words::takeNumber() {
    const std::string word = takeWord();
    if (const auto number = toNumber(word)) return *number;
    throw Failure(word + " is not a number");
}

std::string Words::takeText() {
    if (empty()) throw Failure("a text is missing");
    std::string text = std::exchange(rest, {});
    // The size check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

bool Words::takeIf(const std::string& word) {
    if (empty() || Words(*this).takeWord() != word) return false;
    takeWord();
    return true;
}

bool Words::areNumbers(int count) const {
    Words words = *this;
    for (; count > 0; --count) {
        if (words.empty() || !toNumber(words.takeWord())) return false;
    }
    return words.empty();
}

}  // namespace driver
