#include "engine/ui/HtmlPage.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/LineBreak.h"

namespace eng {
namespace {

constexpr int kDefaultFontSize = 24;
constexpr int kMaxFontSize = 256;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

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

Rect toRect(const litehtml::position& box) { return {box.x, box.y, box.width, box.height}; }

bool isSpace(char32_t character) { return std::u32string_view(U" \t\n\r\f").find(character) != std::u32string::npos; }

/// Answers the layout library's questions and writes down what it paints. A font's handle is its size.
class PageRecorder final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;

    PageRecorder(HtmlPage& page, const Font& unitFont, Size window) : page(page), unitFont(unitFont), window(window) {}

    Handle create_font(const char*, int size, int, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override {
        size = std::clamp(size, 1, kMaxFontSize);
        metrics->height = size;
        metrics->descent = size / 8;
        metrics->ascent = size - metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = true;
        return size;
    }

    int text_width(const char* text, Handle font) override { return static_cast<int>(std::ceil(widthOf(text, font))); }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const std::u32string characters = utf8::decode(text);
        for (std::size_t start = 0, end = 1; end <= characters.size(); ++end) {
            const char32_t last = characters[end - 1];
            const bool ends = end == characters.size() || isSpace(last) || isSpace(characters[end]) ||
                              canBreakBetween(last, characters[end]);
            if (!ends) continue;
            (isSpace(last) ? onSpace : onWord)(utf8::encode(characters.substr(start, end - start)).c_str());
            start = end;
        }
    }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override {
        const HtmlPage::Mark word{
            {box.x, box.y, widthOf(text, font), font}, toColor(color), text, static_cast<int>(font)};
        if (word.text.empty()) return;
        if (!page.marks.empty() && continues(page.marks.back(), word)) {
            page.marks.back().text += word.text;
            page.marks.back().area.width += word.area.width;
        } else {
            page.marks.push_back(word);
        }
    }

    void draw_background(Handle, const litehtml::background_paint& paint) override {
        if (paint.is_root) {
            page.background = toColor(paint.color);
        } else {
            fill(toRect(paint.clip_box), paint.color);
        }
    }

    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override {
        const auto side = [&](const litehtml::border& border, Rect area) {
            if (border.style > litehtml::border_style_hidden) fill(area, border.color);
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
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
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    /// Words come one by one; those that run on are joined into one mark.
    static bool continues(const HtmlPage::Mark& run, const HtmlPage::Mark& word) {
        return run.fontSize == word.fontSize && run.color == word.color && run.area.y == word.area.y &&
               run.area.maxX() == word.area.x;
    }

    float widthOf(const char* text, Handle font) const {
        float width = 0;
        for (const char32_t character : utf8::decode(text)) width += unitFont.getAdvance(character);
        return width * static_cast<float>(font);
    }

    void fill(Rect area, litehtml::web_color color) {
        if (color.alpha > 0 && area.width > 0 && area.height > 0) page.marks.push_back({area, toColor(color)});
    }

    HtmlPage& page;
    const Font& unitFont;
    Size window;
};

}  // namespace

std::optional<HtmlPage> HtmlPage::layOut(const std::string& html, const std::string& fontName, Size window) {
    const RefPtr<Font> unitFont = Font::loadTtf(fontName, 1);
    if (!unitFont) return std::nullopt;

    HtmlPage page;
    PageRecorder recorder(page, *unitFont, window);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyles);
    const litehtml::document::ptr document = litehtml::document::createFromUTF8(html.c_str(), &recorder, &context);
    if (!document) return std::nullopt;
    document->render(static_cast<int>(window.width));
    const litehtml::position whole(0, 0, document->width(), document->height());
    document->draw(0, 0, 0, &whole);
    page.size = toRect(whole).size();
    return page;
}

}  // namespace eng
