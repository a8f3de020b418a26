/*
 * Opens an SDL window with an OpenGL ES 2.0 context, and maps between its pixels and design
 * coordinates. Each view copies the shared configuration when it is constructed, so configure has
 * to come before create. The viewport is worked out from the frame and design sizes on every call,
 * so a change of either takes effect at once.
 */
#include "engine/platform/View.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {
namespace {

View::Config currentConfig;

// Must directly follow the SDL call that failed, before another replaces its error text.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// SDL reads these when it makes the window and the context, so they are set before both.
void requestContext(const SurfaceAttributes& attributes) {
    const std::pair<SDL_GLattr, int> wishes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : wishes) SDL_GL_SetAttribute(attribute, value);
}

}  // namespace

void View::configure(const Config& config) { currentConfig = config; }

View* View::create(const std::string& name) {
    View* view = make<View>(name);
    if (view && !view->config.headless) view->openSurface();
    return view;
}

View::View(std::string name)
    : name(std::move(name)), config(currentConfig), frameSize(config.frameSize), designSize(config.frameSize) {}

View::~View() {
    // The context was made for the window and goes before it.
    if (context) SDL_GL_DeleteContext(context);
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// At least 1 each way, because setDesignResolution divides by the width.
void View::setFrameSize(Size size) { frameSize = {std::max(size.width, 1.0f), std::max(size.height, 1.0f)}; }

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    designSize = size;
    if (policy == ResolutionPolicy::FixedWidth) {
        // The height passed in is not used. A width of 1136 in a frame of 1000 by 800 gives 908.8,
        // rounded up to 909.
        designSize.height = std::ceil(frameSize.height * size.width / frameSize.width);
    }
}

Rect View::getViewport() const {
    // The smaller scale lets both axes fit. A design of 1136 by 640 in a frame of 2272 by 1480 has
    // scale 2, a size of 2272 by 1280, and bars of 100 above and below.
    const float scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    const Size size(std::max(1.0f, std::round(designSize.width * scale)),
                    std::max(1.0f, std::round(designSize.height * scale)));
    return {{std::floor((frameSize.width - size.width) / 2), std::floor((frameSize.height - size.height) / 2)}, size};
}

float View::getDensity() const {
    const Rect viewport = getViewport();
    // Rounding to whole pixels can make the two axes differ slightly.
    return std::max(viewport.width / designSize.width, viewport.height / designSize.height);
}

// Turns the vertical axis over; in that same frame, y 100 becomes (1480 - 100 - 100) * 640 / 1280
// = 640, the top. Points in the bars fall outside the design area.
Vec2 View::toDesign(Vec2 framePoint) const {
    const Rect viewport = getViewport();
    return {(framePoint.x - viewport.x) * designSize.width / viewport.width,
            (frameSize.height - framePoint.y - viewport.y) * designSize.height / viewport.height};
}

void View::openSurface() {
    if (context) return;
    // SDL picks its driver during initialisation, so the hint comes first; the override priority
    // beats an environment variable.
    if (config.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from turning interrupt and termination signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot reach the display");

    requestContext(config.attributes);
    const std::string& title = config.title.empty() ? name : config.title;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) fail("Cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) fail("Cannot start OpenGL ES 2.0");
    // A visible window waits for the display's refresh; off screen there is none to wait for.
    SDL_GL_SetSwapInterval(config.headless ? 0 : 1);
}

void View::present() {
    if (window) SDL_GL_SwapWindow(window);
}

}  // namespace eng
