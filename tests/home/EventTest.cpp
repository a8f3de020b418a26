/*
 * Drives the event menu to a quest whose required item is not held and whose daily limit is 0, and
 * expects the item's message, with a blank name, to come first.
 */
#include "data/master/QvMQuest.h"
#include "flow/HubDialogTest.h"
#include "home/event/EventMenuLayer.h"

namespace {

using EventTest = HubDialogTest;

TEST_F(EventTest, AKeyItemWithoutAMasterHasNoNameAndGoesBeforeTheDailyLimit) {
    QvSystem::getInstance()->setTutorialPopup(10);
    QvMQuest* limited = QvDMaster::findQuest(602);
    limited->requiredItemId = 7777;
    limited->dailyLimit->value = 0;
    answerWith(R"("q":[{"i":1,"n":"燈籠祭","et":"明天"}])");
    hub->addMainLayer(EventMenuLayer::create());
    settle();

    press("燈籠祭");
    press(limited->name);
    press("挑戰！");
    EXPECT_TRUE(shows("這個任務需要\n1個「」。\n\n(持有數　0 個)"));
}

}  // namespace
