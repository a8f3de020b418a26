#pragma once

#include "data/master/QvMaster.h"
#include "data/owned/QvOOption.h"

class QvMItem;

class QvMEquip : public QvMaster {
public:
    enum class EquipType { Weapon = 1, Armour = 2 };

    /// Backs for `changeBackImage`. A piece that is worn shows the back of its type's number.
    static constexpr int kBackPlain = 0;
    static constexpr int kBackCarried = 1;

    bool init(const Json* item) override;

    static std::string getPathImage(int equipId);
    std::string getPathImage() const { return getPathImage(id); }

    /// Falls back on the picture of piece 0.
    Sprite* createSpriteIcon() const override;
    Sprite* createSprite() const override;
    QvMenuChild* createMenu() const override;
    /// Changes the back of what `createSprite` or `createMenu` gave. Does nothing for null.
    static void changeBackImage(Sprite* sprite, int back);
    static void _effectBackGround(Sprite* sprite);

    /// What recycling gives: the piece's own item, or else its rarity's. Null when that is no item.
    QvMItem* getRecycleItem() const;
    bool isOptionLocked() const { return optionLock == 1; }

    QvEnum<EquipType> type;   ///< "t"
    QvInt rarity;             ///< "r"
    std::string description;  ///< "f"
    QvInt value;              ///< "v": attack or defence
    QvInt optionSlots;        ///< "s"
    QvInt maxLevel;           ///< "mv": the enhancement limit
    QvInt requiredLevel;      ///< "uv"
    QvOOption fixedOption;    ///< "o": may be empty
    QvInt marketLock;         ///< "eo.bm": cannot be listed on the market
    QvInt optionLock;         ///< "eo.bx": cannot give its fixed option away
    QvInt recycleItemId;      ///< "eo.ri"
};
