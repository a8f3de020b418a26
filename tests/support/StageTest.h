#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/gfx/Image.h"

/// A running, empty scene of 1136 x 640 on a virtual clock with a fixed seed, and an empty writable folder. The search
/// paths are the packed "data" folder, the writable folder and the server's resource folders.
class StageTest : public testing::Test {
protected:
    StageTest();
    ~StageTest() override;

    static void runFrames(int count);
    static void runSeconds(float seconds);
    /// A touch that begins and ends at the point, and one frame.
    static void tap(eng::Vec2 point);
    /// A touch that moves from one point to the other over ten frames.
    static void drag(eng::Vec2 from, eng::Vec2 to);
    /// The colour on screen at a point of the scene.
    static eng::Color3 pixelAt(eng::Vec2 point);
    static void saveScreenshot(const std::string& path);
    /// Writes a file below the writable folder.
    void writeFile(const std::string& name, const std::string& bytes) const;

    std::string home;                   ///< The writable folder, ending with a separator.
    std::vector<std::string> warnings;  ///< The log's warnings so far.
    eng::RefPtr<eng::Scene> scene;
};
