/*
 * Plays talks from small JSON documents and checks how pages are typed, turned, chosen from and
 * ended. A test writes the document where QvTalkLayer looks for it, opens the layer on the scene,
 * and taps its way through while callbacks record signals, choices and ends. The layer leaves the
 * scene by itself when its talk ends, so a pointer to it must not be used after that.
 */
#include <gmock/gmock.h>

#include "data/store/QvDUser.h"
#include "engine/core/Utf8.h"
#include "engine/platform/View.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvKit.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class TalkTest : public GameTest {
protected:
    static constexpr auto kEvent = QvTalkLayer::TalkLayerEvent::DungeonResult;
    static constexpr int kNumber = 900;

    // Group 999 and quest 0 are the widest fit, which the lookup falls back on when no closer file
    // exists, so the other tests need not set the player's progress.
    std::string writeTalk(const std::string& document, int b = 0, int group = 999, int quest = 0) {
        const std::string path = QvTalkLayer::getTalkFilePath(kEvent, group, quest, kNumber, b);
        writeFile(path, document);
        return path;
    }

    /// Opens the talk, and waits for its first page.
    QvTalkLayer* play(const std::string& document) {
        writeTalk(document);
        QvTalkLayer* talk = scene->addChild(QvTalkLayer::create(kEvent, kNumber, 0));
        talk->onEnd = [this] { ++ends; };
        // Long enough for the frame to show: the last test finds it still hidden after 0.5 s and
        // visible after 0.8 s.
        runSeconds(0.8f);
        return talk;
    }

    static void turnPage() {
        // The corner is clear of the choices, which come up around (568, 320), so this tap can
        // only turn the page.
        tap({20, 20});
        runSeconds(0.5f);
    }

    /// Of the frame that carries the name and the words.
    static int frameOpacity(QvTalkLayer* talk) {
        for (Sprite* sprite : findAll<Sprite>(talk)) {
            if (sprite->getPictureName() == "090/101.pvr.ccz") return sprite->getDisplayedOpacity();
        }
        // A missing frame gives -1, which fails a check for 0 but would pass for a hidden one.
        // That is why the last test checks for 0 first.
        return -1;
    }

    int ends = 0;
};

TEST_F(TalkTest, APageThatAsksTooMuchOfTheGlyphCacheIsRefusedAtTheScreensDensity) {
    // At three pixels a unit, 2,495 characters of a message fill the glyph cache's share of a page.
    std::string characters;
    // Every character is a different one, so each needs a glyph of its own: 2,500 of them, five
    // more than fit at density 3.
    for (char32_t character = U'一'; character < U'一' + 2500; ++character)
        characters += utf8::encode(std::u32string(1, character));
    // Each character takes three bytes, so half of the 7,500 bytes is 3,750, which ends exactly
    // after the 1,250th character.
    const std::string half = characters.substr(0, characters.size() / 2);
    const std::string onePage = R"({"d": [{"t": {"m": ")" + characters + R"("}}]})";
    const std::string twoPages =
        R"({"d": [{"t": {"m": ")" + half + R"("}}, {"t": {"m": ")" + characters.substr(half.size()) + R"("}}]})";
    // The name counts too, and it is outlined.
    const std::string named = R"({"d": [{"t": {"n": ")" + half + R"(", "m": ")" + half + R"("}}]})";
    View* view = Director::getInstance()->getView();
    const Size design = view->getDesignSize();
    const struct {
        float density;
        const std::string& document;
        bool read;
    } cases[] = {
        {1, onePage, true}, {2, onePage, true}, {3, onePage, false}, {3, twoPages, true}, {3, named, false},
    };
    for (const auto& [density, document, read] : cases) {
        // The frame is resized before the design resolution is set, because the scale is worked
        // out from both.
        view->setFrameSize(design * density);
        view->setDesignResolution(design, ResolutionPolicy::ShowAll);
        writeTalk(document);
        EXPECT_EQ(QvTalkLayer::create(kEvent, kNumber, 0) != nullptr, read) << density << " " << document.size();
    }
    // The view outlives this test, so its normal size has to be put back for those that follow.
    view->setFrameSize(design);
    view->setDesignResolution(design, ResolutionPolicy::ShowAll);
}

TEST_F(TalkTest, PrefersTheFileThatFitsTheProgressMostClosely) {
    QvDUser::getInstance()->setData(json::parse(R"({"g": 3, "q": 12})").get());
    EXPECT_EQ(QvTalkLayer::create(kEvent, kNumber, 0), nullptr);
    // Goes from the widest fit to the closest and leaves the earlier files in place, so each new
    // file must win over all before it. A matching quest thus beats a matching group, and both
    // together beat either.
    for (const auto& [group, quest] : {std::pair{999, 0}, {3, 0}, {0, 12}, {3, 12}}) {
        const std::string path = writeTalk("damaged", 0, group, quest);
        EXPECT_EQ(QvTalkLayer::getExistTalkFilePath(kEvent, kNumber, 0), path);
    }
    // All four files exist now, but a damaged one gives no layer.
    EXPECT_EQ(QvTalkLayer::create(kEvent, kNumber, 0), nullptr);
}

TEST_F(TalkTest, ATouchCompletesThePageAndTheNextOneSignalsAndJumps) {
    // The target of the jump is the same talk number with a last part of 1. It must exist before
    // the jump is made.
    writeTalk(R"({"d": [{"t": {"m": "再見"}}]})", 1);
    const std::string message = "這是一句很長很長很長很長很長很長很長很長的話";
    QvTalkLayer* talk = play(R"({"d": [{"t": {"n": "甲", "m": ")" + message + R"("},
        "o": [{"t": 9, "v": 1}, {"t": 9, "v": 2}, {"t": 4, "k": 900, "v": 1}, {"t": 9, "v": 3}]}]})");
    std::vector<int> signals;
    talk->onOption = [&](const QvTalkLayer::TL_Option& option) { signals.push_back(option.value); };

    EXPECT_THAT(texts(), testing::Not(Contains(message)));
    // The message is still being typed, so the first tap only completes it; the page turns with
    // the second.
    tap({20, 20});
    runFrames(5);
    EXPECT_THAT(texts(), ElementsAre("甲", message));
    turnPage();
    // Options run in order until the jump, so the 3 that stands after it is never signalled.
    EXPECT_THAT(signals, ElementsAre(1, 2));
    EXPECT_THAT(texts(), ElementsAre("甲", "再見"));
    // A jump carries on in the same layer and is not an end. Only the last page of the new talk
    // reports one.
    EXPECT_EQ(ends, 0);
    turnPage();
    EXPECT_EQ(ends, 1);
}

TEST_F(TalkTest, AMessageIsTypedWhereItStandsWhenWhole) {
    // The line is full before its full stop, which cannot start the next line: the character before it goes down.
    std::string message;
    for (int count = 0; count < 28; ++count) message += "很";
    message += "。好";
    QvTalkLayer* talk = play(R"({"d": [{"t": {"n": "甲", "m": ")" + message + R"("}}]})");
    const auto labels = findAll<Label>(talk);
    // The size is in bytes: the name 甲 takes three, so only the label of the message, with more
    // than one character typed, is longer.
    const auto typing = std::ranges::find_if(labels, [](const Label* label) { return label->getText().size() > 3; });
    ASSERT_NE(typing, labels.end());
    // Every partly typed state must put its characters where the whole message has them, so the
    // line break has to be known before the typing reaches it.
    EXPECT_EQ(strayPixelsWhileTyping(*typing, message), 0);
    EXPECT_EQ((*typing)->getLineCount(), 2);
}

TEST_F(TalkTest, WhatComesUpAsATalkIsTappedThroughWaitsForATapOfItsOwn) {
    // A button under the talk, as the departure dialog's is, where the choice comes up.
    constexpr Vec2 kChoice{568, 320};
    QvMenu* below = scene->addChild(QvMenu::create());
    below->setEnable(true);
    std::string heard;
    Qv::addButton(below, below, "100.010.4.png", At::point(kChoice), 0, [&] { heard += "below "; });
    const WeakRef talk(play(R"({"d": [{"t": {"m": "選吧"}, "b": [{"t": 9, "k": 1, "v": 8, "s": "甲"}]}]})"));
    talk->onBranch = [&](int, int value) { heard += Qv::format("chose %d ", value); };

    // The tap that ends the page brings the choice up under the finger; taps in the next 0.3 s choose nothing.
    tap(kChoice);
    tap(kChoice);
    // Twelve frames are about 0.2 s at 60 a second, so the next tap still falls within the wait.
    runFrames(12);
    tap(kChoice);
    // A branch acts 0.1 s after its tap.
    runSeconds(0.2f);
    EXPECT_EQ(heard, "");
    tap(kChoice);
    runSeconds(0.2f);
    EXPECT_EQ(heard, "chose 8 ");

    // The button that the talk uncovers as it goes.
    talk->endTalk();
    // Stops in the very frame in which the layer is freed, because the wait for the button below
    // starts when it is uncovered.
    for (int frame = 0; talk && frame < 60; ++frame) runFrames(1);
    ASSERT_FALSE(talk);
    tap(kChoice);
    runFrames(16);
    tap(kChoice);
    // The tap after sixteen frames is still ignored and the next one is heard, so the wait runs
    // out between the two.
    EXPECT_EQ(heard, "chose 8 ");
    tap(kChoice);
    EXPECT_EQ(heard, "chose 8 below ");
}

TEST_F(TalkTest, ATalkThatLeadsNowhereEndsOnce) {
    // In order: no pages, a jump to a talk that does not exist, the same from a choice, a choice
    // nobody listens to, and a choice of an unknown kind.
    const char* const documents[] = {
        R"({"x": 1})",
        R"({"d": [{"o": [{"t": 4, "k": 900, "v": 7}]}]})",
        R"({"d": [{"b": [{"t": 4, "k": 900, "v": 7, "s": "missing talk"}]}]})",
        R"({"d": [{"b": [{"t": 9, "s": "nobody listens"}]}]})",
        R"({"d": [{"b": [{"t": 2, "s": "no kind of branch"}]}]})",
    };
    for (const char* document : documents) {
        ends = 0;
        play(document);
        // The same two taps serve every document: the first turns the page or does nothing, the
        // second picks a choice if there is one. Neither may make the talk end twice.
        turnPage();
        tap({568, 320});
        runSeconds(1);
        EXPECT_EQ(ends, 1) << document;
        EXPECT_TRUE(scene->getChildren().empty()) << document;
    }
}

TEST_F(TalkTest, TheFrameShowsOnlyWhenAPageHasSomethingToSay) {
    for (const auto& [document, shown] : {std::pair{R"({"d": [{"t": {"n": "甲", "m": "你好"}}]})", true},
                                          {R"({"d": [{"t": {"n": "", "m": ""}}]})", false},
                                          {R"({"x": 1})", false}}) {
        writeTalk(document);
        // A document without pages ends by itself and takes the layer off the scene. The RefPtr
        // keeps it alive so that its frame can still be looked at.
        const RefPtr<QvTalkLayer> talk = scene->addChild(QvTalkLayer::create(kEvent, kNumber, 0));
        runSeconds(0.5f);
        EXPECT_EQ(frameOpacity(talk), 0) << document;
        runSeconds(0.3f);
        EXPECT_EQ(frameOpacity(talk) > 0, shown) << document;
        scene->removeChild(talk);
    }
}

}  // namespace
