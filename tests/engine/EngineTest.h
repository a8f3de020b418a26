#pragma once

#include <gmock/gmock.h>

#include "support/StageTest.h"

inline constexpr eng::Color3 kRed{255, 0, 0};
inline constexpr eng::Color3 kGreen{0, 255, 0};
inline constexpr eng::Color3 kBlue{0, 0, 255};
inline constexpr char kFont[] = "/usr/share/fonts/opentype/unifont/unifont.otf";

namespace eng {
void PrintTo(Color3 color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
}  // namespace eng

/// Equal but for the rounding of blending.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

MATCHER_P2(IsAt, x, y, "") { return (arg - eng::Vec2(x, y)).length() < 0.01f; }

/// A stage with small pictures of its own, and a diary for what happens in what order.
class EngineTest : public StageTest {
protected:
    using Lines = std::vector<std::string>;

    /// 20 x 20: red and green above, blue and clear below.
    static eng::Image quarters();
    /// The bytes of a ".pvr.ccz" file. Its key becomes the engine's.
    static std::string packed(const eng::Image& image);
    /// "sheet.plist", with the frames "red", "green" and "blue" of `quarters`.
    void writeSheet() const;
    static eng::ColorLayer* block(eng::Color3 color, eng::Rect area);
    /// The pixels of exactly this colour on screen.
    static int countPixels(eng::Color3 color);

    /// A function that writes the line into the diary.
    std::function<void()> note(const std::string& line);
    /// Gives the diary and empties it.
    Lines takeDiary() { return std::exchange(diary, {}); }

    Lines diary;
};
