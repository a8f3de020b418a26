#pragma once

#include "data/owned/QvORescue.h"
#include "flow/hub/ListScreen.h"

/// A screen of the rescue menu that lists players, whom it fetches at every visit.
class RescueRecordScreen : public ListScreen {
public:
    void onExit() override;
    void onEnterAnimation(float delay) override;
    int scrollMenuCount() override { return static_cast<int>(players.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    /// The mistress remarks on the list.
    virtual void actionTalk() = 0;

protected:
    virtual void fetch() = 0;
    /// Null leaves the row's place empty.
    virtual QvMenuChild* createRow(const QvORescue& player) = 0;
    virtual void onRow(QvORescue* player) = 0;

    /// Draws the rows, or the sign that there are none.
    void showPlayers();
    void remark(const std::string& onEmptyList, const std::string& onFilledList);

    RecordList<QvORescue> players;
};
