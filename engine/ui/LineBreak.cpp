#include "engine/ui/LineBreak.h"

#include <string_view>

namespace eng {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" ,.:;!?%)]}，。、．：；！？％）］｝」』】》〉〕”’…‥～〜ー・·ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【《〈〔“‘※";
/// From here on the scripts are written without spaces.
constexpr char32_t kFirstUnspaced = 0x2E80;

bool isAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (isAmong(after, kNeverFirst) || isAmong(before, kNeverLast)) return false;
    return before == U' ' || before == U'-' || before >= kFirstUnspaced || after >= kFirstUnspaced;
}

}  // namespace eng
