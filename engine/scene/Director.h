#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace eng {

class GlRenderer;
class Scene;
class View;
struct Image;

/// Runs the frames and the scenes.
class Director {
public:
    static Director* getInstance();

    View* getView() const;
    void setView(View* newView);
    /// The design size of the view; 1136 x 640 without one.
    Size getVisibleSize() const;
    /// The fixed step, 1/60 s unless set.
    void setFrameInterval(float seconds) { frameInterval = seconds; }
    float getFrameInterval() const { return frameInterval; }

    /// The change happens at the end of the frame; of several asked for in one frame the last holds. With a time it is
    /// a cross-fade: the new scene enters at its start, the old one leaves at its end. From the ask to the end of the
    /// change no scene takes touches.
    void replaceScene(Scene* scene, float crossFadeSeconds = 0);
    /// During a cross-fade, the incoming scene.
    Scene* getRunningScene() const;
    bool isInTransition() const { return leavingScene.get() != nullptr; }
    /// A change has been asked for, or a cross-fade is under way: the scene on show is on its way out.
    bool isChangingScene() const { return isInTransition() || nextScene.get() != nullptr; }
    /// The scene that is on show once the change asked for has begun: the next one, or else the running one.
    Scene* getComingScene() const { return nextScene ? nextScene.get() : runningScene.get(); }

    /// While the loop is stopped, `step` does nothing.
    void stopLoop() { loopStopped = true; }
    void startLoop() { loopStopped = false; }
    bool isLoopStopped() const { return loopStopped; }
    /// One frame of the game, without drawing: posted work, actions, updates, timers, scene change, the pool.
    void step();
    /// Draws the scene as it stands, without presenting it.
    void draw();
    /// Draws, and reads the frame back.
    Image capture();
    /// Opens the view's surface on first use.
    GlRenderer& getRenderer();

    /// Empties the frame and texture caches. What is on show stays.
    void purgeCaches();
    /// Leaves the scenes and drops timers, posted work and caches. The view stays.
    void reset();

private:
    Director();
    ~Director();

    void advanceScenes();
    void finishTransition();
    static void leave(Scene* scene);

    RefPtr<View> view;
    std::unique_ptr<GlRenderer> renderer;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> leavingScene;
    RefPtr<Scene> nextScene;
    float nextFadeSeconds = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    float frameInterval = 1.0f / 60;
    bool loopStopped = false;
};

}  // namespace eng
