/*
 * Runs the application one frame at a time: runFrame empties SDL's event queue, takes the steps
 * that the clock asks for, and draws once if there were any. Events pass through handle to the
 * touches and to TextInput, with the left mouse button acting as a single finger. In the
 * background no step is taken and nothing is drawn. The constructor configures the view before it
 * launches the application, and shutDown takes everything apart in a fixed order.
 */
#include "engine/platform/Runtime.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "engine/platform/Audio.h"
#include "engine/platform/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/EditBox.h"

namespace eng {

namespace {

constexpr int kBackgroundNapMilliseconds = 100;

// Needs a view set on the director, as the pointer is dereferenced at once.
View& view() { return *Director::getInstance()->getView(); }

Vec2 toDesign(int x, int y) { return view().toDesign({x, y}); }

/// Tells the input method where the box is, so that its candidates appear next to it.
void placeInputMethod(const EditBox& box) {
    const Rect area = box.getWorldTransform().apply(Rect({}, box.getContentSize()));
    const Rect viewport = view().getViewport();
    const float scale = viewport.width / view().getDesignSize().width;
    // Design coordinates grow upwards and SDL's downwards, so the rectangle starts at the box's
    // top edge. With a design of 1136 by 640 in a frame of 2272 by 1280, a box from 100 to 140 has
    // scale 2 and its top at 1280 - 0 - 280 = 1000.
    const SDL_Rect pixels{static_cast<int>(viewport.x + area.x * scale),
                          static_cast<int>(view().getFrameSize().height - viewport.y - area.maxY() * scale),
                          static_cast<int>(area.width * scale), static_cast<int>(area.height * scale)};
    SDL_SetTextInputRect(&pixels);
}

void paste() {
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) TextInput::insert(text.get());
}

}  // namespace

Runtime::Runtime(std::unique_ptr<Application> launched, View::Config config) : application(std::move(launched)) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The attributes must be in the configuration before onLaunch runs, since a view copies the
    // configuration when it is made.
    config.attributes = application->getSurfaceAttributes();
    View::configure(config);
    try {
        if (!application->onLaunch()) throw std::runtime_error("The game could not start");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the parts already started are
        // ended here.
        shutDown();
        throw;
    }
    // The time spent launching is not owed as steps.
    lastFrame = Clock::now();
}

Runtime::~Runtime() { shutDown(); }

void Runtime::shutDown() {
    http::shutDown();
    Director::getInstance()->reset();
    application.reset();
    audio::end();
    Director::getInstance()->setView(nullptr);
}

std::optional<int> Runtime::runFrame() {
    // With a null event SDL leaves what it finds in the queue for the loop below, so an arriving
    // event ends the nap early and is not lost.
    if (inBackground) SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (closed) return std::nullopt;
    // Asked again because the events just handled may have changed it.
    if (inBackground) return 0;

    const int steps = takeDueSteps();
    if (steps > 0) {
        followTextFocus();
        Director::getInstance()->draw();
        view().present();
    }
    return steps;
}

int Runtime::takeDueSteps() {
    Director* director = Director::getInstance();
    const Clock::time_point now = Clock::now();
    // The same instant ends one measure and begins the next, so no time is lost between frames.
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
    const int steps = pacer.takeSteps(elapsed.count(), director->getFrameInterval());
    for (int step = 0; step < steps; ++step) director->step();
    if (steps == 0) {
        std::this_thread::sleep_for(
            std::chrono::duration<double>(pacer.getSecondsToNextStep(director->getFrameInterval())));
    }
    return steps;
}

void Runtime::enterBackground() {
    if (std::exchange(inBackground, true)) return;
    // The touch is cancelled below; with the flag cleared, the button's later release does not end
    // it a second time.
    fingerDown = false;
    touches::cancelAll();
    application->onBackground();
}

void Runtime::enterForeground() {
    if (!std::exchange(inBackground, false)) return;
    // Without this, the whole stay in the background would count as elapsed time in the next
    // frame.
    lastFrame = Clock::now();
    application->onForeground();
}

bool Runtime::setClipboard(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

void Runtime::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
            // The exchange stands last so that another button, or a press in the background, does
            // not mark the finger as down.
            if (event.button.button != SDL_BUTTON_LEFT || inBackground || std::exchange(fingerDown, true)) break;
            touches::begin(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown) touches::move(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a release whose press began a touch may end one.
            if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(fingerDown, false)) break;
            touches::end(toDesign(event.button.x, event.button.y));
            break;
        case SDL_TEXTEDITING:
            // An empty text means that the composition is over, and handleKey takes the editing
            // keys again.
            composing = event.edit.text[0] != '\0';
            TextInput::setComposition(event.edit.text);
            break;
        case SDL_TEXTINPUT:
            composing = false;
            TextInput::setComposition("");
            TextInput::insert(event.text.text);
            break;
    }
}

void Runtime::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: closed = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: view().setFrameSize({event.data1, event.data2}); break;
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        // Several of these may arrive for one return; enterForeground ignores the repeats.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: enterForeground(); break;
    }
}

void Runtime::handleKey(const SDL_KeyboardEvent& event) {
    // While it composes, the input method has the editing keys.
    if (composing) return;
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE: TextInput::eraseLast(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: TextInput::pressReturn(); break;
        case SDLK_v:
            // A plain v comes as SDL_TEXTINPUT instead.
            if (event.keysym.mod & KMOD_CTRL) paste();
            break;
    }
}

// Runs before each draw, so the rectangle follows a box that moves. Text input is started or
// stopped only when SDL's state differs from the focus.
void Runtime::followTextFocus() {
    const EditBox* focus = TextInput::getFocus();
    if (focus) placeInputMethod(*focus);
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // A composition cut off here may send no closing event, and a flag left set would keep
    // handleKey silent.
    composing = false;
    focus ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace eng
