/*
 * Shows the quest events in a list that is filled only once the server has answered. onEnter drops
 * the events kept from before, onEnterAnimation puts up a hidden list and sends the request, and
 * the answer refreshes and reveals it. Rows are made from the list shared through QvDEvent, and a
 * tap opens EventListLayer for that event unless a rescue request is waiting.
 */
#include "home/event/EventMenuLayer.h"

#include "data/store/QvDEvent.h"
#include "data/store/QvDQuest.h"
#include "frame/QvWebviewLayer.h"
#include "home/event/EventListLayer.h"
#include "net/QvApiQuest.h"
#include "net/QvHttp.h"

namespace {

constexpr HelpPage kHelp{.number = 10, .pageId = "01b5d2ec4e65e027a72ef426afbfaf4b", .underOverlay = false};
constexpr const char* kInformationPage = "526953dce311a8d73d1c3c6ad1d81cf9";
constexpr int kWelcomeSound = 107;

}  // namespace

void EventMenuLayer::onEnter() {
    ListScreen::onEnter();
    frames::addSheet("103/100.plist");
    // Done before the list is added, so that no rows of an earlier visit are built while the new
    // request is under way.
    QvDEvent::getInstance()->clearQuestEvent();
}

void EventMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addMainMenu();
    addTalkButton(MainScene::Layers::Event);
    // Hidden and closed to touch for now, since there is nothing to show until the answer arrives.
    addList(rightColumn(kRowSize))->setTouchEnable(false);
    scrollList->setOpacity(0);
    addInformationButton(delay);
    startGetEvent();
    showFirstVisitHelp(kHelp);
    MainLayers::onEnterAnimation(delay);
}

void EventMenuLayer::addInformationButton(float fadeSeconds) {
    const auto openPage = [this] { addWebPage(QvWebviewLayer::createWithPage(kInformationPage, "活動信息")); };
    QvMenuChild* button =
        Qv::addButton(this, menu, "100.015.11.png", At::point(15, 270), 11, unlessWaiting(Sound::Confirm, openPage));
    button->setTag(kFadingTag);
    button->setAnchorPoint({0, 0.5f});
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(fadeSeconds));
}

void EventMenuLayer::startGetEvent() {
    QvApiQuest::getEvent(request([this](int code) {
        // After a rejected status the list is neither refreshed nor revealed.
        if (!QvHttp::checkStatusCode(code, this)) return;
        // Refreshing comes first, so that the rows already match the new events when the list
        // appears.
        scrollList->refreshView(true);
        scrollList->reveal(0.15f);
    }));
}

int EventMenuLayer::scrollMenuCount() { return static_cast<int>(QvDEvent::getInstance()->questEventList.size()); }

QvMenuChild* EventMenuLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    // The row's closure keeps this reference, so the event outlives a clearing of the shared list
    // for as long as the row exists.
    const RefPtr<QvMQuestEvent> event = QvDEvent::getInstance()->questEventList[index];
    QvMenuChild* row = event->createListMenu();
    row->onTap = [open = unlessWaiting(Sound::Tap, [this, event] { openEvent(event); })](auto...) { open(); };
    return row;
}

void EventMenuLayer::openEvent(QvMQuestEvent* event) {
    // Checked at the tap and not when the row is made, so the answer reflects the state at that
    // moment.
    if (QvDQuest::getInstance()->checkRescueWait()) {
        QvAlertLayer::show(this, "挑戰任務", "正在委託救援\n無法挑戰任務。");
        return;
    }
    openScreen<EventListLayer>(event);
}

void EventMenuLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Event, kWelcomeSound); }

void EventMenuLayer::loadResource() { QvAudio::getInstance()->loadWithFileNo(SoundGroup::Event); }

void EventMenuLayer::releseResource() { QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Event); }
