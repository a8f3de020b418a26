#pragma once

#include "data/owned/QvOEquip.h"
#include "flow/hub/BlinkingSelection.h"
#include "frame/QvScrollLayer.h"

/// The rack of equipment icons on the right of a screen. It places itself, and fades in, as it enters the scene.
/// The picked icon blinks; what a tap means is for the screen to decide.
class EquipListView : public Sprite, public QvScrollDelegate {
public:
    static constexpr char kRackPicture[] = "104/201.pvr.ccz";
    static constexpr char kEmptyPicture[] = "100.015.70.png";
    static constexpr int kIconsPerRow = 5;
    static constexpr Size kCellSize{106, 130};

    /// The list is read whenever icons are built, and must outlive the view. Null without the rack's picture.
    static EquipListView* create(const RecordList<QvOEquip>* list,
                                 QvOEquip::EffectType effect = QvOEquip::EffectType::Plain);
    /// Places a rack in its parent, and gives it its lanterns and the delegate's grid.
    static QvScrollLayer* furnishRack(Node* rack, QvScrollDelegate* delegate);
    /// Places the picture that stands in for an empty list.
    static void placeEmptySign(Node* sign);

    void onEnter() override;
    using Sprite::setPosition;
    void setPosition(float x, float y) override;

    /// Visits each icon. Its tag is the index of its piece in the list.
    void getEquipIcons(const std::function<void(QvMenuChild*)>& visit) const;
    /// Greys out the icons of the pieces that fail the test, and restores the others; icons that the rack makes later,
    /// as it scrolls, are given the same look.
    void enableIconsIf(const std::function<bool(const QvOEquip&)>& pass);
    /// Whether a piece of the list has, or would have once the rack has made it, an icon that can be tapped.
    bool hasEnabledIcon() const;
    /// Null forgets the pick.
    void setSelected(QvMenuChild* icon) { selectedIcon.select(icon); }
    /// Scrolling and taps together.
    void setScrollActionEnable(bool enable);
    /// Rebuilds the icons and forgets the pick. A view that has become empty stays so.
    void refreshList(bool toTop);

    int scrollMenuCount() override { return static_cast<int>(equipList->size()); }
    int scrollMenuViewValue() override { return kIconsPerRow; }
    Size scrollMenuCellSize() override { return kCellSize; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    /// Runs on every tap of an icon, before the pick changes.
    std::function<void(QvOEquip*, QvMenuChild*)> onTapEquip;

private:
    QvOEquip* pieceAt(int index) const;
    void showCarriedMark(QvMenuChild* icon, int index) const;
    void showEmptySign();
    void onTapIcon(QvOEquip* piece, QvMenuChild* icon);

    const RecordList<QvOEquip>* equipList = nullptr;
    QvScrollLayer* scrollLayer = nullptr;  ///< Null while the list is empty.
    BlinkingSelection selectedIcon;
    QvOEquip::EffectType effectType = QvOEquip::EffectType::Plain;
    /// The test of the last `enableIconsIf`; none passes every piece.
    std::function<bool(const QvOEquip&)> iconTest;
};
