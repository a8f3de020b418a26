#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/LineBreak.h"

namespace eng {
namespace {

struct Line {
    std::u32string characters;
    float width = 0;
    /// Where the line's first character stands in the whole text.
    std::size_t start = 0;
};

constexpr std::size_t kAllShown = std::numeric_limits<std::size_t>::max();
/// Characters that take no room, such as combining marks, stand on the one before them. Past this many in a row,
/// Unicode's own bound for text in a stream, more of them add nothing to see and only cost drawing time each frame.
constexpr int kMostStacked = 30;

/// Counts the characters of a line that stand on the one before; false for those past `kMostStacked`.
class StackCount {
public:
    bool isDrawn(float advance) {
        stacked = advance == 0 ? stacked + 1 : 0;
        return stacked <= kMostStacked;
    }

private:
    int stacked = 0;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;
};

/// The text without its control characters, but for line feeds.
std::u32string printable(const std::string& text) {
    std::u32string characters = utf8::decode(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

/// The paragraph of the text from `start` to `end`.
void appendParagraph(std::vector<Line>& lines, std::u32string_view text, std::size_t start, std::size_t end,
                     const Font& font, float limit) {
    const auto advance = [&font](char32_t character) { return font.getAdvance(character); };
    do {
        const std::u32string_view rest = text.substr(start, end - start);
        std::u32string_view line = limit > 0 ? rest.substr(0, firstLineLength(rest, advance, limit)) : rest;
        const std::size_t lineStart = std::exchange(start, start + line.size());
        while (limit > 0 && line.ends_with(U' ')) line.remove_suffix(1);
        float width = 0;
        for (const char32_t character : line) width += advance(character);
        lines.push_back({std::u32string(line), width, lineStart});
    } while (start < end);
}

std::vector<Line> breakLines(std::u32string_view text, const Font& font, float limit) {
    std::vector<Line> lines;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        appendParagraph(lines, text, start, end, font, limit);
        start = end + 1;
    }
    return lines;
}

/// How many of the line's characters are among the first `shown` of the text.
std::size_t shownOf(const Line& line, std::size_t shown) {
    return shown <= line.start ? 0 : std::min(line.characters.size(), shown - line.start);
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
float leadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

void drawGlyphs(Renderer& renderer, const DrawState& state, const std::vector<PlacedGlyph>& glyphs, float density) {
    for (const auto& [glyph, pen] : glyphs) {
        const Rect area((pen + glyph.offset * glyph.scale) / density, glyph.source.size() * (glyph.scale / density));
        renderer.drawRect(state, area, glyph.texture, glyph.source);
    }
}

Vec2 rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

}  // namespace

struct Label::Layout {
    RefPtr<Font> font;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    Size dimensions;
    float maxLineWidth = 0;
    float lineHeight = 0;
    Color4 outlineColor;
    int outlineWidth = 0;

    /// Of a text on its own; empty while the label shows a start of the whole text.
    std::vector<Line> ownLines;
    /// Of the text that the lines hold, the characters on show: all, but for the start of a whole text.
    std::size_t shown = kAllShown;
    std::string wholeText;
    /// The whole text's characters and lines, as the font and the width last had them; none until they are needed.
    std::optional<std::pair<std::u32string, std::vector<Line>>> whole;

    const std::vector<Line>& lines() const { return shown == kAllShown || !whole ? ownLines : whole->second; }

    // The pictures are made when the label is first drawn. Their pens are in whole pixels of this density.
    float density = 0;
    std::vector<PlacedGlyph> letters;
    std::vector<PlacedGlyph> outlines;
};

Label* Label::createWithTtf(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = make<Label>();
    label->text = text;
    return label->setTtf(fontName, fontSize) ? label : nullptr;
}

Label* Label::createWithBitmapFont(const std::string& text, const std::string& fontName) {
    auto* label = make<Label>();
    label->text = text;
    return label->setBitmapFont(fontName) ? label : nullptr;
}

Label::Label() : layout(std::make_unique<Layout>()) { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

bool Label::setTtf(const std::string& fontName, float fontSize) { return setFont(Font::loadTtf(fontName, fontSize)); }

bool Label::setBitmapFont(const std::string& fontName) { return setFont(Font::loadBitmap(fontName)); }

bool Label::setFont(Font* font) {
    if (!font) return false;
    layout->font = font;
    layout->whole.reset();
    measure();
    return true;
}

void Label::setText(const std::string& newText) {
    if (newText == text) return;
    text = newText;
    measure();
}

void Label::setWholeText(const std::string& wholeText) {
    if (wholeText == layout->wholeText) return;
    layout->wholeText = wholeText;
    layout->whole.reset();
    measure();
}

void Label::setAlignment(TextAlign align) {
    layout->align = align;
    layout->density = 0;
}

void Label::setVerticalAlignment(TextVerticalAlign align) {
    layout->verticalAlign = align;
    layout->density = 0;
}

void Label::setDimensions(float width, float height) {
    layout->dimensions = {width, height};
    layout->whole.reset();
    measure();
}

void Label::setMaxLineWidth(float width) {
    layout->maxLineWidth = width;
    layout->whole.reset();
    measure();
}

void Label::setLineHeight(float height) {
    layout->lineHeight = height;
    measure();
}

float Label::getLineHeight() const {
    return layout->lineHeight > 0 || !layout->font ? layout->lineHeight : layout->font->getLineHeight();
}

int Label::getLineCount() const { return static_cast<int>(layout->lines().size()); }

float Label::getLinePitch() const {
    const bool outlined = layout->outlineWidth > 0 && layout->font && layout->font->isScalable();
    return getLineHeight() + (outlined ? 2.0f * static_cast<float>(layout->outlineWidth) : 0);
}

float Label::getBlockHeight() const {
    const int count = getLineCount();
    return count == 0 ? 0 : getLineHeight() + getLinePitch() * static_cast<float>(count - 1);
}

Rect Label::getTextArea() const {
    if (!layout->font) return {};
    const Font& font = *layout->font;
    const Size size = getContentSize();
    const float lineHeight = getLineHeight();
    const float spareHeight = size.height - getBlockHeight();
    Vec2 pen(0, size.height - spareHeight * leadingShare(layout->verticalAlign) - lineHeight / 2);
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low(kFar, kFar);
    Vec2 high(-kFar, -kFar);
    for (const Line& line : layout->lines()) {
        pen.x = (size.width - line.width) * leadingShare(layout->align);
        StackCount stack;
        for (const char32_t character : std::u32string_view(line.characters).substr(0, shownOf(line, layout->shown))) {
            const float advance = font.getAdvance(character);
            if (!stack.isDrawn(advance)) continue;
            const Glyph glyph = font.getGlyph(character, 1, 0);
            if (glyph.texture && glyph.source.width > 0 && glyph.source.height > 0) {
                const Vec2 corner = pen + glyph.offset * glyph.scale;
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
                high = {std::max(high.x, corner.x + glyph.source.width * glyph.scale),
                        std::max(high.y, corner.y + glyph.source.height * glyph.scale)};
            }
            pen.x += advance;
        }
        pen.y -= getLinePitch();
    }
    return high.x > low.x && high.y > low.y ? Rect(low, Size(high.x - low.x, high.y - low.y)) : Rect();
}

int Label::getOutlineWidth() const { return layout->font && layout->font->isScalable() ? layout->outlineWidth : 0; }

void Label::setOutline(Color4 color, int width) {
    layout->outlineColor = color;
    layout->outlineWidth = width;
    measure();
    layout->density = 0;
}

void Label::measure() {
    if (!layout->font) return;
    const Size fixed = layout->dimensions;
    const float limit = fixed.width > 0 ? fixed.width : layout->maxLineWidth;
    std::u32string characters = printable(text);
    if (!layout->wholeText.empty() && !layout->whole) {
        std::u32string whole = printable(layout->wholeText);
        std::vector<Line> lines = breakLines(whole, *layout->font, limit);
        layout->whole.emplace(std::move(whole), std::move(lines));
    }
    // A start of the whole text is the whole laid out, with only its first characters on show.
    if (layout->whole && layout->whole->first.starts_with(characters)) {
        layout->ownLines.clear();
        layout->shown = characters.size();
    } else {
        layout->ownLines = breakLines(characters, *layout->font, limit);
        layout->shown = kAllShown;
    }
    layout->density = 0;

    float widest = 0;
    for (const Line& line : layout->lines()) widest = std::max(widest, line.width);
    const float height = getBlockHeight();
    setContentSize({fixed.width > 0 ? fixed.width : widest, fixed.height > 0 ? fixed.height : height});
}

void Label::placeGlyphs(float density) {
    const Font& font = *layout->font;
    const bool outlined = layout->outlineWidth > 0 && font.isScalable();
    const auto place = [&](std::vector<PlacedGlyph>& glyphs, char32_t character, Vec2 pen, int outline) {
        Glyph glyph = font.getGlyph(character, density, outline);
        if (glyph.texture) glyphs.push_back({std::move(glyph), rounded(pen * density)});
    };
    layout->density = density;
    layout->letters.clear();
    layout->outlines.clear();

    const Size size = getContentSize();
    const float lineHeight = getLineHeight();
    const float spareHeight = size.height - getBlockHeight();
    Vec2 pen(0, size.height - spareHeight * leadingShare(layout->verticalAlign) - lineHeight / 2);
    for (const Line& line : layout->lines()) {
        pen.x = (size.width - line.width) * leadingShare(layout->align);
        StackCount stack;
        for (const char32_t character : std::u32string_view(line.characters).substr(0, shownOf(line, layout->shown))) {
            const float advance = font.getAdvance(character);
            if (stack.isDrawn(advance)) {
                place(layout->letters, character, pen, 0);
                if (outlined) place(layout->outlines, character, pen, layout->outlineWidth);
            }
            pen.x += advance;
        }
        pen.y -= getLinePitch();
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (layout->lines().empty() || state.tint.a == 0) return;
    const float reach = getBlockHeight();
    const Size size = getContentSize();
    const Rect extent(-reach, -reach, size.width + 2 * reach, size.height + 2 * reach);
    if (!state.transform.apply(extent).intersects(renderer.getBounds())) return;

    // Letters are crisp only when their pixels fall on the screen's.
    const Vec2 pixelsPerUnit = renderer.getDensity();
    const float density = layout->font->isScalable() ? pixelsPerUnit.x : 1;
    if (density != layout->density) placeGlyphs(density);
    Transform snapped = state.transform;
    const Vec2 corner = rounded({snapped.tx * pixelsPerUnit.x, snapped.ty * pixelsPerUnit.y});
    snapped.tx = corner.x / pixelsPerUnit.x;
    snapped.ty = corner.y / pixelsPerUnit.y;

    drawGlyphs(renderer, {snapped, layout->outlineColor * Color4(kWhite, state.tint.a)}, layout->outlines, density);
    drawGlyphs(renderer, {snapped, state.tint}, layout->letters, density);
}

}  // namespace eng
