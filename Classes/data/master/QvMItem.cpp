/*
 * Reads an item with its locks and use actions, and builds its pictures, sprite and menu button.
 * The sprite and the button come from the base class and then get the item's icon through the same
 * helper. Filters are plain lists of types.
 */
#include "data/master/QvMItem.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "frame/QvFormat.h"
#include "frame/QvMenuChild.h"

bool QvMItem::init(const Json* item) {
    if (!QvMaster::init(item)) return false;
    type = ItemType{QvInt::JtoI(item, "t")};
    rarity = records::readDrawnCount(item, "r");
    description = records::readText(item, "f");
    kind = QvInt::JtoI(item, "k");
    value = QvInt::JtoI(item, "v");
    options = QvOOption::makeVector(QvMOption::OptionType::Item, item);

    // The locks, the reuse chance and the use actions sit one level deeper, in "eo".
    const Json* extras = json::member(item, "eo");
    storageLock = json::getInt(extras, "bh");
    marketLock = json::getInt(extras, "bm");
    lostAtRunEnd = json::getInt(extras, "do");
    reuseChance = json::getInt(extras, "re");
    saleLock = json::getInt(extras, "bs");
    useActions = readValues<DungeonAction>(json::member(extras, "ua"));
    return true;
}

std::string QvMItem::getPathImage(int itemId) { return Qv::format("%s/%d.pvr.ccz", "004", itemId); }

// The type's number, followed by a variant for some types: food of kind 3 gives "2_3", material of
// kind 1 "5_1" and of any other kind "5_0", an unidentified item of rarity 2 "9_2", medicine just
// "1".
std::string QvMItem::getDungeonFileName() const {
    const auto variant = [this](int number) { return Qv::format("%d_%d", type.toInt(), number); };
    switch (type) {
        case ItemType::Food:
        case ItemType::Instant: return variant(kind);
        case ItemType::Material: return variant(kind == 1 ? 1 : 0);
        case ItemType::Unidentified: return variant(rarity);
        default: return std::to_string(type.toInt());
    }
}

Sprite* QvMItem::createSpriteIcon() const {
    return records::asPixelArt(records::imageOr(getPathImage(), getPathImage(0)));
}

Sprite* QvMItem::createSprite() const {
    Sprite* back = QvMaster::createSprite();
    _initSpriteIcon(back);
    return back;
}

QvMenuChild* QvMItem::createMenu() const {
    QvMenuChild* button = QvMaster::createMenu();
    _initSpriteIcon(button);
    return button;
}

// Money and Instant are left out; a new type has to be added here to pass this filter.
QvMItem::Filter QvMItem::createFilter() {
    using enum ItemType;
    return {Medicine, Food, Summon, Tool, Material, Seed, Unidentified};
}

// An empty filter matches nothing.
bool QvMItem::checkFilter(const Filter& filter) const {
    return std::find(filter.begin(), filter.end(), type) != filter.end();
}
