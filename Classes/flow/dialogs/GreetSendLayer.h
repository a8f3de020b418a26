#pragma once

#include "data/Record.h"
#include "flow/hub/MainModalLayers.h"
#include "frame/QvScrollLayer.h"

class QvMMedia;
class QvOProfile;

/// The dialog that sends another player a stamp.
class GreetSendLayer : public MainModalLayers, public QvScrollDelegate {
public:
    static GreetSendLayer* create(QvOProfile* profile);
    /// The stamps that everybody has, followed by those that the player owns.
    static RecordList<QvMMedia> availableStamps();
    /// Presses the stamp onto a player's row, over and over, in place of an earlier one.
    static void showPreview(Node* row, const QvMMedia& stamp, At at);

    bool init() override;
    void onEnterAnimation(float delay) override;
    int getZorder() const override { return 110; }

    void startSendGreet();

    int scrollMenuCount() override { return static_cast<int>(stamps.size()); }
    int scrollMenuViewValue() override { return 1; }
    Size scrollMenuCellSize() override { return {130, 130}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void choose(QvMMedia* stamp);
    void onSend();
    void onSent(int code);

    RefPtr<QvOProfile> profile;
    Node* row = nullptr;  ///< The other player's, which shows the chosen stamp.
    RecordList<QvMMedia> stamps;
    QvMMedia* chosen = nullptr;
};
