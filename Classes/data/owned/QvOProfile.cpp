/*
 * Reads the public data of a player and builds the row that shows it in lists. Reading is a merge,
 * so a partial answer updates just the fields it names, and derived records can call it before
 * reading their own. The row is layered from a button, a miniature with the figure on it, the name
 * and an optional bubble.
 */
#include "data/owned/QvOProfile.h"

#include "data/RecordSupport.h"
#include "data/master/QvMMedia.h"
#include "frame/QvBuilders.h"
#include "frame/QvSprite.h"

namespace {

using MediaKey = QvMMedia::MediaKey;

// Opacity and colour set on a parent reach its children only with these switched on; otherwise a
// faded or tinted row would keep its pictures unchanged.
void cascadeLooks(Node* node) {
    node->setCascadeOpacity(true);
    node->setCascadeColor(true);
}

/// The player's figure on their miniature, at the row's left edge.
void addPortrait(QvMenuChild* row, const QvOProfile& profile, Node* figure) {
    // Falls back to miniature 0 when the player's own has no usable picture.
    Sprite* miniature = records::imageOr(QvMMedia::getImagePath(MediaKey::Miniature, profile.vignette),
                                         QvMMedia::getImagePath(MediaKey::Miniature, 0));
    if (!miniature) return;
    cascadeLooks(Qv::add(row, miniature, At::center(0, 0, 0)));
    // The figure is a child of the miniature, so without a miniature no figure is shown either.
    // The anchor at the bottom centre makes figures of different heights stand on the same line.
    if (figure) Qv::add(miniature, figure, At::bottom(0, 20))->setAnchorPoint({0.5f, 0});
}

void addBubble(QvMenuChild* row, const std::string& text, int size) {
    Sprite* bubble = Qv::addSprite(row, "100.015.50.png", At::bottom(50, 5, 0));
    // Anchored at the left edge, so the bubble's position fixes where it begins, whatever its
    // width.
    bubble->setAnchorPoint({0, 0.5f});
    cascadeLooks(bubble);
    Qv::addLabel(bubble, text, size, {.color = {53, 43, 41}, .align = TextAlign::Left}, At::center(35, 0, 0));
}

}  // namespace

bool QvOProfile::init(const Json* item) {
    if (!item) return false;
    records::readIfPresent(openId, item, "x");
    records::readIfPresent(shownId, item, "sx");
    records::readIfPresent(name, item, "n", records::kLongestName);
    records::readIfPresent(group, item, "g");
    records::readIfPresent(latestQuestId, item, "q");
    records::readIfPresent(mobId, item, "i");
    records::readIfPresent(figure, item, "fi");
    records::readIfPresent(vignette, item, "vi");
    records::readIfPresent(comment, item, "f", records::kLongestMessage);
    return true;
}

QvMenuChild* QvOProfile::createListMenu(const std::string& text) const {
    // The model's idle figure is the default; the other overload lets the caller replace it or
    // pass null for none.
    return createListMenu(records::idleFigure(QvMMedia::getImagePath(MediaKey::Model, figure)), text, 19);
}

QvMenuChild* QvOProfile::createListMenu(Node* shownFigure, const std::string& text, int textSize) const {
    QvMenuChild* row = Qv::makeButton("100.015.51.png");
    addPortrait(row, *this, shownFigure);
    Qv::addLabel(row, name, 25,
                 {.color = {246, 241, 230}, .align = TextAlign::Left, .outline = {83, 60, 62}, .outlineWidth = 3},
                 At::center(75, 5, 0));
    if (!text.empty()) addBubble(row, text, textSize);
    return row;
}
