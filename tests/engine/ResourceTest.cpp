/*
 * Checks how textures, sprite sheets, fonts and animation data are loaded, cached and let go. The
 * tests write their own files, except where a file is meant to be absent, and load them by name. A
 * failed load is judged twice: by its empty result and by the log lines that the fixture collects
 * in warnings. The later tests look at the shared caches, where a file has one entry however its
 * name is spelt.
 */
#include "EngineTest.h"
#include "engine/anim/AnimationData.h"
#include "engine/anim/AnimationPlayer.h"

using namespace eng;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ResourceTest = EngineTest;

TEST_F(ResourceTest, WhatIsMissingGivesNullAndOneLogLine) {
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_FALSE(Sprite::createWithFrameName("absent frame"));
    EXPECT_FALSE(frames::addSheet("absent.plist"));
    EXPECT_FALSE(Label::createWithTtf("a", "absent.ttf", 20));
    EXPECT_FALSE(Label::createWithBitmapFont("a", "absent.fnt"));
    EXPECT_FALSE(animations::addData("absent.ssbp"));
    // ElementsAre also fixes the number and the order, so a loader that logs twice or not at all
    // fails here.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("absent.png"), HasSubstr("absent frame"), HasSubstr("absent.plist"),
                                      HasSubstr("absent.ttf"), HasSubstr("absent.fnt"), HasSubstr("absent.ssbp")));
}

TEST_F(ResourceTest, WhatIsDamagedGivesNullAndALogLineThatNamesIt) {
    using Load = std::function<bool(const std::string&)>;
    const Load texture = [](const auto& name) { return textures::load(name) != nullptr; };
    const Load ttf = [](const auto& name) { return Label::createWithTtf("a", name, 20) != nullptr; };
    const Load bitmapFont = [](const auto& name) { return Label::createWithBitmapFont("a", name) != nullptr; };
    const auto atlas = [](const std::string& rect) {
        return "<plist><dict><key>frames</key><dict><key>f</key><string>" + rect + "</string></dict></dict></plist>";
    };
    const std::string png = quarters().encodePng();
    const std::string good = packed(quarters());
    // This picture is intact despite its name. The last bad.fnt case refers to it, so that only
    // the three-number glyph can be at fault there.
    writeFile("bad.png", png);
    // An intact texture for the atlas.plist cases, which must fail through their plist alone.
    writeFile("atlas.pvr.ccz", good);

    // The three replace calls put in as many bytes as they take out, so those files keep their
    // full length and only their content is wrong.
    const std::tuple<std::string, std::string, Load> cases[] = {
        {"empty.png", "", texture},
        {"cut.png", png.substr(0, png.size() / 2), texture},
        {"head.pvr.ccz", good.substr(0, 10), texture},
        {"cut.pvr.ccz", good.substr(0, good.size() - 5), texture},
        {"wider.pvr.ccz", std::string(good).replace(4, 1, "\x15"), texture},
        {"huge.pvr.ccz", std::string(good).replace(4, 4, "\xff\xff\xff\x7f"), texture},
        {"scrambled.pvr.ccz", std::string(good).replace(12, 1, "?"), texture},
        {"atlas.plist", "<plist><dict><key>fra", frames::addSheet},
        {"atlas.plist", atlas("0 0 ten"), frames::addSheet},
        {"atlas.plist", atlas("15 0 10 10"), frames::addSheet},
        {"bad.ttf", png, ttf},
        {"bad.fnt", "{\"image\":", bitmapFont},
        {"bad.fnt", R"({"image": "bad.png", "lineHeight": 9, "glyphs": {"a": [0, 0, 5]}})", bitmapFont},
        {"bad.ssbp", "\x01\x02", animations::addData},
    };
    for (const auto& [name, bytes, load] : cases) {
        writeFile(name, bytes);
        EXPECT_FALSE(load(name)) << name;
        // Emptying warnings here lets each case see its own lines only. Names such as atlas.plist
        // recur with new bytes, so a failure must not be remembered in a way that silences the
        // next one.
        EXPECT_THAT(std::exchange(warnings, {}), Contains(HasSubstr(name)));
    }
}

TEST_F(ResourceTest, ASheetCachesItsTextureAndSpritesOutliveTheCaches) {
    writeSheet();
    ASSERT_TRUE(frames::addSheet("sheet.plist"));
    Sprite* sprite = scene->addChild(Sprite::createWithFrameName("green"));
    sprite->setPosition(50, 50);
    EXPECT_EQ(sprite->getTexture(), textures::find("sheet.pvr.ccz"));

    frames::removeSheet("sheet.plist");
    EXPECT_FALSE(frames::has("green"));
    // With the sheet gone and the caches purged, the sprite alone keeps the texture alive, and the
    // pixel below shows it can still be drawn.
    Director::getInstance()->purgeCaches();
    runFrames(1);
    EXPECT_EQ(pixelAt({50, 50}), kGreen);
    EXPECT_TRUE(frames::addSheet("sheet.plist") && frames::has("green"));
}

// A file that names one picture in many ways must not cost one decoded copy for each.
TEST_F(ResourceTest, EverySpellingOfANameIsTheOneFileItNames) {
    writeFile("pics/a.png", quarters().encodePng());
    // No directory none is written, so the last spelling has to be reduced as text, not looked up
    // step by step.
    const std::string spellings[] = {"pics/./a.png", "pics//a.png", "pics/././a.png", "./pics/a.png",
                                     "pics/none/../a.png"};
    Texture* texture = textures::load("pics/a.png");
    ASSERT_TRUE(texture);
    for (const std::string& spelling : spellings) {
        EXPECT_EQ(textures::load(spelling), texture) << spelling;
        EXPECT_EQ(textures::find(spelling), texture) << spelling;
    }
    textures::remove("pics//a.png");
    EXPECT_FALSE(textures::find("pics/a.png"));

    std::string cells;
    for (const char* spelling : {"a.png", "./a.png", ".//a.png", "././a.png", "none/../a.png"}) {
        // The length of the text so far serves as a unique key: 0 for the first cell, 52 for the
        // second. The image names are relative to pics, where the data file lies.
        cells += fmt::format(R"({}"{}":{{"image":"{}","rect":[0,0,2,2],"pivot":[0,0]}})", cells.empty() ? "" : ",",
                             cells.size(), spelling);
    }
    writeFile("pics/cells.ssbp", R"({"cells":{)" + cells + R"(},"animations":{"a":{"fps":30,"frames":2,"parts":[]}}})");
    const RefPtr<AnimationData> data = AnimationData::load("pics/cells.ssbp");
    ASSERT_TRUE(data);
    for (const AnimationData::Cell& cell : data->cells) EXPECT_EQ(cell.texture, data->cells.front().texture);

    writeSheet();
    ASSERT_TRUE(frames::addSheet("sheet.plist"));
    Texture* sheet = textures::find("sheet.pvr.ccz");
    ASSERT_TRUE(frames::addSheet("./sheet.plist"));
    EXPECT_EQ(textures::find("sheet.pvr.ccz"), sheet);
    // One removal under a third spelling undoes both additions, so sheets are not counted.
    frames::removeSheet(".//sheet.plist");
    EXPECT_FALSE(frames::has("green"));
}

TEST_F(ResourceTest, OnlyUnusedTexturesAreDropped) {
    for (const char* name : {"used.png", "unused.png"}) writeFile(name, quarters().encodePng());
    scene->addChild(Sprite::create("used.png"));
    Sprite::create("unused.png");
    // The frame's end frees the sprite that nobody added; until then it would still hold its
    // texture.
    runFrames(1);
    textures::removeUnused();
    EXPECT_TRUE(textures::find("used.png"));
    EXPECT_FALSE(textures::find("unused.png"));
}

}  // namespace
