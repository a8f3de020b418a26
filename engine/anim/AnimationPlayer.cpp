/*
 * Keeps loaded animation data by name and plays clips from it. `play` picks a clip and schedules
 * updates; an update moves the frame on, reports the events it reaches and wraps or ends the loop,
 * and `draw` poses the parts at the current frame. Handlers run in the middle of an update and may
 * start or stop a play, so `reportEvents` compares the `run` count before the update goes on.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/AnimationData.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Files.h"

namespace eng {
namespace {

/// Keeps a frame that is due from being missed through rounding.
constexpr double kFrameTolerance = 1e-3;

std::map<std::string, RefPtr<AnimationData>>& dataSets() {
    // Never destroyed, so it stays usable while other static objects are torn down.
    static auto* instance = new std::map<std::string, RefPtr<AnimationData>>;
    return *instance;
}

AnimationData* findData(const std::string& dataName) {
    const auto entry = dataSets().find(dataName);
    return entry == dataSets().end() ? nullptr : entry->second.get();
}

/// The poses of the parts of the player that is being drawn.
std::vector<DrawState>& effectBuffer() {
    static std::vector<DrawState> poses;
    return poses;
}

}  // namespace

namespace animations {

bool addData(const std::string& fileName) {
    // Folder and extension are dropped, so files with the same stem share one entry, and the first
    // one loaded stays.
    const std::string dataName = std::filesystem::path(files::normalName(fileName)).stem();
    if (findData(dataName)) return true;
    AnimationData* data = AnimationData::load(fileName);
    if (data) dataSets()[dataName] = data;
    return data != nullptr;
}

void removeData(const std::string& dataName) { dataSets().erase(dataName); }

void removeAllData() { dataSets().clear(); }

// A negative count would turn into a huge size, hence the lower bound.
void reserveEffectBuffer(int parts) { effectBuffer().reserve(std::max(parts, 0)); }

}  // namespace animations

struct AnimationPlayer::Playback {
    std::string dataName;
    RefPtr<AnimationData> data;
    // Points into `data`, which must be held for as long as this is used; null while no known
    // animation is chosen.
    const AnimationData::Clip* clip = nullptr;
    double frame = 0;
    // Counts the running loop too.
    int loopsLeft = kEndless;
    std::size_t nextEvent = 0;
    /// Goes up with each play and stop, so that a step notices when a handler has taken over.
    int run = 0;
};

AnimationPlayer::AnimationPlayer(const std::string& dataName)
    : playback(std::make_unique<Playback>(Playback{dataName, findData(dataName)})) {}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::play(const std::string& animationName, int loops, int startFrame) {
    Playback& now = *playback;
    // Finds data that was added after the player was made.
    if (!now.data) now.data = findData(now.dataName);
    const bool known = now.data && now.data->clips.contains(animationName);
    if (!known) logging::unusable("animation", animationName);

    now.clip = known ? &now.data->clips.at(animationName) : nullptr;
    now.loopsLeft = std::max(loops, kEndless);
    ++now.run;
    if (now.clip) {
        const int first = std::clamp(startFrame, 0, now.clip->frameCount - 1);
        const auto& events = now.clip->events;
        now.frame = first;
        // Relies on events sorted by frame: a start at 10 skips those before 10, and the next
        // update still reports one at 10.
        now.nextEvent = std::ranges::lower_bound(events, first, {}, &AnimationData::Event::frame) - events.begin();
    }
    scheduleUpdate();
}

void AnimationPlayer::stop() {
    ++playback->run;
    unscheduleUpdate();
}

void AnimationPlayer::update(float seconds) {
    Playback& now = *playback;
    if (!now.clip) return finish();

    now.frame += seconds * now.clip->framesPerSecond;
    // Events come before the wrap, so a long step loses none: with 30 frames, frame 64 reports the
    // whole loop, wraps to 34, reports it again, wraps to 4 and reports those up to 4.
    while (reportEvents() && now.frame + kFrameTolerance >= now.clip->frameCount) {
        if (now.loopsLeft != kEndless && --now.loopsLeft == 0) return finish();
        now.frame -= now.clip->frameCount;
        now.nextEvent = 0;
    }
}

bool AnimationPlayer::reportEvents() {
    Playback& now = *playback;
    const int run = now.run;
    const auto& events = now.clip->events;
    while (now.nextEvent < events.size() && events[now.nextEvent].frame <= now.frame + kFrameTolerance) {
        // The index moves on before the handler runs, because a play inside the handler sets it
        // anew.
        const std::string& text = events[now.nextEvent++].text;
        if (const auto handler = onUserData) handler(text);
        if (now.run != run || !isRunning()) return false;
    }
    return true;
}

void AnimationPlayer::finish() {
    // Comes before the handler, as a later stop would cancel a play that the handler starts.
    stop();
    // A copy, as the handler may replace itself.
    if (const auto handler = onPlayEnd) handler();
}

void AnimationPlayer::draw(Renderer& renderer, const DrawState& state) {
    const AnimationData::Clip* clip = playback->clip;
    if (!clip) return;
    // After the last loop the frame lies at or past the clip's end, so it is held at the last one.
    const auto frame = static_cast<float>(std::min(playback->frame + kFrameTolerance, clip->frameCount - 1.0));

    std::vector<DrawState>& poses = effectBuffer();
    poses.clear();
    for (const AnimationData::Part& part : clip->parts) {
        // A parent has to come before its children in `parts`, or its pose is not there yet.
        const DrawState& parent = part.parent == AnimationData::kNone ? state : poses[part.parent];
        const DrawState own = part.poseAt(frame);
        // Alpha builds up from parent to child, 128 under 128 giving 64, while the colour comes
        // from the player and the part alone.
        const DrawState pose{parent.transform * own.transform, own.tint * Color4(state.tint.rgb(), parent.tint.a)};
        // Parts without a cell are added too, since `poses` is indexed like `parts`.
        poses.push_back(pose);
        if (const int index = part.cellAt(frame); index != AnimationData::kNone) {
            const AnimationData::Cell& cell = playback->data->cells[index];
            renderer.drawRect(pose, cell.area, cell.texture, cell.source, part.blendMode);
        }
    }
}

}  // namespace eng
