/*
 * Builds the actions that change a node over time, from tweens and instant effects up to
 * sequences, spawns and repeats of them. An action is started on a node and then stepped with the
 * seconds that have passed. A step gives nothing while the action goes on, and the seconds it did
 * not need once it has ended. Composites hand these seconds on, so that a chain keeps exact time
 * whatever the frame rate. The functions at the end only describe a change: the node's state is
 * read when the action starts.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/WaveGrid.h"
#include "engine/scene/FrameTasks.h"

namespace eng::act {
namespace {

using ActionList = std::vector<RefPtr<Action>>;

// Lets callers pass on what `targeted` or an easing gave, which may be null.
ActionList withoutNulls(const std::vector<Action*>& actions) {
    ActionList list;
    for (Action* action : actions) {
        if (action) list.emplace_back(action);
    }
    return list;
}

/// A change over a fixed time. `Begin` reads the node's state and gives the function that applies a progress.
class Tween : public Action {
public:
    using Apply = std::function<void(float progress)>;
    using Begin = std::function<Apply(Node* target)>;

    Tween(float duration, Begin begin) : duration(duration), begin(std::move(begin)) {}

    // Runs again for each pass of a repeat, so every pass sets out from the state that the last
    // one left.
    void start(Node* target, const Action*) override {
        elapsed = 0;
        apply = begin(target);
    }

    // With a duration of 1, 0.9 elapsed and a step of 0.25, it applies 1 and gives back 0.15.
    std::optional<float> step(float seconds) override {
        elapsed += seconds;
        // Frame times add up with rounding errors; without the tolerance, a sum just short of the
        // duration would cost one more frame.
        const bool ended = elapsed >= duration - FrameTasks::kTimeTolerance;
        const float fraction = ended ? 1 : static_cast<float>(elapsed / duration);
        // The curve is left out at the end, so the last progress is exactly 1 whatever the curve
        // makes of it. An empty `apply` only lets the time pass.
        if (apply) apply(curve && !ended ? curve(fraction) : fraction);
        if (!ended) return std::nullopt;
        // An end within the tolerance would give a rest below zero, and a negative duration would
        // give back more time than came in; both are held off here.
        return std::max(0.0f, static_cast<float>(elapsed - std::max(duration, 0.0f)));
    }

    void setCurve(const Curve& outer) override {
        // The curve set last bends the time first. With powers of 2 inside and 3 outside, 0.5
        // becomes 0.125 and then 0.015625.
        curve = curve ? Curve([inner = curve, outer](float t) { return inner(outer(t)); }) : outer;
    }

private:
    float duration;
    Begin begin;
    Apply apply;
    Curve curve;
    double elapsed = 0;
};

// Takes no time: the effect runs in the step rather than at the start, and all the seconds go on
// to what follows.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> effect) : effect(std::move(effect)) {}

    void start(Node* node, const Action*) override { target = node; }

    std::optional<float> step(float seconds) override {
        effect(target);
        return seconds;
    }

private:
    std::function<void(Node*)> effect;
    Node* target = nullptr;
};

/// An action made of others.
class Composite : public Action {
public:
    explicit Composite(ActionList parts) : parts(std::move(parts)) {}

    // Nested composites all receive the same outermost action, so each level can tell when the
    // whole run has been stopped.
    void start(Node* node, const Action* outermost) override {
        target = node;
        root = outermost;
        restart();
    }

    // Each part is eased over its own duration; the curve does not span the composite as a whole.
    void setCurve(const Curve& curve) override {
        for (Action* part : parts) part->setCurve(curve);
    }

protected:
    virtual void restart() = 0;
    /// A part may remove the node or stop the run; nothing more happens then.
    bool wasStopped() const { return !root->isRunning(); }

    ActionList parts;
    Node* target = nullptr;
    const Action* root = nullptr;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    // Several parts may pass in one step. With parts of 0.1 and 0.5 seconds and a step of 0.25,
    // the first gives back 0.15 and the second starts and uses it at once. An empty sequence gives
    // all its time back.
    std::optional<float> step(float seconds) override {
        while (current < parts.size()) {
            const std::optional<float> rest = parts[current]->step(seconds);
            // Must come before the next part starts, or that part would begin on a node whose run
            // is over.
            if (!rest || wasStopped()) return std::nullopt;
            seconds = *rest;
            startPart(current + 1);
        }
        return seconds;
    }

private:
    void restart() override { startPart(0); }

    // An index past the last part is valid and marks the end of the sequence.
    void startPart(std::size_t index) {
        current = index;
        if (current < parts.size()) parts[current]->start(target, root);
    }

    std::size_t current = 0;
};

// Lasts as long as its longest part.
class Spawn : public Composite {
public:
    using Composite::Composite;

    std::optional<float> step(float seconds) override {
        // The part that ends last leaves the least. Parts of 0.1 and 0.2 seconds in a step of 0.25
        // leave 0.15 and 0.05, and 0.05 is given back.
        float shortestRest = seconds;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            // Stepping an ended part again would run an instant effect a second time.
            if (ended[index]) continue;
            const std::optional<float> rest = parts[index]->step(seconds);
            if (wasStopped()) return std::nullopt;
            ended[index] = rest.has_value();
            shortestRest = std::min(shortestRest, rest.value_or(0));
        }
        if (std::find(ended.begin(), ended.end(), false) != ended.end()) return std::nullopt;
        return shortestRest;
    }

private:
    void restart() override {
        ended.assign(parts.size(), false);
        // All parts start before any is stepped, so each reads the node as it was before the
        // others changed it.
        for (Action* part : parts) part->start(target, root);
    }

    std::vector<bool> ended;
};

class Repeat : public Composite {
public:
    static constexpr int kForever = -1;

    // A null action leaves no parts, and `restart` then sets no passes at all, even for an endless
    // repeat.
    Repeat(Action* action, int times) : Composite(withoutNulls({action})), times(times) {}

    std::optional<float> step(float seconds) override {
        while (timesLeft != 0) {
            const std::optional<float> rest = parts.front()->step(seconds);
            if (!rest || wasStopped()) return std::nullopt;
            // Compared before `seconds` is overwritten with the rest.
            const bool tookNoTime = *rest >= seconds - FrameTasks::kTimeTolerance;
            seconds = *rest;
            // Leaves before the restart below, so the part is not started again after its last
            // pass. Three passes of an instant action all run within one step.
            if (timesLeft != kForever && --timesLeft == 0) break;
            parts.front()->start(target, root);
            // An endless repeat of something instant runs once a frame.
            if (timesLeft == kForever && tookNoTime) return std::nullopt;
        }
        return seconds;
    }

private:
    void restart() override {
        timesLeft = parts.empty() ? 0 : times;
        if (timesLeft != 0) parts.front()->start(target, root);
    }

    int times;
    int timesLeft = 0;
};

// Ignores the node it is started on and acts on its own, which it keeps alive. The outermost
// action is passed through, so stopping the run still reaches the composites inside.
class Targeted : public Action {
public:
    Targeted(Node* node, Action* action) : node(node), action(action) {}

    void start(Node*, const Action* root) override { action->start(node, root); }
    std::optional<float> step(float seconds) override { return action->step(seconds); }
    void setCurve(const Curve& curve) override { action->setCurve(curve); }

private:
    RefPtr<Node> node;
    RefPtr<Action> action;
};

Action* tween(float seconds, Tween::Begin begin) { return make<Tween>(seconds, std::move(begin)); }

Action* instant(std::function<void(Node*)> effect) { return make<Instant>(std::move(effect)); }

// Drops the fraction, so halfway from 0 to 255 is 127. Curves that overshoot give a progress
// beyond 0 to 1, hence the clamp: 1.1 would make 280.
int mixChannel(int from, int to, float progress) {
    const float mixed = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    return std::clamp(static_cast<int>(mixed), 0, 255);
}

/// Follows a path of offsets from where the node was, keeping whatever else has moved the node meanwhile.
Tween::Apply followPath(Node* node, std::function<Vec2(float)> offsetAt) {
    return [node, offsetAt = std::move(offsetAt), origin = node->getPosition(),
            lastPlaced = node->getPosition()](float progress) mutable {
        // Any move since the last placing shifts the origin. If the node was placed at x = 10 and
        // now stands at 15, the origin moves by 5. This is how two moves in one spawn add up.
        origin += node->getPosition() - lastPlaced;
        lastPlaced = origin + offsetAt(progress);
        node->setPosition(lastPlaced);
    };
}

// The factor 4 brings the parabola to `height` at the middle of each arc, as 4 * 0.5 * 0.5 is 1.
// At progress 1 a whole number of jumps leaves `arc` at 0, so the node lands on the offset. With
// no jumps the path is a straight line.
Tween::Apply jump(Node* node, Vec2 offset, float height, int jumps) {
    return followPath(node, [=](float progress) {
        const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return offset * progress + Vec2(0, height * 4 * arc * (1 - arc));
    });
}

Tween::Apply rescale(Node* node, Vec2 to) {
    return [node, to, from = Vec2(node->getScaleX(), node->getScaleY())](float progress) {
        node->setScale(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress));
    };
}

Tween::Apply turn(Node* node, float from, float degrees) {
    return [=](float progress) { node->setRotation(from + degrees * progress); };
}

// Changes the action itself and returns it, with no wrapper around it. Null passes through.
Action* eased(Action* action, const Action::Curve& curve) {
    if (action) action->setCurve(curve);
    return action;
}

/// About a tenth beyond the ends.
constexpr float kOvershoot = 1.70158f;

// Runs below 0 before it rises to 1: with an overshoot of 1.70158, 0.5 gives about -0.088.
float backIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// The first half follows the curve and the second half mirrors it.
float inThenOut(float t, const Action::Curve& in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three ever lower rebounds, all parabolas of one gravity.
float bounceOut(float t) {
    struct Arc {
        float end, peakTime, peak;
    };
    constexpr float kUnits = 2.75f;
    // Each arc is a square around its `peakTime`, and neighbours meet at 1, the floor: at time 1
    // the second gives 0.25 + 0.75. For t = 0.5 the time is 1.375, which gives about 0.766.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kUnits, 2.625f, 0.984375f}};
    const float time = t * kUnits;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return (time - arc.peakTime) * (time - arc.peakTime) + arc.peak;
    }
    // Reached from t = 1 on, where no arc's end lies beyond the time.
    return 1;
}

}  // namespace

Action* delay(float seconds) {
    return tween(seconds, [](Node*) { return Tween::Apply(); });
}

Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node*) {
        if (function) function();
    });
}

Action* removeSelf() {
    return instant([](Node* node) { node->removeFromParent(); });
}

Action* show() {
    return instant([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return instant([](Node* node) { node->setVisible(false); });
}

Action* fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node* node) {
        return
            [=, from = node->getOpacity()](float progress) { node->setOpacity(mixChannel(from, opacity, progress)); };
    });
}

Action* fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action* tintTo(float seconds, Color3 color) {
    return tween(seconds, [=](Node* node) {
        return [=, from = node->getColor()](float progress) {
            node->setColor({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                            mixChannel(from.b, color.b, progress)});
        };
    });
}

// Each blink is hidden for its first half and visible for its second. The end restores what the
// node was at the start, since the remainder at progress 1 is 0 and would hide it.
Action* blink(float seconds, int times) {
    return tween(seconds, [=](Node* node) {
        return [=, wasVisible = node->isVisible()](float progress) {
            node->setVisible(progress >= 1 ? wasVisible : std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action* moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Action* moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node* node) { return jump(node, offset, height, jumps); });
}

// The offset is measured at the start. Whatever else moves the node meanwhile shifts the end point
// by as much.
Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node* node) { return jump(node, position - node->getPosition(), height, jumps); });
}

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node* node) { return rescale(node, {scaleX, scaleY}); });
}

// The goal is worked out at each start, so three repeats with a factor of 2 make the node 8 times
// as large.
Action* scaleBy(float seconds, float factor) {
    return tween(seconds,
                 [=](Node* node) { return rescale(node, Vec2(node->getScaleX(), node->getScaleY()) * factor); });
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node* node) {
        // Drops whole turns, and the remainder then picks the shorter way round: from 350 to 10
        // degrees it turns by 20 and ends at 370.
        const float from = std::fmod(node->getRotation(), 360.0f);
        return turn(node, from, std::remainder(degrees - from, 360.0f));
    });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node* node) { return turn(node, node->getRotation(), degrees); });
}

Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, int loops) {
    std::vector<RefPtr<SpriteFrame>> held(frames.begin(), frames.end());
    // Null frames go before the count is taken, so they add no time to the pass.
    std::erase(held, nullptr);
    const int count = static_cast<int>(held.size());
    Action* onePass = tween(secondsPerFrame * static_cast<float>(count), [held, count](Node* node) -> Tween::Apply {
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (!sprite || count == 0) return {};
        return [=, shown = -1](float progress) mutable {
            // Progress 1 would give `count`, one past the last frame. With 4 frames, 0.5 shows
            // index 2 and 1 stays at index 3.
            const int index = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
            // Sets a frame only when the index changes; the -1 makes sure that the first one is
            // shown.
            if (std::exchange(shown, index) != index) sprite->showFrame(held[index]);
        };
    });
    return loops < 0 ? forever(onePass) : repeat(onePass, loops);
}

Action* progressTo(float seconds, float percentage) {
    return tween(seconds, [=](Node* node) -> Tween::Apply {
        auto* bar = dynamic_cast<ProgressBar*>(node);
        if (!bar) return {};
        return [=, from = bar->getPercentage()](float progress) {
            bar->setPercentage(std::lerp(from, percentage, progress));
        };
    });
}

Action* waves(float seconds, int columns, int rows, int waves, float amplitude) {
    return tween(seconds, [=](Node* node) -> Tween::Apply {
        auto* grid = dynamic_cast<WaveGrid*>(node);
        if (!grid) return {};
        return [=](float progress) {
            // A whole number of turns, so the phase ends at the same point of the wave as it
            // began.
            const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(waves) * progress;
            grid->setRipple({columns, rows, phase, amplitude});
        };
    });
}

Action* sequence(const std::vector<Action*>& actions) { return make<Sequence>(withoutNulls(actions)); }

Action* spawn(const std::vector<Action*>& actions) { return make<Spawn>(withoutNulls(actions)); }

// The clamp keeps a negative count from being taken for `kForever`; it means no passes instead.
Action* repeat(Action* action, int times) { return make<Repeat>(action, std::max(times, 0)); }

Action* forever(Action* action) { return make<Repeat>(action, Repeat::kForever); }

Action* targeted(Node* target, Action* action) { return target && action ? make<Targeted>(target, action) : nullptr; }

Action* easeIn(Action* action, float rate) {
    return eased(action, [rate](float t) { return std::pow(t, rate); });
}

// The inverse of `easeIn` rather than its mirror image: with a rate of 2, 0.5 gives about 0.71.
// The rate must not be 0.
Action* easeOut(Action* action, float rate) { return easeIn(action, 1 / rate); }

// With a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
Action* easeInOut(Action* action, float rate) {
    return eased(action, [rate](float t) { return inThenOut(t, [rate](float u) { return std::pow(u, rate); }); });
}

Action* easeBackIn(Action* action) {
    return eased(action, [](float t) { return backIn(t, kOvershoot); });
}

// `backIn` turned about the middle, so it passes the goal and then settles: 0.5 already gives
// about 1.088.
Action* easeBackOut(Action* action) {
    return eased(action, [](float t) { return 1 - backIn(1 - t, kOvershoot); });
}

Action* easeBackInOut(Action* action) {
    // Each half covers half the distance, so it overshoots harder to reach as far.
    return eased(action, [](float t) { return inThenOut(t, [](float u) { return backIn(u, kOvershoot * 1.525f); }); });
}

Action* easeBounceOut(Action* action) { return eased(action, bounceOut); }

}  // namespace eng::act
