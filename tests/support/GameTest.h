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

    std::vector<std::string> played;  ///< The sound files started so far.
};
