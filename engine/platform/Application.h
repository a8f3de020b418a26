#pragma once

#include <memory>
#include <string>

namespace eng {

/// Bits of each buffer of the drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

/// The game as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Once, before the first frame. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// Asked before the view exists.
    virtual SurfaceAttributes getSurfaceAttributes() const = 0;
};

/// Defined by the game. Throws `std::runtime_error`, with a message for the user, when the settings are unusable.
std::unique_ptr<Application> createApplication(const std::string& settingsPath);

}  // namespace eng
