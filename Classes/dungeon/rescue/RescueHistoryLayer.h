/*
 * Declares the history variant of the record screen, supplying its request, its rows, its tap and
 * its remarks.
 */
#pragma once

#include "dungeon/rescue/RescueRecordScreen.h"

/// The players who have rescued this one.
class RescueHistoryLayer : public RescueRecordScreen {
public:
    static RescueHistoryLayer* create() { return make<RescueHistoryLayer>(); }
    std::string getTitle() const override { return "好心村長"; }

    void startRescueHistory();
    void actionTalk() override;

private:
    // The base screen calls this on entering, once its list is in place.
    void fetch() override { startRescueHistory(); }
    QvMenuChild* createRow(const QvORescue& player) override;
    void onRow(QvORescue* player) override;
};
