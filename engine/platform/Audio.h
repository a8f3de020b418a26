#pragma once

#include <chrono>
#include <functional>
#include <string>

/// Plays Ogg files of the search paths. Without a sound device everything works, in silence.
namespace eng::audio {

inline constexpr int kNoHandle = -1;

/// Starts on the first call; `play` and `preload` start it too.
bool start();
/// A sound is decoded whole, music too, so a longer one is refused like a damaged file. Ten minutes until set.
void setLongestSound(std::chrono::seconds longest);
void end();
/// A handle above 0, or `kNoHandle` when the file is missing or known to be damaged.
int play(const std::string& name, bool loop, float volume);
void setVolume(int handle, float volume);
void stop(int handle);
void pauseAll();
void resumeAll();
/// Decodes off the frame thread and reports once, on the main loop, never inside the call.
void preload(const std::string& name, std::function<void(bool loaded)> done);
/// Stops what plays from the file and forgets it.
void uncache(const std::string& name);
void uncacheAll();

/// Blocks until every decode has ended and is due in the next frame, so that a driven run repeats frame for frame.
void waitUntilIdle();
/// Whether any preload has still to report.
bool isBusy();
/// Is told of each `play` that gave a handle.
void setPlayObserver(std::function<void(const std::string& name, bool loop, float volume)> observer);

}  // namespace eng::audio
