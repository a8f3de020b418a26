#pragma once

#include "commerce/exchange/Pedlar.h"
#include "data/Record.h"
#include "flow/hub/BlinkingSelection.h"
#include "flow/hub/ListScreen.h"

class QvMMultiItem;

/// A screen of the exchange shop or the market: goods on the right, and on the left the card of those picked.
class GoodsScreen : public ListScreen {
protected:
    static constexpr float kFadeSeconds = 0.1f;

    struct CardButton {
        const char* caption;
        const char* picture = "100.010.4.png";
        int fontSize = 34;
        Color4 outline{115, 95, 85};
        float captionLift = 0;
        float y = 0;
        float anchorY = 0;
        int z = 10;
    };

    /// The record of a list index; null when there is none.
    template <class T>
    static T* recordAt(const RecordList<T>& records, int index);

    /// One wide row a line.
    QvScrollLayer* addRows(int z);
    /// Five icons a line, on a rack that is `margin` wider and higher than the list. Gives the rack.
    Sprite* addRack(Size cellSize, float margin, Size blank);
    /// The empty sign, a little further left than the usual one.
    Sprite* addNearEmptySign();
    /// Rebuilds the rows, or lets the empty sign take their place.
    void showRowsOrSign();

    /// Has a tap select the cell and show its detail, or close the detail when the cell was selected. The function is
    /// told whether no detail was on show. Gives the cell back; does nothing for null.
    QvMenuChild* selectable(QvMenuChild* cell, std::function<void(bool fadesIn)> showDetail);
    /// Clears the selection and takes the card away.
    virtual void closeDetail();

    /// Takes the place of the card on show at once. False for null.
    bool showCard(Node* card, int z, bool fadesIn);
    void removeCard();
    /// The button plays the confirming sound, and ignores taps while the hub waits and once its card is leaving.
    void addCardButton(const CardButton& look, std::function<void()> action);
    void addCardPrice(int price);

    /// Alerts under the screen's title.
    void notify(const std::string& message, std::function<void()> onOk = {});
    void confirm(
        const std::string& question, std::function<void()> onOk, std::function<void()> onCancel = [] {});
    /// These two make the hub wait until they are closed.
    void notifyWaiting(const std::string& message, std::function<void()> onOk = {});
    void announce(const QvMMultiItem& goods, std::function<void()> onClose = {});

private:
    std::function<void()> holdHubUntil(std::function<void()> action);

    BlinkingSelection selection;
    Node* detailView = nullptr;
};

template <class T>
T* GoodsScreen::recordAt(const RecordList<T>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? records[index].get() : nullptr;
}
