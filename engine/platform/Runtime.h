#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/View.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace eng {

/// An application from its launch to its end, fed with the window's events. The host sets the file roots first.
class Runtime {
public:
    /// Launches the application. Throws `std::runtime_error`, with a message for the user, when that fails.
    Runtime(std::unique_ptr<Application> application, View::Config view);
    ~Runtime();

    /// Handles the window's events, takes the steps that real time asks for and draws; sleeps when none is due.
    /// Gives the number of steps, or nothing once the window was closed.
    std::optional<int> runFrame();
    /// These do nothing when the application is there already.
    void enterBackground();
    void enterForeground();

    /// False without a window.
    static bool setClipboard(const std::string& text);

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void followTextFocus();
    int takeDueSteps();
    void shutDown();

    std::unique_ptr<Application> application;
    FramePacer pacer;
    Clock::time_point lastFrame;
    bool inBackground = false;
    bool closed = false;
    bool fingerDown = false;
    bool composing = false;
};

}  // namespace eng
