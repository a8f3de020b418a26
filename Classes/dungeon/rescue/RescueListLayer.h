#pragma once

#include "dungeon/rescue/RescueRecordScreen.h"

/// The open requests for rescue, of all players or of the friends.
class RescueListLayer : public RescueRecordScreen {
public:
    enum class Mode { Everyone, Friends };

    static RescueListLayer* create() { return make<RescueListLayer>(); }
    static RescueListLayer* createFriendList() { return make<RescueListLayer>(Mode::Friends); }
    explicit RescueListLayer(Mode mode = Mode::Everyone) : mode(mode) {}
    std::string getTitle() const override { return mode == Mode::Friends ? "好友救援" : "救援募集列表"; }

    void startGetRescue();
    /// Learns which events still run, since the requests from the others are not shown.
    void startGetEvent();
    /// Shows the selected request's card, or none.
    void setDetailView();
    void actionTalk() override;

private:
    void fetch() override { startGetRescue(); }
    QvMenuChild* createRow(const QvORescue& player) override;
    void onRow(QvORescue* player) override;

    Mode mode;
    QvORescue* selected = nullptr;
};
