/*
 * Supplies the default pictures and buttons that the masters override. Without an override there
 * is no icon, and the sprite and the button both fall back on the blank item picture. The board
 * needs no override, as it asks the virtual createSpriteIcon for its picture.
 */
#include "data/master/QvMaster.h"

#include "data/RecordSupport.h"
#include "frame/QvBuilders.h"

namespace {

constexpr const char* kBlankItemImage = "004/b.pvr.ccz";

// Serves sprite and button alike, which differ here only in their class. Cascading opacity makes
// whatever is later added to them fade along.
template <class T>
T* createBlankItem() {
    T* blank = records::asPixelArt(T::create(kBlankItemImage), 2);
    if (blank) blank->setCascadeOpacity(true);
    return blank;
}

}  // namespace

bool QvMaster::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    name = records::readText(item, "n");
    return true;
}

// Null is a valid answer: the board then simply goes without an icon.
Sprite* QvMaster::createSpriteIcon() const { return nullptr; }

Sprite* QvMaster::createSprite() const { return createBlankItem<Sprite>(); }

QvMenuChild* QvMaster::createMenu() const { return createMenuNone(); }

QvMenuChild* QvMaster::createMenuNone() { return createBlankItem<QvMenuChild>(); }

QvMenuChild* QvMaster::createMenuBoard(const std::string& text) const {
    return createMenuBoardFormat(name, text, createSpriteIcon());
}

QvMenuChild* QvMaster::createMenuBoardFormat(const std::string& title, const std::string& text, Sprite* icon) {
    QvMenuChild* board = Qv::makeButton("100.015.40.png");
    Qv::addLabel(board, title, 25, {.align = TextAlign::Right, .outline = {83, 60, 62}, .outlineWidth = 3},
                 At::center(-25, 6, 1), 2, kTagTitle);
    // An empty text adds no label, so a lookup by kTagText can find nothing.
    if (!text.empty()) Qv::addLabel(board, text, 20, {.color = {60, 40, 42}}, At::center(50, -30), 3, kTagText);
    if (icon) Qv::add(board, icon, At::center(60, 0, 0), 1, kTagIcon)->setScale(2);
    return board;
}

void QvMaster::_initSpriteIcon(Sprite* back) const {
    if (back) Qv::add(back, createSpriteIcon(), At::center(), 1, kTagIcon);
}
