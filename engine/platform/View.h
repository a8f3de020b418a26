#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace eng {

enum class ResolutionPolicy {
    ShowAll,     ///< The whole design area is visible, letterboxed.
    FixedWidth,  ///< The design width fills the frame, and the design height follows the frame's shape.
};

/// The window and the mapping from its pixels to design coordinates.
class View : public Ref {
public:
    /// What the host decides about views made from now on.
    struct Config {
        Size frameSize{1136, 640};
        bool headless = true;  ///< Draws off screen, and opens its surface only when something is drawn.
        SurfaceAttributes attributes;
        std::string title;  ///< What the window is called; without one, the view's name.
    };

    static void configure(const Config& config);
    static View* create(const std::string& name);

    explicit View(std::string name);
    ~View() override;

    const std::string& getName() const { return name; }
    Size getFrameSize() const { return frameSize; }
    /// After the window was resized. The design size stays, and is letterboxed in the new frame.
    void setFrameSize(Size size);
    void setDesignResolution(Size size, ResolutionPolicy policy);
    Size getDesignSize() const { return designSize; }
    /// Where the design area lies in the frame, in whole pixels from the bottom left.
    Rect getViewport() const;
    /// Pixels of the frame for each unit of the design, the larger of the two axes'. Phones have 1.7 to 3.
    float getDensity() const;
    /// From window pixels, counted from the top left.
    Vec2 toDesign(Vec2 framePoint) const;

    /// Opens the window and its context on the first call. Throws `std::runtime_error` when that cannot be done.
    void openSurface();
    /// Null until the surface is open.
    SDL_Window* getWindow() const { return window; }
    void present();

private:
    std::string name;
    Config config;
    Size frameSize;
    Size designSize;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace eng
