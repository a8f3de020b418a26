#pragma once

#include <string>
#include <string_view>

#include "frame/QvCommon.h"

namespace fuzz {

/// The game without display, sound or network, on the packed content and a temporary writable folder.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::string folder;
};

/// An empty scene, fresh singletons, clock and seed, and an empty writable folder. Textures stay cached, for speed.
void resetGame();
/// Requests fail from now on.
void cutOffNetwork();
/// Writes a file below the writable folder, where it hides a packed file of the same name.
void writeFile(const std::string& name, std::string_view bytes);
Scene* stage();
void runFrames(int count);
/// Screens of phones have 1.7 to 3 pixels for each unit of the design; the sandbox has 1 until this is set.
inline constexpr float kDensities[] = {1, 1.7f, 2, 3};
/// Takes the first byte off the input, and gives the screen that many pixels for each unit, one of `kDensities`.
void takeDensity(std::string_view& input);

}  // namespace fuzz
