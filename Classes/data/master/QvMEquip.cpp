/*
 * Reads the master record of a piece of equipment and builds its pictures. A sprite and a menu
 * button are made alike: a plain back frame with the icon placed on it, whose back can be swapped
 * later without touching the icon.
 */
#include "data/master/QvMEquip.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "frame/QvFormat.h"
#include "frame/QvMenuChild.h"

namespace {

// The 3 belongs to the name and the number follows it: back 1 gives "100.010.31.png".
std::string backFrameName(int back) { return Qv::format("100.010.3%d.png", back); }

}  // namespace

bool QvMEquip::init(const Json* item) {
    if (!QvMaster::init(item)) return false;
    type = EquipType{QvInt::JtoI(item, "t")};
    rarity = records::readDrawnCount(item, "r");
    description = records::readText(item, "f");
    value = QvInt::JtoI(item, "v");
    optionSlots = records::readDrawnCount(item, "s");
    maxLevel = QvInt::JtoI(item, "mv");
    requiredLevel = QvInt::JtoI(item, "uv");
    fixedOption = QvOOption::make(QvMOption::OptionType::Attack, item);

    const Json* extras = json::member(item, "eo");
    marketLock = json::getInt(extras, "bm");
    optionLock = json::getInt(extras, "bx");
    recycleItemId = json::getInt(extras, "ri");
    return true;
}

std::string QvMEquip::getPathImage(int equipId) { return Qv::format("%s/%d.pvr.ccz", "005", equipId); }

Sprite* QvMEquip::createSpriteIcon() const {
    // Piece 0's picture stands in when the piece's own cannot be had. The icon is drawn at twice
    // its size.
    return records::asPixelArt(records::imageOr(getPathImage(), getPathImage(0)), 2);
}

Sprite* QvMEquip::createSprite() const {
    Sprite* back = Sprite::createWithFrameName(backFrameName(kBackPlain));
    _effectBackGround(back);
    _initSpriteIcon(back);
    return back;
}

QvMenuChild* QvMEquip::createMenu() const {
    QvMenuChild* button = QvMenuChild::createWithFrameName(backFrameName(kBackPlain));
    _effectBackGround(button);
    _initSpriteIcon(button);
    return button;
}

void QvMEquip::changeBackImage(Sprite* sprite, int back) {
    if (sprite) sprite->showFrameName(backFrameName(back));
}

void QvMEquip::_effectBackGround(Sprite* sprite) {
    // Lets the icon fade together with its back, since opacity does not reach children by default.
    if (sprite) sprite->setCascadeOpacity(true);
}

QvMItem* QvMEquip::getRecycleItem() const {
    // An id of 0 means that the piece names no item of its own, so its rarity decides.
    if (recycleItemId != 0) return QvDMaster::findItem(recycleItemId);
    return QvDMaster::findItem(QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::RecycleItem, rarity));
}
