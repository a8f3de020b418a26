#pragma once

#include "engine/platform/Audio.h"
#include "engine/platform/Http.h"
#include "frame/Qv.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "support/Paths.h"
#include "support/StageTest.h"

/// A `StageTest` for the game: the settings and the shared sheet are loaded, and every `TSingleton` is fresh. Nothing
/// reaches the network: requests fail until the test sets a transport of its own.
class GameTest : public StageTest {
protected:
    GameTest() {
        QvSettings::load(paths::kSettings);
        http::setTransport([](const HttpRequest&) { return HttpResponse{}; });
        audio::setPlayObserver([this](const std::string& name, bool, float) { played.push_back(name); });
        QvSystem::getInstance()->designSize = Qv::getResolutionSize();
        Qv::loadPublicFrame();
    }

    ~GameTest() override {
        // Nodes may use the singletons as they leave.
        scene.reset();
        Director::getInstance()->reset();
        Qv::releaseSingletons();
        http::shutDown();
        http::setTransport({});
        audio::setPlayObserver({});
        audio::end();
    }

    /// Every `T` at or below the node, in draw order. What is hidden is left out, with its descendants.
    template <class T>
    static std::vector<T*> findAll(Node* root) {
        std::vector<T*> found;
        if (!root->isVisible()) return found;
        if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (Node* child : root->getChildren()) {
            for (T* match : findAll<T>(child)) found.push_back(match);
        }
        return found;
    }

    /// The texts of the labels in the running scene.
    static std::vector<std::string> texts() {
        std::vector<std::string> found;
        for (const Label* label : findAll<Label>(Director::getInstance()->getRunningScene())) {
            found.push_back(label->getText());
        }
        return found;
    }

    static Vec2 centerOf(const Node* node) { return node->toWorld(Rect({}, node->getContentSize()).center()); }

    /// Taps the frontmost label with exactly this text.
    static void tapText(const std::string& text) {
        const Label* frontmost = nullptr;
        for (const Label* label : findAll<Label>(Director::getInstance()->getRunningScene())) {
            if (label->getText() == text) frontmost = label;
        }
        ASSERT_NE(frontmost, nullptr) << "no label reads " << text;
        tap(centerOf(frontmost));
    }

    /// Runs the frames of a typewriter until the label shows the whole text, and counts the pixels of its box on which
    /// a frame showed something that is neither there when the text is whole nor before any of it is: the mark of a
    /// character that moved on the way.
    static int strayPixelsWhileTyping(Label* label, const std::string& whole) {
        std::vector<Image> typing;
        for (int frame = 0; frame < 600 && label->getText() != whole; ++frame) {
            runFrames(1);
            typing.push_back(Director::getInstance()->capture());
        }
        EXPECT_EQ(label->getText(), whole);
        const Image done = Director::getInstance()->capture();
        label->setText("");
        const Image blank = Director::getInstance()->capture();
        label->setText(whole);

        const Rect box = label->getWorldTransform().apply(Rect({}, label->getContentSize()));
        int stray = 0;
        for (const Image& image : typing) {
            for (int y = std::max(0, int(box.y)); y < std::min(image.height, int(box.maxY()) + 1); ++y) {
                for (int x = std::max(0, int(box.x)); x < std::min(image.width, int(box.maxX()) + 1); ++x) {
                    const int row = image.height - 1 - y;
                    const Color4 pixel = image.at(x, row);
                    stray += pixel != done.at(x, row) && pixel != blank.at(x, row);
                }
            }
        }
        return stray;
    }

    std::vector<std::string> played;  ///< The sound files started so far.
};
