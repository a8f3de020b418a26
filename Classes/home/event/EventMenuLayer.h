/*
 * Declares the event screen as a list that supplies its own row count and rows; its title and row
 * size are public because EventListLayer uses them too, which keeps both screens alike.
 */
#pragma once

#include "flow/hub/ListScreen.h"

class QvMQuestEvent;

/// The floating altar, which lists the quest events that the server offers now.
class EventMenuLayer : public ListScreen {
public:
    static constexpr const char* kTitle = "浮游祭壇";
    static constexpr Size kRowSize{530, 110};

    static EventMenuLayer* create() { return make<EventMenuLayer>(); }
    void onEnter() override;
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float) override { MainLayers::onExitAnimation(0.15f); }
    std::string getTitle() const override { return kTitle; }
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;

    int scrollMenuCount() override;
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    // Needs the list that onEnterAnimation adds, because the answer is shown in it.
    void startGetEvent();

private:
    void addInformationButton(float fadeSeconds);
    void openEvent(QvMQuestEvent* event);
};
