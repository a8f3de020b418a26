#pragma once

#include "data/Record.h"

/// A reward, price or gift of any kind.
class QvMMultiItem {
public:
    enum class MultiItemType {
        None = 0,
        Param = 1,   ///< key: player parameter; value: amount
        Money = 2,   ///< value: amount
        Item = 3,    ///< key: item id; value: count
        Equip = 4,   ///< key: equipment id; value: enhancement
        Helper = 5,  ///< key: helper id
        Point = 6,   ///< value: koban
        Media = 7,   ///< key: collectible kind; value: its number
    };

    QvMMultiItem() = default;
    explicit QvMMultiItem(MultiItemType kind, int key = 0, int value = 0) : kind(kind), key(key), value(value) {}
    bool init(const Json* item);

    /// Without a kind, or with neither key nor value.
    bool empty() const;
    void clear() { *this = QvMMultiItem(); }

    /// With its amount. Empty for an unknown kind or master.
    std::string getName() const;
    /// The rarity of the item, equipment or helper; 3 for everything else.
    int getRare() const;
    /// Null when there is no picture.
    Sprite* createSprite() const;
    /// See `QvMaster::createMenuBoardFormat`; with a badge for the count or the enhancement.
    QvMenuChild* createMenuBoard(const std::string& text = {}) const;

    QvEnum<MultiItemType> kind;  ///< "t"
    QvInt key;                   ///< "k"
    QvInt value;                 ///< "v"
};
