/*
 * Holds what quests and quest events share: reading the common fields, choosing the kind and
 * drawing the basic row. The kind settled in init later picks the icon's colour and the badge.
 * Subclasses call both methods first and then add their own data or a second line through
 * addRowLine.
 */
#include "data/master/QvMQuestNode.h"

#include "data/RecordSupport.h"
#include "frame/QvBuilders.h"

namespace {

using NodeKind = QvMQuestNode::NodeKind;

constexpr Color3 kindColor(NodeKind kind) {
    switch (kind) {
        case NodeKind::Story: return {147, 190, 195};
        case NodeKind::Event: return {183, 164, 91};
        default: return {163, 193, 154};
    }
}

// Event rows get no badge from here.
void addKindBadge(QvMenuChild* row, NodeKind kind) {
    constexpr int kTag = QvMQuestNode::kTagRowBadge;
    if (kind == NodeKind::Other) {
        Qv::addSprite(row, "103.100.3.png", At::center(-75, 15, 1), 3, kTag)->setColor(kindColor(kind));
    } else if (kind == NodeKind::Story) {
        // The jump ends 5 higher and the move goes 5 back down, so the endless loop does not drift
        // away from its place.
        Action* bob = act::sequence({act::jumpBy(0.6f, {0, 5}, 6, 1), act::easeOut(act::moveBy(0.9f, {0, -5}), 1)});
        Qv::addSprite(row, "103.100.4.png", At::center(-80, 0, 1), 3, kTag)->runAction(act::forever(bob));
    }
}

}  // namespace

bool QvMQuestNode::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    eventId = QvInt::JtoI(item, "ei");
    name = records::readText(item, "n");
    // The id is tested before the event: id 120 with event 7 is a story, id 620 with event 7 is an
    // event, and id 620 without one keeps the kind it had, Other by default.
    if (id < kFirstSideQuestId) {
        nodeKind = NodeKind::Story;
    } else if (eventId > 0) {
        nodeKind = NodeKind::Event;
    }
    return true;
}

QvMenuChild* QvMQuestNode::createListMenu() const {
    QvMenuChild* row = Qv::makeButton("103.100.1.png");
    Sprite* icon = Qv::addSprite(row, "103.100.2.png", At::center(35, 20, 0), 1, kTagRowIcon);
    icon->setAnchorPoint({0, 0.5f});
    icon->setColor(color == kWhite ? kindColor(nodeKind) : color);
    Qv::addLabel(row, name, 22, {.align = TextAlign::Left, .outline = {60, 60, 60}, .outlineWidth = 3},
                 At::center(55, 20, 0), 2, kTagRowName);
    addKindBadge(row, nodeKind);
    return row;
}

void QvMQuestNode::addRowLine(QvMenuChild* row, const std::string& text) {
    Qv::addLabel(row, text, 18, {.align = TextAlign::Left}, At::center(65, -23, 0), 4, kTagRowLine);
}
