/*
 * Turns a reward's kind, key and value into a name, a rarity, a picture and a menu board. The kind
 * decides what key and value mean: items, equipment and helpers are looked up in the master data
 * by key, collectibles go through QvMMedia, and parameters, money and points need no master. The
 * board combines the name and the picture and adds a badge under the same conditions that put an
 * amount into the name.
 */
#include "data/master/QvMMultiItem.h"

#include "data/RecordSupport.h"
#include "data/master/QvMEquip.h"
#include "data/master/QvMHelper.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMMedia.h"
#include "data/master/QvMParam.h"
#include "data/store/QvDMaster.h"
#include "engine/platform/Files.h"
#include "frame/QvKit.h"

namespace {

using Kind = QvMMultiItem::MultiItemType;
using MediaKey = QvMMedia::MediaKey;

constexpr int kUsualRarity = 3;
constexpr int kLongTitleSize = 21;

// A template because each master class is passed with its own type, from which the rarity is read;
// an unknown id gets the usual rarity.
template <class Master>
int rarityOf(const Master* master) {
    return master ? master->rarity.get() : kUsualRarity;
}

// Null both for an unknown id and for kinds without a master, so callers need a single check.
const QvMaster* findMaster(Kind kind, int id) {
    switch (kind) {
        case Kind::Item: return QvDMaster::findItem(id);
        case Kind::Equip: return QvDMaster::findEquip(id);
        case Kind::Helper: return QvDMaster::findHelper(id);
        default: return nullptr;
    }
}

// A single item shows no count, so the badge and the name start at 2.
bool showsCount(const QvMMultiItem& reward) { return reward.kind == Kind::Item && reward.value >= 2; }

// Enhancement shows from +1 on, as 0 means plain equipment.
bool showsEnhancement(const QvMMultiItem& reward) { return reward.kind == Kind::Equip && reward.value > 0; }

Sprite* createMediaSprite(MediaKey key, int number) {
    const std::string path = QvMMedia::getImagePath(key, number);
    // A model's path is the base name of an animated sprite, not a file, so it skips the file
    // check below.
    if (key == MediaKey::Model) return records::idleFigure(path);
    return !path.empty() && files::exists(path) ? records::asPixelArt(Sprite::create(path)) : nullptr;
}

/// Collectibles are larger than the icons that a board is made for.
void fitMediaOnBoard(Sprite* picture, MediaKey key) {
    if (key == MediaKey::Model) {
        // Anchored at the middle of its bottom edge, so the figure stands on the given point
        // whatever its height.
        picture->setAnchorPoint({0.5f, 0});
        picture->placeCenter(60, -60, 0);
        picture->setScale(1);
    } else {
        picture->setScale(0.75f);
    }
}

}  // namespace

bool QvMMultiItem::init(const Json* item) {
    if (!item) return false;
    // The number is taken over unchecked; an unlisted kind falls to the default cases below, with
    // no name and no picture.
    kind = MultiItemType{QvInt::JtoI(item, "t")};
    key = QvInt::JtoI(item, "k");
    value = QvInt::JtoI(item, "v");
    return true;
}

// One of the two is enough to count: money has only a value, a helper may have only a key.
bool QvMMultiItem::empty() const { return kind == Kind::None || (key == 0 && value == 0); }

std::string QvMMultiItem::getName() const {
    switch (kind) {
        case Kind::Param: return QvMParam::getName(key, value);
        case Kind::Money: return Qv::format("%s %s", Qv::toMoney(value), "錢");
        case Kind::Point: return Qv::format("%s %s %s", "小判", Qv::toMoney(value), "枚");
        // For collectibles the key is the kind and the value the number, unlike the other kinds,
        // where the key is an id.
        case Kind::Media: return QvMMedia::getName(MediaKey{key.get()}, value);
        default: break;
    }
    // Only items, equipment and helpers can find a master here. An item with value 3 reads as its
    // name and "3個", equipment with value 2 as its name and "+2".
    const QvMaster* master = findMaster(kind, key);
    if (!master) return {};
    if (showsCount(*this)) return Qv::format("%s %d%s", master->name, value, "個");
    if (showsEnhancement(*this)) return Qv::format("%s +%d", master->name, value);
    return master->name;
}

int QvMMultiItem::getRare() const {
    switch (kind) {
        case Kind::Item: return rarityOf(QvDMaster::findItem(key));
        case Kind::Equip: return rarityOf(QvDMaster::findEquip(key));
        case Kind::Helper: return rarityOf(QvDMaster::findHelper(key));
        default: return kUsualRarity;
    }
}

Sprite* QvMMultiItem::createSprite() const {
    const QvMaster* master = findMaster(kind, key);
    switch (kind) {
        case Kind::Param:
        case Kind::Money:
        case Kind::Point:
            // The kind's number picks the frame: money, kind 2, uses "100.010.42.png".
            return records::asPixelArt(Sprite::createWithFrameName(Qv::format("100.010.4%d.png", kind.toInt())));
        case Kind::Item: return master ? records::asPixelArt(master->createSpriteIcon(), 2) : nullptr;
        case Kind::Equip: return master ? master->createSpriteIcon() : nullptr;
        case Kind::Helper: return master ? master->createSprite() : nullptr;
        case Kind::Media: return createMediaSprite(MediaKey{key.get()}, value);
        default: return nullptr;
    }
}

QvMenuChild* QvMMultiItem::createMenuBoard(const std::string& text) const {
    // May be null; the steps below that touch the picture check for it.
    Sprite* picture = createSprite();
    QvMenuChild* board = QvMaster::createMenuBoardFormat(getName(), text, picture);

    // The two conditions ask for different kinds, so at most one badge appears, such as "x5" or
    // "+5".
    if (showsCount(*this) || showsEnhancement(*this)) {
        Qv::addLabel(board, (showsCount(*this) ? "x" : "+") + value.asString(), 29,
                     {.color = kWhite, .align = TextAlign::Right, .outline = {70, 20, 10}, .outlineWidth = 3},
                     At::bottom(115, 25, 0), 4);
    }
    const bool showsMedia = kind == Kind::Media && picture;
    // Adjusts the picture after the board has received it, so these settings come last.
    if (showsMedia) fitMediaOnBoard(picture, MediaKey{key.get()});
    // Parameters and collectibles with a picture get the smaller title; a collectible without one
    // keeps the board's own size.
    if (showsMedia || kind == Kind::Param) {
        board->getChildByTag<Label>(QvMaster::kTagTitle)->setTtf(QvSystem::getFontName(), kLongTitleSize);
    }
    return board;
}
