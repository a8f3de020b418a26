#include "engine/ui/LineBreak.h"

namespace eng {
namespace {

/// What closes or ends a phrase, which a line never starts with: ASCII, then the ideographic, full-width, half-width
/// and small forms of Chinese text, and the marks of Japanese that have the same rule.
constexpr std::u32string_view kNeverFirst =
    U" ,.:;!?%)]}"
    U"」』）】》〉〕〗〙〛〞〟，。、．：；！？％］｝｣､｡﹐﹑﹒﹔﹕﹖﹗﹚﹜﹞”’…‥～〜·‧・"
    U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
/// What opens a phrase, which a line never ends with.
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【《〈〔〖〘〚〝｢﹙﹛﹝“‘※";
/// From here on the scripts are written without spaces.
constexpr char32_t kFirstUnspaced = 0x2E80;
/// Widths are sums of fractions.
constexpr float kRoundingSlack = 0.01f;

bool isAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

bool keepsPunctuation(char32_t before, char32_t after) {
    return !isAmong(after, kNeverFirst) && !isAmong(before, kNeverLast);
}

/// Where a run without any place to break is cut, when its last character has gone past the end of the line.
std::size_t cutInsideWord(std::u32string_view run) {
    const std::size_t full = run.size() - 1;
    for (std::size_t cut = full; cut > 0; --cut) {
        if (keepsPunctuation(run[cut - 1], run[cut])) return cut;
    }
    return full;
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (!keepsPunctuation(before, after)) return false;
    return before == U' ' || before == U'-' || before >= kFirstUnspaced || after >= kFirstUnspaced;
}

std::size_t firstLineLength(std::u32string_view paragraph, const std::function<float(char32_t)>& advance, float limit) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        width += advance(paragraph[index]);
        if (index == 0 || paragraph[index] == U' ') continue;
        if (canBreakBetween(paragraph[index - 1], paragraph[index])) lastBreak = index;
        if (width <= limit + kRoundingSlack) continue;
        return lastBreak > 0 ? lastBreak : cutInsideWord(paragraph.substr(0, index + 1));
    }
    return paragraph.size();
}

}  // namespace eng
