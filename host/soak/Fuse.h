#pragma once

#include "soak/Life.h"

namespace soak {

/// Kills the game's process, without warning, after so many frames, requests or steps of writing files. Or it fills
/// the disk at such a step, and kills a while later.
class Fuse {
public:
    explicit Fuse(Life& life);

    /// `reach` scales how long it may burn: 1 is a few seconds, requests or files. Does nothing once it is lit.
    void light(int reach);
    [[noreturn]] void kill(const std::string& when);
    bool isDiskFull() const { return diskFull; }

    /// For the wrappers of the system's file calls. Says whether the step is the one to be killed in.
    bool burnFileStep();

    std::function<void()> beforeFileStep;
    /// While set, a game whose disk is full lives on.
    bool sparesFullDisk = false;

private:
    enum class Unit { None, Frame, Request, FileStep, FreeFileStep };

    bool burn(Unit burnt) { return unit == burnt && --left <= 0; }

    Life& life;
    Unit unit = Unit::None;
    int left = 0;
    bool diskFull = false;
};

}  // namespace soak
