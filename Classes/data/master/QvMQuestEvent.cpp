/*
 * Reads an event, gathers its quests from the loaded masters and shows its end in the list row.
 * The end is kept as display text and is not parsed as a date.
 */
#include "data/master/QvMQuestEvent.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "frame/QvFormat.h"

namespace {

// Compared as a whole, so even different spacing would show as a real deadline.
constexpr std::string_view kNoEnd = "2030年01月01日 00時00分";

}  // namespace

bool QvMQuestEvent::init(const Json* item) {
    if (!QvMQuestNode::init(item)) return false;
    // Replaces the base's choice, which would make an event with an id below 500 a story.
    nodeKind = NodeKind::Event;
    endText = records::readText(item, "et");
    // Keeps a second read from listing the quests twice.
    quests.clear();
    for (QvMQuest* quest : QvDMaster::getInstance()->getQuestsOfEvent(id)) quests.emplace_back(quest);
    return true;
}

QvMenuChild* QvMQuestEvent::createListMenu() const {
    QvMenuChild* row = QvMQuestNode::createListMenu();
    addRowLine(row, endText == kNoEnd ? "無限期" : Qv::format("%s %s", endText, "到期"));
    return row;
}
