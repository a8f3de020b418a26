#pragma once

#include "data/owned/QvORescue.h"
#include "flow/hub/MainModalLayers.h"

class QvMItem;
class QvOItem;

/// The last step before a run: it shows what the player takes along, lets them heal, and starts the run on the server.
/// Open it with `addModalLayer`, while the sheet "103/100" is loaded. Without a quest it closes at once.
class QuestConfirmLayer : public MainModalLayers {
public:
    static QuestConfirmLayer* create(QvMQuest* quest) { return make<QuestConfirmLayer>(quest, nullptr); }
    static QuestConfirmLayer* create(QvORescue* rescue) { return make<QuestConfirmLayer>(rescue->quest, rescue); }
    QuestConfirmLayer(QvMQuest* quest, QvORescue* rescue) : quest(quest), rescue(rescue) {}
    void onEnterAnimation(float delay) override;

    /// Builds the character's picture, level and hit points anew.
    void refreshMobStatus();
    void startQuest();
    void startUseItem(QvOItem* item);

private:
    void addHeadings();
    void addBelongings();
    void addHelper();
    void addStartButton();
    void playFirstVisitTalk();
    void addUseItemButton();
    void useItem(const QvMItem* item);
    void depart();
    void onStartAnswer(int code);

    RefPtr<QvMQuest> quest;
    RefPtr<QvORescue> rescue;  ///< Null unless the run answers a request.
    Sprite* frame = nullptr;
};
