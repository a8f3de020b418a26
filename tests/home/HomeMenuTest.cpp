/*
 * Checks the home menu's side buttons against the tutorial's state and the stored presents and
 * greetings. Each case fills the shared stores, builds a fresh menu on the hub and reads the texts
 * off its buttons: a number, a mark, or none. While the tutorial is unfinished, no side button is
 * expected at all.
 */
#include "data/store/QvDPresent.h"
#include "flow/HubDialogTest.h"
#include "flow/Tutorial.h"
#include "home/HomeMenuLayer.h"

using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class HomeMenuTest : public HubDialogTest {
protected:
    /// The texts on the buttons at the left edge, top first; "-" for one without.
    static std::vector<std::string> sideButtonTexts(MainLayers* home) {
        std::vector<std::string> found;
        for (Node* button : home->getChildrenByTag(MainLayers::kStayingTag)) {
            if (button->getPositionX() > 100) continue;  // The talk button stays too, in the middle.
            std::string text = "-";
            for (const Label* label : findAll<Label>(button)) text = label->getText();
            found.push_back(text);
        }
        return found;
    }
};

std::string presents(int count) {
    std::string list = "[";
    // A count of 2 gives [{"i":1},{"i":2}], and 0 gives an empty list.
    for (int index = 0; index < count; ++index) list += Qv::format("%s{\"i\":%d}", index ? "," : "", index + 1);
    return list + "]";
}

TEST_F(HomeMenuTest, TheSideButtonsShowWhatIsWaitingOnceTheTutorialIsOver) {
    // Common and personal presents are added up, 7 and 5 showing as 12, while 5 new greetings show
    // just a mark. The rows before the tutorial's end have 3 presents waiting and still expect no
    // buttons.
    const struct {
        int tutorialStep;
        int commonPresents;
        int personalPresents;
        int newGreetings;
        std::vector<std::string> sideTexts;  ///< Missions, presents, greetings; "-" for no badge.
    } cases[] = {
        {QvSystem::kTutorialEnd, 0, 0, 0, {"-", "-", "-"}},
        {QvSystem::kTutorialEnd, 7, 5, 5, {"-", "12", "!"}},
        {QvSystem::kTutorialEnd, 0, 1, 1, {"-", "1", "!"}},
        {TutorialStep::Registered, 3, 0, 1, {}},
        {TutorialStep::GachaDrawn, 3, 0, 1, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The stores are singletons, so a case sets all of its values, lest those of the case
        // before remain.
        QvSystem::getInstance()->setTutorialStep(each.tutorialStep);
        QvDPresent::getInstance()->setGlobal(json::parse(presents(each.commonPresents)).get());
        QvDPresent::getInstance()->setPrivate(json::parse(presents(each.personalPresents)).get());
        QvDUser::getInstance()->setData(json::parse(Qv::format(R"({"gc":%d})", each.newGreetings)).get());

        const RefPtr<HomeMenuLayer> home = HomeMenuLayer::create();
        hub->addMainLayer(home);
        settle();
        EXPECT_THAT(sideButtonTexts(home), ElementsAreArray(each.sideTexts));
        EXPECT_EQ(home->getChildByTag(0) != nullptr, each.tutorialStep == QvSystem::kTutorialEnd);
        EXPECT_FALSE(hub->homeNotYetShown);
    }
}

}  // namespace
