/*
 * Reads a quest and builds its list row and its detail view. The row starts from the base class's
 * row and gains a second line and, for a quest that needs an item, a badge. The detail view is one
 * sprite on which the helpers below place tagged labels. Both are drawn from the state at the time
 * they are built, so they have to be built again to show a later clear.
 */
#include "data/master/QvMQuest.h"

#include "data/RecordSupport.h"
#include "data/master/QvMItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "frame/QvBuilders.h"

namespace {

constexpr Color3 kBrownInk{80, 60, 40};
constexpr Color3 kBlackInk{45, 45, 45};
constexpr TextStyle kHeading = Qv::outlined({100, 80, 60}, 3);

// The icon is a child of the badge and not of the row. An unknown item, or one without a picture,
// leaves the badge empty.
void addKeyItemBadge(QvMenuChild* row, int itemId) {
    Sprite* badge = Qv::addSprite(row, "103.100.5.png", At::center(-80, 0, 1), 3, QvMQuest::kTagRowBadge);
    Qv::blink(badge, 150, 0.6f, 255, 0.3f);
    const QvMItem* item = QvDMaster::findItem(itemId);
    if (Sprite* icon = item ? item->createSpriteIcon() : nullptr) Qv::add(badge, icon, At::center())->setScale(2);
}

// Without a map its name label is left out, so a lookup by kTagMapName can find nothing.
void addDungeonFacts(Sprite* view, const QvMQuest& quest) {
    constexpr TextStyle kLeft{.color = kBrownInk, .align = TextAlign::Left};
    Qv::addLabel(view, "迷宮", 17, kLeft, At::top(65, -160, 0), 2);
    if (quest.map) {
        Qv::addLabel(view, quest.map->name, 23, {.align = TextAlign::Left, .outline = kBrownInk, .outlineWidth = 3},
                     At::top(65, -190, 0), 2, QvMQuest::kTagMapName);
    }
    Qv::addLabel(view, Qv::format("%d%s", quest.firstFloor, "層"), 20, kLeft, At::top(105, -150), 3,
                 QvMQuest::kTagFirstFloor);
    Qv::addLabel(view, Qv::format("%d%s", quest.lastFloor, "層"), 22, {.color = kBrownInk, .align = TextAlign::Right},
                 At::top(175, -195), 4, QvMQuest::kTagLastFloor);
}

void addDescription(Sprite* view, const QvMQuest& quest) {
    Qv::addLabel(view, "任務內容", 23, kHeading, At::top(-100, -283), 5, QvMQuest::kTagDescriptionTitle);
    Label* text = Qv::addLabel(view, quest.description, 20, {.color = kBlackInk, .align = TextAlign::Left},
                               At::top(90, -320, 0), 5, QvMQuest::kTagDescription);
    // The fixed width makes long text wrap, and the top-left anchor lets it grow downwards from
    // its position, however many lines it takes.
    text->setDimensions(330);
    text->setAnchorPoint({0, 1});
}

void addReward(Sprite* view, const QvMQuest& quest) {
    // Follows the same test as getReward, so the title and the reward named under it agree.
    const std::string title = std::string(quest.isCleared() ? "" : "初次") + "完成報酬";
    Qv::addLabel(view, title, 23, kHeading, At::top(-100, -413), 6, QvMQuest::kTagRewardTitle);
    Qv::addLabel(view, quest.getReward().getName(), 22, {.color = kBlackInk}, At::top(0, -473), 6,
                 QvMQuest::kTagReward);
}

}  // namespace

bool QvMQuest::init(const Json* item) {
    if (!QvMQuestNode::init(item)) return false;
    group = QvInt::JtoI(item, "g");
    description = records::readText(item, "f");
    condition = readRecord<QvMParam>(json::member(item, "c"));
    firstReward.init(json::member(item, "r1"));
    repeatReward.init(json::member(item, "r2"));
    requiredItemId = QvInt::JtoI(item, "ul");
    // Looked up while reading, so the map masters must be loaded before the quests.
    map = QvDMaster::findMap(QvInt::JtoI(item, "m"));
    firstFloor = QvInt::JtoI(item, "s");
    lastFloor = QvInt::JtoI(item, "v");

    // The keys below belong to the nested object "o": its "c" is the prerequisite quest, not the
    // condition read from "c" above.
    const Json* extras = json::member(item, "o");
    prerequisiteQuestId = QvInt::JtoI(extras, "c");
    clearMessage = records::readText(extras, "cm");
    lentHelper = readRecord<QvOHelper>(json::member(extras, "h"));
    noRescue = QvInt::JtoI(extras, "r");
    dailyLimit = readRecord<QvMParam>(json::member(extras, "dl"));
    // A list of any other length leaves the colour as it was. White also counts as no tint,
    // because the base row then takes the colour of the quest's kind.
    if (const auto rgb = json::items(extras, "cl"); rgb.size() == 3) {
        color = {rgb[0].intValue, rgb[1].intValue, rgb[2].intValue};
    }
    return true;
}

bool QvMQuest::isCleared() const { return QvDQuest::getInstance()->getClearCount(id) > 0; }

// Decided anew on each call: a clear count of 0 gives the first reward, 1 or more the repeat
// reward.
QvMMultiItem QvMQuest::getReward() const { return isCleared() ? repeatReward : firstReward; }

QvMenuChild* QvMQuest::createListMenu() const {
    QvMenuChild* row = QvMQuestNode::createListMenu();
    // A daily limit takes the place of the reward on this line: a player's value of 1 and a limit
    // of 3 show as 1/3.
    addRowLine(row, dailyLimit ? Qv::format("每天限制　%d/%d 次", dailyLimit->getPlayerValue(), dailyLimit->value)
                               : Qv::format("完成報酬　%s", getReward().getName()));
    if (requiredItemId > 0) addKeyItemBadge(row, requiredItemId);
    return row;
}

Sprite* QvMQuest::createDetailView() const {
    Sprite* view = Qv::makeSprite("103.100.50.png");
    view->setAnchorPoint({0, 0.5f});
    // Lets the labels fade together with the view.
    view->setCascadeOpacity(true);
    Qv::SetPosition(view, 10, 0, {0, 0.5f});
    Qv::addLabel(view, name, 22, {}, At::top(0, -80), 1, kTagName);
    addDungeonFacts(view, *this);
    addDescription(view, *this);
    addReward(view, *this);
    return view;
}
