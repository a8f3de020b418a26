/*
 * Gives dialog tests a running hub with real master data and an empty screen to put dialogs and
 * cards on. The constructor loads the tables before it builds the hub, lets the hub start, adds
 * the screen and then forgets the warnings and requests of the start. Tests open or press
 * something through the helpers, which settle before they return, so that the result can be
 * checked at once. The destructor fails the test if it caused a warning.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "flow/hub/MainLayers.h"
#include "flow/hub/MainModalLayers.h"
#include "frame/QvCodec.h"
#include "net/FakeServerTest.h"

/// The hub with an empty screen and the sample content's masters. Nothing may be missing from the content.
class HubDialogTest : public FakeServerTest {
protected:
    HubDialogTest() {
        for (const std::string& table : QvDMaster::getMasterList()) loadTable(table);
        QvDUser::getInstance()->setData(
            json::parse(R"({"x":"me","sx":"100000001","n":"霧谷老村長","q":12,"fi":1,"vi":1,"f":"歡迎來霧谷玩！",
                            "p":1200,"pf":300,"m":1234567,"fp":500})")
                .get());
        QvDParam::getInstance()->setData(json::parse(R"([{"k":40,"v":2}])").get());
        // The title counts as seen today; with another day the hub would send the player back to
        // it.
        QvSystem::getInstance()->titleDay = Qv::getDay();

        constexpr auto kNoScreen = MainScene::Layers{0};
        hub = scene->addChild(make<MainScene>(kNoScreen));
        runSeconds(2);
        hub->addMainLayer(screen);
        runSeconds(0.5f);
        warnings.clear();
        requests.clear();
    }

    // Runs before the members and the base go, while the warnings can still be read. EXPECT is
    // needed here, as ASSERT returns a value-less function early and does not compile in a
    // destructor.
    ~HubDialogTest() override { EXPECT_THAT(warnings, testing::IsEmpty()); }

    /// Lets dialogs and alerts come or go, and requests be answered.
    static void settle() {
        // An answer may open an alert or send another request, so waiting once would not be
        // enough.
        for (int round = 0; round < 3; ++round) {
            http::waitUntilIdle();
            runSeconds(0.4f);
        }
    }

    template <class Dialog>
    RefPtr<Dialog> open(Dialog* dialog) {
        // Held before it is handed over: a dialog may close while things settle, and callers still
        // ask it afterwards whether it is running.
        const RefPtr<Dialog> held = dialog;
        screen->addModalLayer(dialog);
        settle();
        return held;
    }

    static void press(const std::string& text) {
        tapText(text);
        settle();
    }

    static void press(const Node* node) {
        // Leaves just this function; the test itself goes on after the failure.
        ASSERT_NE(node, nullptr);
        tap(centerOf(node));
        settle();
    }

    /// The frontmost sprite of that frame or file; null when there is none.
    Sprite* picture(const std::string& name) const {
        Sprite* found = nullptr;
        for (Sprite* sprite : findAll<Sprite>(scene)) {
            if (sprite->getPictureName() == name) found = sprite;
        }
        return found;
    }

    static bool shows(const std::string& part) {
        return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
    }

    /// Beside those of the play scripts.
    static void shot(const std::string& name) {
        const std::string folder = std::string(paths::kSource) + "/build/shots/dialogs/";
        std::filesystem::create_directories(folder);
        saveScreenshot(folder + name + ".png");
    }

    MainScene* hub = nullptr;
    // Made before the constructor's body runs, which adds it to the hub.
    RefPtr<MainLayers> screen = make<MainLayers>();

private:
    static void loadTable(const std::string& table) {
        const std::string path = std::string(paths::kContent) + "/server/tables/" + table + ".json";
        std::ifstream file(path);
        // Saved under the name the game reads, so the masters take the game's own loading path. A
        // table that cannot be opened is saved as empty text.
        Qv::saveFile(QvDMaster::getMasterFileName(table), std::string(std::istreambuf_iterator<char>(file), {}));
        QvDMaster::getInstance()->loadMasterFile(table);
    }
};
