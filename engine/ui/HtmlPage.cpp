/*
 * Turns HTML into a flat list of coloured rectangles and text runs that can be painted later
 * without the layout library. `HtmlPage::layOut` checks the raw markup, has litehtml parse it,
 * checks the styled tree, then renders and draws it once. During these steps litehtml calls back
 * into a `PageRecorder`, which measures text with a single font loaded at size 1 and appends what
 * is drawn to the page's marks. The finished marks are then weighed against the glyph budget. The
 * limits are shared by the whole process and are read anew at each check.
 */
#include "engine/ui/HtmlPage.h"

#include <fmt/format.h>
#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/PageCheck.h"
#include "engine/ui/PageWords.h"

namespace eng {
namespace {

constexpr int kDefaultFontSize = 24;
constexpr int kMaxFontSize = 256;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
/// Beyond this a float no longer holds every whole pixel. Nothing of a page is drawn past it.
constexpr float kLargestExtent = 1 << 24;
/// Words on a line are joined into one label up to this many bytes; a label draws all of its letters or none.
constexpr std::size_t kLongestMark = 512;

// The library takes its notion of a tag from this sheet: without the `display` rules, headings,
// lists and tables would all flow inline. Hiding `head`, `style` and `script` keeps their contents
// from being painted as text. Sizes in em build on the default font size, so an `h1` directly in
// the body comes out at 2 * 24 = 48 pixels.
constexpr char kDefaultStyles[] = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, br, blockquote, center, section, article,
    header, footer, nav, main { display: block }
    head, title, meta, link, style, script { display: none }
    html { width: 100% }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin-top: 0.7em; margin-bottom: 0.7em }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h3 { font-size: 1.17em }
    small { font-size: 0.8em }
    center, th, caption { text-align: center }
    pre { white-space: pre }
    hr { margin: 0.5em 0; border-top: 1px solid gray }
    dd, blockquote { margin-left: 40px }
    ul, ol { padding-left: 40px }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    caption { display: table-caption }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

Color4 toColor(litehtml::web_color color) { return {color.red, color.green, color.blue, color.alpha}; }

// Both sides count y downwards from the page's top, so on a converted box `maxY()` is the lower
// edge.
Rect toRect(const litehtml::position& box) { return {box.x, box.y, box.width, box.height}; }

PageLimits& currentLimits() {
    static PageLimits limits;
    return limits;
}

/// The part of an area that lies within the extent that is drawn; empty when nothing does.
Rect withinExtent(Rect area) {
    // Edges are clamped, not the width, so an area wholly outside has both edges land on the same
    // bound and gets width 0. One that starts at 16777210 and is 100 wide keeps the 6 pixels up to
    // 16777216.
    const float left = std::clamp(area.x, -kLargestExtent, kLargestExtent);
    const float bottom = std::clamp(area.y, -kLargestExtent, kLargestExtent);
    const float right = std::clamp(area.x + area.width, -kLargestExtent, kLargestExtent);
    const float top = std::clamp(area.y + area.height, -kLargestExtent, kLargestExtent);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

/// Answers the layout library's questions and writes down what it paints. A font's handle is its size.
class PageRecorder final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;

    // Page and font are held by reference and must outlive the recorder. The font has to be loaded
    // at size 1, as `widthOf` multiplies its advances by the size.
    PageRecorder(HtmlPage& page, const Font& unitFont, Size window) : page(page), unitFont(unitFont), window(window) {}

    Handle create_font(const char*, int size, int, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override {
        // The clamped size goes back as the handle, so measuring, drawing and the glyph count all
        // use the same bounded number. For size 24 the descent is 3, the ascent 21 and the
        // x-height 12. The requested face, weight and style are ignored.
        size = std::clamp(size, 1, kMaxFontSize);
        metrics->height = size;
        metrics->descent = size / 8;
        metrics->ascent = size - metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = true;
        return size;
    }

    int text_width(const char* text, Handle font) override {
        // Rounding up keeps a box from being narrower than its text. The bound comes before the
        // cast, because converting a float too large for an int is undefined.
        return static_cast<int>(std::ceil(std::min(widthOf(text, font), kLargestExtent)));
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        splitWords(utf8::decode(text), [&](std::u32string_view piece, bool isSpace) {
            (isSpace ? onSpace : onWord)(utf8::encode(piece).c_str());
        });
    }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override {
        // The recorded area has the text's unrounded width and the font size as its height; only
        // the corner comes from the library's box.
        const Rect area(toRect(box).origin(), {widthOf(text, font), static_cast<float>(font)});
        const HtmlPage::Mark word{area, toColor(color), text, static_cast<int>(font)};
        // A word that reaches past the extent is dropped whole rather than cut, unlike a block of
        // colour, which `fill` trims.
        if (word.text.empty() || withinExtent(area) != area) return;
        if (!page.marks.empty() && continues(page.marks.back(), word)) {
            page.marks.back().text += word.text;
            page.marks.back().area.width += word.area.width;
        } else {
            page.marks.push_back(word);
        }
    }

    void draw_background(Handle, const litehtml::background_paint& paint) override {
        // The root's background becomes the colour of the whole page and leaves no mark, so it
        // isn't limited to the root's own box.
        if (paint.is_root) {
            page.background = toColor(paint.color);
        } else {
            fill(toRect(paint.clip_box), paint.color);
        }
    }

    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override {
        // A page may give a border any width. Drawn, it stays within its box.
        const Rect area = toRect(box);
        const auto drawnWidth = [](const litehtml::border& border, float most) {
            // The inner `max` keeps the upper bound from falling below the lower one, which
            // `std::clamp` does not allow. A border 50 wide on a box 20 high is drawn 20 high.
            return std::clamp(static_cast<float>(border.width), 0.0f, std::max(most, 0.0f));
        };
        const float top = drawnWidth(borders.top, area.height);
        const float bottom = drawnWidth(borders.bottom, area.height);
        const float left = drawnWidth(borders.left, area.width);
        const float right = drawnWidth(borders.right, area.width);
        const auto side = [&](const litehtml::border& border, Rect drawn) {
            // The library's styles are ordered with none and hidden first, so this passes each
            // visible style; all of them are painted solid.
            if (border.style > litehtml::border_style_hidden) fill(drawn, border.color);
        };
        // Each side spans the full length of its edge, so at the corners left and right are
        // painted over top and bottom.
        side(borders.top, {area.x, area.y, area.width, top});
        side(borders.bottom, {area.x, area.maxY() - bottom, area.width, bottom});
        side(borders.left, {area.x, area.y, left, area.height});
        side(borders.right, {area.maxX() - right, area.y, right, area.height});
    }

    void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
        // Whatever its type, a marker is recorded as a filled block over its box.
        fill(toRect(marker.pos), marker.color);
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, static_cast<int>(window.width), static_cast<int>(window.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(window.width);
        media.height = media.device_height = static_cast<int>(window.height);
        media.resolution = kDotsPerInch;
    }

    // Multiplying first matters in whole numbers: 12 points give 1152 / 72 = 16 pixels, while 96 /
    // 72 alone would already be cut to 1. Fractions are dropped, so 10 points give 13.
    int pt_to_px(int points) const override { return points * kDotsPerInch / kPointsPerInch; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "default"; }

    // A page stands alone: it fetches nothing and leads nowhere.
    void delete_font(Handle) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    // Clipping is ignored, so content that overflows its box is still recorded where it falls.
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves it to the library to create its own element for the tag.
        return nullptr;
    }

private:
    /// Words come one by one; those that run on are joined into one mark.
    static bool continues(const HtmlPage::Mark& run, const HtmlPage::Mark& word) {
        // Only the last mark is a candidate, so a block painted in between also ends a run. The
        // byte bound counts both parts: 500 and 12 still join, 500 and 13 start a new mark.
        return run.fontSize == word.fontSize && run.color == word.color && run.area.y == word.area.y &&
               run.area.maxX() == word.area.x && run.text.size() + word.text.size() <= kLongestMark;
    }

    float widthOf(const char* text, Handle font) const {
        float width = 0;
        // Advances at size 1 scale to any size: letters that add up to 2.5 are 60 pixels wide at
        // size 24.
        for (const char32_t character : utf8::decode(text)) width += unitFont.getAdvance(character);
        return width * static_cast<float>(font);
    }

    void fill(Rect area, litehtml::web_color color) {
        area = withinExtent(area);
        // Transparent or empty areas leave no mark. The test follows the trimming, since an area
        // outside the extent is empty only then.
        if (color.alpha > 0 && area.width > 0 && area.height > 0) page.marks.push_back({area, toColor(color)});
    }

    HtmlPage& page;
    const Font& unitFont;
    Size window;
};

}  // namespace

std::optional<HtmlPage> HtmlPage::layOut(const std::string& html, const std::string& fontName, Size window,
                                         std::string* refusal) {
    // This reference keeps the font alive while the recorder uses it. A missing font ends the
    // layout with `refusal` untouched, which lets a caller tell it from a passed limit.
    const RefPtr<Font> unitFont = Font::loadTtf(fontName, 1);
    if (!unitFont) return std::nullopt;
    const auto refuse = [refusal](const std::string& why) {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    // The library reads the page as a C string, up to its first NUL.
    if (const pagecheck::Refusal why = pagecheck::checkMarkup(html.c_str(), getLimits())) return refuse(*why);

    HtmlPage page;
    // Page, recorder and context are declared ahead of the document so that they are destroyed
    // after it: the library still calls the recorder to release fonts when the document goes.
    PageRecorder recorder(page, *unitFont, window);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyles);
    const litehtml::document::ptr document = litehtml::document::createFromUTF8(html.c_str(), &recorder, &context);
    if (!document || !document->root()) return std::nullopt;
    // Runs once styles are applied but before `render`, so a refused tree costs no layout.
    if (const pagecheck::Refusal why = pagecheck::checkStyledTree(*document->root(), getLimits())) return refuse(*why);
    document->render(static_cast<int>(window.width));
    // Width and height are known only after `render`. Passing the whole page as the clip makes the
    // library draw all of it, not just the part in the window.
    const litehtml::position whole(0, 0, document->width(), document->height());
    document->draw(0, 0, 0, &whole);
    page.size = withinExtent(toRect(whole)).size();
    // The sizes really used are known only from the recorded marks, so this check comes last.
    // Blocks of colour have no text and add nothing, and a character repeated at the same size
    // counts once.
    GlyphDemand glyphs;
    for (const Mark& mark : page.marks) glyphs.add(mark.text, static_cast<float>(mark.fontSize));
    if (glyphs.getPixels() > getLimits().glyphPixels) {
        return refuse(fmt::format("asks more than {} pixels of glyphs", getLimits().glyphPixels));
    }
    return page;
}

void HtmlPage::setLimits(const PageLimits& limits) { currentLimits() = limits; }

const PageLimits& HtmlPage::getLimits() { return currentLimits(); }

}  // namespace eng
