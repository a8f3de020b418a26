/*
 * Advances the game one step at a time and moves it from scene to scene, with drawing kept apart
 * from stepping. `replaceScene` just notes a request; `step` acts on it in `advanceScenes`, once
 * posted work, actions, updates and timers have run. During a fade `leavingScene` and
 * `runningScene` are both on stage until `finishTransition` lets the old one go, and `draw` blends
 * the two from the same fields.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/platform/View.h"
#include "engine/scene/FrameTasks.h"
#include "engine/scene/Layer.h"

namespace eng {

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

Director::Director() = default;
Director::~Director() = default;

View* Director::getView() const { return view; }

void Director::setView(View* newView) {
    renderer.reset();
    view = newView;
}

Size Director::getVisibleSize() const { return view ? view->getDesignSize() : View::Config().frameSize; }

void Director::replaceScene(Scene* scene, float crossFadeSeconds) {
    if (!scene || scene == runningScene) return;
    // The scene passed over may already hold actions or timers, started before it entered.
    if (nextScene && nextScene != scene) nextScene->cancelTasks();
    nextScene = scene;
    nextFadeSeconds = crossFadeSeconds;
}

Scene* Director::getRunningScene() const { return runningScene; }

void Director::step() {
    if (loopStopped) return;
    FrameTasks::get().beginFrame();
    wallclock::advance(frameInterval);
    mainloop::runPosted();
    FrameTasks::get().run(frameInterval);
    advanceScenes();
    pool::drain();
}

void Director::advanceScenes() {
    if (leavingScene) {
        fadeElapsed += frameInterval;
        // A new request cuts the present fade short, so at most two scenes are on stage. The slack
        // lets a 0.5 s fade end after 30 steps of 1/60 s even when their sum falls a hair short.
        if (nextScene || fadeElapsed >= fadeSeconds - FrameTasks::kTimeTolerance) finishTransition();
    }
    if (!nextScene) return;

    fadeSeconds = nextFadeSeconds;
    fadeElapsed = 0;
    // Taken out before `enter`, so that a scene asked for from the new scene's `onEnter` waits for
    // the next step.
    RefPtr<Scene> incoming = std::move(nextScene);
    if (fadeSeconds > 0) {
        leavingScene = runningScene;
    } else {
        leave(runningScene);
    }
    runningScene = incoming;
    incoming->enter();
    if (!leavingScene) incoming->endTransition();
}

void Director::finishTransition() {
    leave(std::exchange(leavingScene, nullptr));
    runningScene->endTransition();
}

void Director::leave(Scene* scene) {
    if (!scene) return;
    scene->exit();
    // Comes after `exit`, to catch what `onExit` starts as well.
    scene->cancelTasks();
}

GlRenderer& Director::getRenderer() {
    if (!renderer) {
        if (!view) view = View::create("");
        view->openSurface();
        renderer = std::make_unique<GlRenderer>();
    }
    return *renderer;
}

void Director::draw() {
    GlRenderer& gl = getRenderer();
    const auto drawScene = [&](Scene* scene) {
        gl.beginFrame(view->getViewport(), view->getDesignSize());
        if (scene) scene->visit(gl, {});
        gl.endFrame();
    };

    if (!leavingScene) {
        drawScene(runningScene);
        return;
    }
    drawScene(leavingScene);
    gl.keepFrame();
    drawScene(runningScene);
    // At 0.25 s of a 1 s fade the old picture gets 0.75. The divisor is above 0, since
    // `leavingScene` is set only for a positive time.
    gl.drawKeptFrame(1 - std::clamp(fadeElapsed / fadeSeconds, 0.0f, 1.0f));
}

Image Director::capture() {
    draw();
    return GlRenderer::readPixels(view->getFrameSize());
}

void Director::purgeCaches() {
    frames::removeAll();
    textures::removeAll();
}

void Director::reset() {
    leave(std::exchange(leavingScene, nullptr));
    leave(std::exchange(runningScene, nullptr));
    leave(std::exchange(nextScene, nullptr));
    touches::cancelAll();
    // Comes after the scenes have left, so that work posted by their `onExit` is dropped too.
    mainloop::discardPosted();
    pool::drain();
    FrameTasks::get().clear();
    purgeCaches();
    pool::drain();
    loopStopped = false;
}

}  // namespace eng
