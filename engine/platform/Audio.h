#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

/// Plays Ogg files of the search paths. Without a sound device everything works, in silence.
namespace eng::audio {

inline constexpr int kNoHandle = -1;

/// Starts on the first call; `play` and `preload` start it too.
bool start();
/// A sound is decoded whole, music too, so a longer one is refused like a damaged file. Ten minutes until set.
void setLongestSound(std::chrono::seconds longest);
/// Whether a file of these bytes plays: it is decoded as `play` would decode it, at most `longest` of it, on a thread
/// like the one that plays it, and waited for. False too when no such thread can start, as nothing then shows that it
/// plays. The samples are not kept.
bool decodes(std::string_view bytes, std::chrono::seconds longest);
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
/// Whether every decoding thread fails to start from now on, as when the machine has no more threads to give.
void refuseThreads(bool refused);
/// Is told of each `play` that gave a handle.
void setPlayObserver(std::function<void(const std::string& name, bool loop, float volume)> observer);

}  // namespace eng::audio
