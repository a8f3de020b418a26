#pragma once

#include "data/owned/QvOItemBox.h"
#include "flow/hub/MainModalLayers.h"
#include "frame/QvScrollLayer.h"

/// The dialog that picks items from the storage, which it does not change. A first tap on a cell shows the item's card
/// and a second picks it. `make` gives the picker of one item; set it up before it is opened.
class ItemSelectLayer : public MainModalLayers, public QvScrollDelegate {
public:
    enum class SelectMode { Single = 0, Multi = 1 };

    /// Stays open and appends each unit picked to the list, which must outlive it. A maximum below 1 is no limit.
    /// Null without a list.
    static ItemSelectLayer* createMulti(RecordList<QvOItem>* picked, int maximum);
    void onEnter() override;
    void onEnterAnimation(float delay) override;
    void onExitAnimation() override;

    /// Fixes the types shown: the player gets no filter button.
    void setFilter(QvMItem::Filter types);
    void setMode(const SelectMode& value) { mode = value; }

    int scrollMenuCount() override { return static_cast<int>(boxes.size()); }
    int scrollMenuViewValue() override { return 10; }
    Size scrollMenuCellSize() override { return {110, 115}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* from, int index) override;

    /// Gets the picker's copy of the box picked from; hold a `RefPtr` to keep it.
    std::function<void(QvOItemBox*)> selectCallback;
    /// Asked before a pick is taken; false refuses it.
    std::function<bool(QvOItemBox*)> selectCheck;
    /// Whether a single pick closes the picker. One that stays open is closed by the caller, through its screen.
    bool closesAtPick = true;

private:
    static void _addCheck(Node* cell);
    void refill();
    int pickedCount(const QvOItemBox* box) const;
    void addCornerButton(const std::string& frameName, At at, std::function<void()> onTap);
    void addList();
    void startPicking();
    void openFilter();
    void onCell(QvOItemBox* box, Node* cell);
    void takeUnit(QvOItemBox* box, Node* cell);
    void closeCard();

    SelectMode mode = SelectMode::Single;
    QvMItem::Filter filter = QvMItem::createFilter();
    bool filterFixed = false;
    int maximum = 0;
    RecordList<QvOItem>* picked = nullptr;
    RecordList<QvOItemBox> boxes;  ///< Copies, less the units picked.
    QvScrollLayer* list = nullptr;
    QvOItemBox* current = nullptr;  ///< The box whose card is open.
};
