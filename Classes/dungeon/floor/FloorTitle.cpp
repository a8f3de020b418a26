/*
 * Builds the title card from a near-black cover and two centred lines, the run's name above and
 * the floor number below. The caller adds the cover first and passes it as the parent of both
 * lines.
 */
#include "dungeon/floor/FloorTitle.h"

#include "data/master/QvMQuest.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDQuest.h"
#include "frame/QvBuilders.h"

namespace FloorTitle {
namespace {

std::string caption() {
    const QvDQuest* run = QvDQuest::getInstance();
    // A rescue takes precedence over the quest's name. With neither, the line is blank.
    if (const QvORescue* rescue = run->getRescueData()) return Qv::format("救出%s ！", rescue->name);
    const QvMQuest* quest = run->getDataMaster();
    return quest ? quest->name : "";
}

Label* addLine(Node* parent, const std::string& text, float y, int z) {
    return Qv::addLabel(parent, text, 40, {.color = kWhite}, At::center(0, y), z);
}

}  // namespace

// The tag lets the floor scene find the cover again to fade or remove it.
ColorLayer* addCover(Node* parent) { return parent->addChild(ColorLayer::create({10, 10, 10}), kCoverZ, kCoverTag); }

Label* addCaption(Node* parent, int z) { return addLine(parent, caption(), 40, z); }

Label* addFloorNumber(Node* parent, int z) {
    return addLine(parent, Qv::format("%d %s", QvDQuest::getDungeonLevel(), "層"), -40, z);
}

}  // namespace FloorTitle
