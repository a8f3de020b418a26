#pragma once

#include "data/master/QvMItem.h"
#include "data/owned/QvOItem.h"
#include "flow/hub/MainModalLayers.h"

struct ItemPlace;

/// What the bag and the storage dialogs share. The items of one place lie on a board at the bottom; those chosen to go
/// to the other gather on a tray at the top, and are sent together. Closing the dialog drops the choice.
class ItemMoveDialog : public MainModalLayers {
public:
    void update(float seconds) override;
    /// Redraws the tray's items and the start button.
    void refreshMoveItem();
    virtual void startMoveItem() = 0;

protected:
    /// Of a cell that has nothing more to give.
    static constexpr Color3 kSpentTint{150, 150, 150};
    /// The tray spans the screen, so that the menu behind the dialog does not show beside it; the buttons at the right
    /// therefore lie on it, and not beneath it.
    static constexpr int kTrayZ = 3;
    static constexpr int kCornerButtonZ = 4;
    /// An item's card stands lower than over other item lists, so that it leaves the tray's heading uncovered. It then
    /// lies over parts of the size button and the start button, which take no tap while the card is open and are out of
    /// sight meanwhile.
    static constexpr float kCardAboveMiddle = 122;
    /// Its button stands higher on it than over other item lists, so that it leaves the first row of the board free;
    /// it still clears a description of two lines. The card lies over the right of the tray, whose slots and items
    /// that it reaches are out of sight while it is open, so that none shows cut in half.
    static constexpr float kCardButtonLift = 46;

    struct Look {
        const char* tray;
        const char* board;
        int headingSize;
        float headingX;
    };

    ItemMoveDialog(const ItemPlace& source, const ItemPlace& destination) : source(source), destination(destination) {}

    /// While an item's card is open, the tray and the size button ignore taps.
    virtual bool hasSelection() const = 0;
    /// An item has left the tray and belongs on the board again.
    virtual void onTakenBack() = 0;
    /// The stores hold the new bag and storage.
    virtual void onMoved() = 0;
    virtual void onEnlarge() = 0;
    /// False, after telling the player why, when nothing may be moved now.
    virtual bool checkMovable() { return true; }

    /// Everything but the items and the size button. Gives the board.
    Sprite* addFurniture(const Look& look);
    /// Whether both the tray and the destination have room for one more.
    bool canChooseMore() const;
    void takeBack(const QvOItem* item);
    void sendMove(const RecordList<QvOItem>& intoBag, const RecordList<QvOItem>& intoStorage);
    void refreshSizeButton();
    void removeCard();

    RecordList<QvOItem> moveList;
    QvMItem::Filter filter = QvMItem::createFilter();

private:
    /// The middle of a place of the tray, from the top left.
    static Vec2 trayPlace(int index);
    void keepClearOfCard();
    std::function<void()> unlessBusy(int sound, std::function<void()> action);
    void addTrayItem(QvOItem* item, int index);
    void addStartButton();
    void refreshHeading();
    void onSizeButton();
    void onMoveAnswer(int code);

    const ItemPlace& source;
    const ItemPlace& destination;
    Label* heading = nullptr;
    std::vector<Sprite*> slots;
    QvMenuChild* startButton = nullptr;  ///< Null while the tray is empty.
};
