#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

/// The loaded animation data. A data set is named after its file: "008/ef_000.ssbp" is "ef_000".
namespace animations {

/// Cheap when the set is loaded already. False and a log line when the file is missing or damaged.
bool addData(const std::string& fileName);
/// Players keep the data that they have.
void removeData(const std::string& dataName);
void removeAllData();
/// Makes room for this many parts drawn in one frame.
void reserveEffectBuffer(int parts);

}  // namespace animations

/// Plays the keyframed animations of one data set around its position.
class AnimationPlayer : public Node {
public:
    static constexpr int kEndless = 0;

    /// Never null: a player without data shows nothing and ends each play with the next frame.
    static AnimationPlayer* create(const std::string& dataName) { return make<AnimationPlayer>(dataName); }
    explicit AnimationPlayer(const std::string& dataName);
    ~AnimationPlayer() override;

    /// After the last loop, whose last frame stays. It may start another play, replace itself or remove the player.
    std::function<void()> onPlayEnd;
    /// With the text of each event whose frame is reached.
    std::function<void(const std::string& text)> onUserData;

    void play(const std::string& animationName, int loops = kEndless, int startFrame = 0);
    void stop();

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Playback;

    /// False when a handler has stopped, restarted or removed the player.
    bool reportEvents();
    void finish();

    std::unique_ptr<Playback> playback;
};

}  // namespace eng
