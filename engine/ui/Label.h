#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Center, Bottom };

/// Text in a TrueType or a bitmap font, anchored at its middle. Its content size is right as soon as its text or any
/// setting changes. The node's colour tints the letters and leaves the outline as it is.
class Label : public Node {
public:
    /// Null and a log line when the font is missing or damaged.
    static Label* createWithTtf(const std::string& text, const std::string& fontName, float fontSize);
    static Label* createWithBitmapFont(const std::string& text, const std::string& fontName);
    Label();
    ~Label() override;

    /// False, and no change, when the font cannot be had. A label without a font draws nothing.
    bool setTtf(const std::string& fontName, float fontSize);
    bool setBitmapFont(const std::string& fontName);

    /// "\n" breaks lines. Of cut UTF-8 the valid start is drawn.
    void setText(const std::string& newText);
    const std::string& getText() const { return text; }
    /// For a typewriter: while the label's text is a start of this one, it stands where it will in the whole, laid out
    /// and sized as the whole is, so that no letter moves as more are shown. Another text is laid out on its own.
    void setWholeText(const std::string& wholeText);
    /// Starts left and top.
    void setAlignment(TextAlign align);
    void setVerticalAlignment(TextVerticalAlign align);
    /// Fixes the content size, on each axis that is not 0; lines wrap at a fixed width.
    void setDimensions(float width, float height = 0);
    /// Wraps at this width, while the content size still follows the text; 0 for no limit.
    void setMaxLineWidth(float width);
    void setLineHeight(float height);
    float getLineHeight() const;
    /// From one line to the next: the line height, and room for the outline of both.
    float getLinePitch() const;
    /// Of a start of the whole text, the whole's lines.
    int getLineCount() const;
    /// The box around the letters, in the label's own coordinates; the outline lies outside it. Without letters it
    /// has no size. Measuring makes the letters' pictures at a density of 1.
    Rect getTextArea() const;
    /// TrueType only. The outline lies outside the content size, and lines stand apart by its width on either side,
    /// so that the outlines of two lines do not run together into one dark band.
    void setOutline(Color4 color, int width);
    /// The width that the outline adds around each letter; 0 without one, or for a bitmap font.
    int getOutlineWidth() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Layout;

    bool setFont(Font* font);
    void measure();
    void placeGlyphs(float density);
    /// The height of all the lines together.
    float getBlockHeight() const;

    std::string text;
    std::unique_ptr<Layout> layout;
};

}  // namespace eng
