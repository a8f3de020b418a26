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

}  // namespace fuzz
