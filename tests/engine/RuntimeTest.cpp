/*
 * Runs a whole Runtime against a real SDL window and checks what the application, the scene and
 * the text input make of window events. Each helper builds one SDL event, pushes it and runs one
 * frame, so an event is dealt with before the next is sent. Touches and changes between background
 * and foreground end up in the fixture's diary, whose order the tests compare.
 */
#include "engine/platform/Runtime.h"

#include <SDL.h>

#include <cstring>

#include "engine/EngineTest.h"
#include "engine/ui/EditBox.h"

using namespace eng;
using namespace testing;

namespace {

/// A design of 400 x 200 in a frame of 800 x 400, fed with events as if from a window.
class RuntimeTest : public EngineTest {
protected:
    struct Game : Application {
        explicit Game(RuntimeTest& test) : test(test) {}

        bool onLaunch() override {
            View* view = View::create("test");
            view->setDesignResolution({400, 200}, ResolutionPolicy::ShowAll);
            Director::getInstance()->setView(view);
            view->openSurface();
            return true;
        }
        void onBackground() override { test.diary.push_back("background"); }
        void onForeground() override { test.diary.push_back("foreground"); }
        SurfaceAttributes getSurfaceAttributes() const override { return {}; }

        RuntimeTest& test;
    };

    // The driver is pinned first, while the fixture's own view is still set. That view then makes
    // way for the one that Game opens, and the listener is added after the first frame.
    RuntimeTest() {
        keepGraphicsDriverLoaded();
        Director::getInstance()->setView(nullptr);
        runtime.emplace(std::make_unique<Game>(*this), View::Config{{800, 400}, true, {}, "窗口"});
        runtime->runFrame();
        const auto noteTouch = [this](const char* what) {
            // Copies what, since the closure outlives this call. Returning true claims the touch,
            // without which the later phases would not be heard.
            return [=, this](const Touch& touch) {
                diary.push_back(fmt::format("{} {} {}", what, touch.location.x, touch.location.y));
                return true;
            };
        };
        scene->addTouchListener({false, noteTouch("began"), noteTouch("moved"), noteTouch("ended"), noteTouch("lost")});
    }

    // Puts the shared view configuration back to its defaults for later tests. The runtime member
    // is still alive here, as members are destroyed after this body.
    ~RuntimeTest() override { View::configure({}); }

    /// Unloading it would turn what its globals hold into leaks.
    static void keepGraphicsDriverLoaded() {
        Director::getInstance()->draw();
        // SDL counts these calls and nothing here gives them back, so a matching quit elsewhere
        // does not unload the driver.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_LoadLibrary(nullptr);
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        lastResult = runtime->runFrame();
    }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{type};
        event.button.button = button;
        // SDL_Event is a union, so filling both views of it gives the right coordinates whether
        // type means a button or a motion.
        event.button.x = event.motion.x = x;
        event.button.y = event.motion.y = y;
        send(event);
    }

    void window(Uint8 what, int width = 0, int height = 0) {
        send({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, width, height}});
    }

    // The characters must fit SDL's 32-byte field with their terminator, as strcpy checks no
    // length. The three signs used below take nine bytes in UTF-8.
    void text(Uint32 type, const char* characters) {
        SDL_Event event{type};
        std::strcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, characters);
        send(event);
    }

    void key(SDL_Keycode code) {
        SDL_Event event{SDL_KEYDOWN};
        event.key.keysym.sym = code;
        send(event);
    }

    std::optional<Runtime> runtime;
    // What the last frame returned: 0 while the program goes on, empty once the window was closed.
    std::optional<int> lastResult;
};

TEST_F(RuntimeTest, TheWindowBearsTheHostsTitleAndTheViewKeepsItsName) {
    const View* view = Director::getInstance()->getView();
    EXPECT_STREQ(SDL_GetWindowTitle(view->getWindow()), "窗口");
    EXPECT_EQ(view->getName(), "test");
}

// At scale 2 with y upwards, (100, 100) becomes (50, 200 - 50). At 400 x 400, ShowAll gives scale
// 1 and bars of 100 above and below, so the same point is (100, 200), the upper edge of the
// design. Motion without a press and the right button leave no entry.
TEST_F(RuntimeTest, TheLeftButtonIsAFingerAlsoInAResizedWindow) {
    mouse(SDL_MOUSEMOTION, 5, 5);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEMOTION, 200, 400);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 400);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    EXPECT_THAT(diary, ElementsAre("began 50 150", "moved 100 0", "ended 100 200"));
}

// Hidden and minimised together count as one change to the background, and shown and restored as
// one return. The release afterwards adds nothing, because its touch was already lost.
TEST_F(RuntimeTest, MinimisingCancelsTheTouchAndStopsTimeAndClosingEnds) {
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(lastResult, 0);
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_RESTORED);
    mouse(SDL_MOUSEBUTTONUP, 0, 0);
    EXPECT_THAT(diary, ElementsAre("began 0 200", "lost 0 200", "background", "foreground"));
    window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(lastResult, std::nullopt);
}

TEST_F(RuntimeTest, AnInputMethodKeepsTheEditingKeysWhileItComposes) {
    EditBox* box = scene->addChild(EditBox::create({200, 40}, "none.png"));
    box->setFont(kFont, 16);
    box->setPosition(200, 100);
    tap({200, 100});
    text(SDL_TEXTINPUT, "ab");
    key(SDLK_BACKSPACE);
    text(SDL_TEXTEDITING, "ㄘㄨㄣ");
    // During composition these two keys belong to the input method: the "a" stays and the box
    // keeps its focus. Once the text is committed, Return ends the editing.
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    text(SDL_TEXTINPUT, "村");
    EXPECT_EQ(box->getText(), "a村");
    key(SDLK_RETURN);
    EXPECT_EQ(TextInput::getFocus(), nullptr);
}

}  // namespace
