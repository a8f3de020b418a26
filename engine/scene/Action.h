#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace eng {

class Node;
struct SpriteFrame;

/// Something that happens to a node over time. Made by the functions of `act`; one object serves one run at a time.
class Action : public Ref {
public:
    /// Maps the elapsed fraction of a change to how far the change has got.
    using Curve = std::function<float(float)>;

    int getTag() const { return tag; }
    Action* withTag(int newTag) {
        tag = newTag;
        return this;
    }

    /// Prepares a run, reading the node's present state. `root` is the outermost action of the run.
    virtual void start(Node* target, const Action* root) = 0;
    /// The part of the time that was not needed, once the action has ended; nothing while it goes on.
    virtual std::optional<float> step(float seconds) = 0;
    /// An action made of others hands the curve to each.
    virtual void setCurve(const Curve&) {}
    /// Whether a node is running this as its outermost action.
    bool isRunning() const { return owner != nullptr; }

private:
    friend class Node;
    friend class FrameTasks;

    int tag = -1;
    Node* owner = nullptr;
    unsigned long startFrame = 0;
    bool listed = false;
};

/// Times are seconds, angles are degrees clockwise. Null entries of a list are skipped.
namespace act {

Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* removeSelf();
Action* show();
Action* hide();

/// Fades start from the node's present opacity.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
Action* blink(float seconds, int times);

/// Moves and jumps that run together add up.
Action* moveBy(float seconds, Vec2 offset);
Action* moveTo(float seconds, Vec2 position);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// For a `Sprite`: shows the frames in turn, `loops` times or, when that is negative, for ever. The last frame stays.
Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, int loops = 1);
/// For a `ProgressBar`.
Action* progressTo(float seconds, float percentage);
/// For a `WaveGrid`: ripples it `waves` times.
Action* waves(float seconds, int columns, int rows, int waves, float amplitude);

Action* sequence(const std::vector<Action*>& actions);
/// All at once; ends with the longest.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
/// Applies the action to another node than the one that runs it.
Action* targeted(Node* target, Action* action);

/// t^rate.
Action* easeIn(Action* action, float rate);
/// t^(1 / rate).
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);
Action* easeBounceOut(Action* action);

}  // namespace act
}  // namespace eng
