/*
 * Puts a small player into the game's data singletons and runs the formulas and views of their
 * records. logIn sets the master tables from cached sample JSON and then the player's own data;
 * startRun adds the state of a quest. usePlayer and useTable then walk the singletons' lists
 * through useSome, which hands at most eight records of a list to the overload of use for their
 * type. Plain results end in keep, while dialogs and some rows go through show onto the current
 * stage. As the state lives in the singletons, what these functions reach depends on what logIn
 * and startRun have set.
 */
#include "fuzz/targets/Player.h"

#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/HelperDetailView.h"
#include "flow/dialogs/ItemDetailView.h"
#include "frame/QvMenuChild.h"
#include "fuzz/targets/Sandbox.h"
#include "support/SampleRun.h"

namespace fuzz {
namespace {

/// Keeps the compiler from dropping a formula whose result nobody wants.
template <class... Values>
void keep(const Values&... values) {
    // Storing to a volatile object is an effect the compiler must preserve, so the addresses, and
    // with them the values, count as used. The calls themselves have already run as arguments. At
    // least one value is needed, as an array cannot be empty.
    [[maybe_unused]] const void* volatile addresses[] = {&values...};
}

// Null is passed over, so callers can hand in the result of a create call unchecked.
void show(Node* node) {
    if (node) stage()->addChild(node);
}

const Json* table(const std::string& name) {
    // A table is parsed at its first use and kept until the program ends. Adding to a std::map
    // does not move its other elements, so pointers handed out earlier stay valid, also over
    // repeated calls of logIn.
    static std::map<std::string, JsonDocument> parsed;
    if (!parsed.contains(name)) parsed[name] = sample::table(name);
    return parsed[name].get();
}

void loadTables() {
    QvDMaster* masters = QvDMaster::getInstance();
    masters->setMap(table("map"));
    masters->setOption(table("option"));
    masters->setMob(table("mob"));
    masters->setItem(table("item"));
    masters->setSummon(table("summon"));
    masters->setEquip(table("equip"));
    masters->setHelper(table("helper"));
    masters->setQuest(table("quest"));
    masters->setTrade(table("trade"));
    QvDParam::getInstance()->setMaster(table("param"));
}

// The character's master record is used without a check, so it must be set. The same level goes to
// both sides: the character's own values and the master's formulas.
void useCharacter(const QvOMob& mob) {
    const int level = mob.getLevel();
    keep(mob.getMaxHp(), mob.getExpPercent(), mob.checkEvolution(), mob.master->getExpWithNextLevel(level),
         mob.master->getAtk(level), mob.master->getDef(level), mob.master->getEvolution(level));
}

void useRun(QvDQuest& runs) {
    keep(runs.getAccessKay(), runs.checkRescueQuestNow(), runs.getClearCount(1));
    use(runs.getRescueData());
    runs.updateDataStart(true);
    QvDQuest::countupDungeonLevel();
    QvDQuest::saveDungeonData();
}

}  // namespace

void logIn() {
    // The tables come before the player, whose records refer to them: a QvOMob, for one, points to
    // its master.
    loadTables();
    const JsonDocument player = json::parse(R"({
        "params": [{"k": 10, "v": 12}, {"k": 11, "v": 50}], "user": {"m": 100, "b": 100, "p": 5},
        "mob": {"i": 1, "b": 1, "n": "小燈", "e": 50000, "h": -1, "g": -1, "ml": 60}, "storage": {"101": 3},
        "pieces": [{"i": 1001, "x": 4, "c": 100}], "helpers": [{"i": 1, "e": 10, "f": 10}]})");
    // The pointers lead into the local document and are good until logIn returns.
    const auto part = [&](const char* name) { return json::member(player.get(), name); };
    QvDParam::getInstance()->setData(part("params"));
    QvDUser::getInstance()->setData(part("user"));
    QvDMob::getInstance()->setData(part("mob"));
    QvDItem::getInstance()->setBox(part("storage"));
    QvDEquip::getInstance()->setData(part("pieces"));
    QvDHelper::getInstance()->setData(part("helpers"));
}

void startRun() {
    // The parsed document is a temporary that lives to the end of the statement, so its pointer is
    // good for the length of this call alone. The next line works the same way.
    QvDQuest::getInstance()->setData(json::parse(R"({"s": 0, "qi": 2, "v": 2})").get());
    QvDQuest::getInstance()->setClear(json::parse(R"([{"i": 2, "c": 1}])").get());
}

bool playFloor(QvMDungeon* floor) {
    constexpr int kFramesToStart = 40;
    sample::enter(floor);
    runFrames(kFramesToStart);
    // The floor counts as begun when, after 40 steps, a dungeon scene exists and is in play. The
    // scene is tested first, because its state can't be read through null.
    return DungeonScene::getInstance() && DungeonScene::getInstance()->playState == PlayState::Playing;
}

void usePlayer() {
    // A player without user data skips this block, and the rest still runs.
    if (QvOUser* user = QvDUser::getData()) {
        keep(user->getPoint(), user->checkPoint(1, false));
        // One up and one down, so that both signs pass through addMoney.
        user->addMoney(1);
        user->addMoney(-1);
    }
    useRun(*QvDQuest::getInstance());
    if (const QvOMob* mob = QvDMob::getData()) useCharacter(*mob);
    use(QvDUser::getInstance()->loginBonus);

    const QvDItem* items = QvDItem::getInstance();
    keep(items->checkAddItem(1), items->checkAddItemBox(1), QvDMission::getInstance()->getCount(),
         QvDPresent::getInstance()->getCount(), QvDTrade::getInstance()->getLogCount(101));
    // The element type of each list picks the overload of use; pointers and RefPtr elements are
    // unwrapped first, and null ones are skipped.
    useSome(items->getItemBox());
    useSome(QvDEquip::getInstance()->getEquip());
    useSome(QvDHelper::getInstance()->getHelper());
    useSome(QvDFriend::getInstance()->getFriend());
    useSome(QvDMission::getInstance()->getVisibleData());
    useSome(QvDPresent::getInstance()->getGlobal());
    useSome(QvDPresent::getInstance()->getPrivate());
    useSome(QvDEvent::getInstance()->gachaList);
    useSome(QvDEvent::getInstance()->questEventList);
    useSome(QvDMaster::getInstance()->shopList);
}

void useTable(std::string_view table) {
    const QvDMaster& masters = *QvDMaster::getInstance();
    // The tests are not exclusive: "option" runs the items and the equipment, and "map" runs the
    // quests. The prefix tests let longer names beginning with "helper" or "trade" reach the same
    // lists, and a name that fits nothing does nothing.
    if (table == "mob") useSome(masters.mobList);
    if (table == "item" || table == "option") useSome(masters.itemList);
    if (table == "summon") useSome(masters.summonList);
    if (table == "equip" || table == "option") useSome(masters.equipList);
    if (table.starts_with("helper")) useSome(masters.helperList);
    if (table == "quest" || table == "map") useSome(masters.questList);
    if (table.starts_with("trade")) useSome(masters.tradeList);
}

void use(const QvMMultiItem& goods) {
    // Empty goods are skipped before any name, rarity or picture is asked for.
    if (!goods.empty()) keep(goods.getName(), goods.getRare(), goods.createSprite(), goods.createMenuBoard());
}

void use(QvMItem& item) {
    // The menu row is built but not put on the stage; the detail view below is.
    keep(item.getDungeonFileName(), item.checkFilter(QvMItem::createFilter()), item.createMenu(),
         QvDMaster::getInstance()->getItemMixWithKey(item.id));
    show(ItemDetailView::create(&item));
}

void use(QvMEquip& equip) {
    keep(equip.getRecycleItem(), equip.createMenuBoard());
    show(EquipDetailView::create(&equip));
}

void use(QvMHelper& helper) {
    helper.setTalkWithFile();
    // Makes an owned record for this master from JSON: id 3 gives {"i":3,"f":50}, the doubled
    // braces being how fmt writes single ones. If no record comes back, only its talk is skipped.
    auto* owned = readRecord<QvOHelper>(json::parse(fmt::format(R"({{"i":{},"f":50}})", helper.id.get())).get());
    if (owned) keep(owned->getTalk(QvMHelperTalk::HelperTalkType::Walking, 2000));
    show(HelperDetailView::create(&helper));
}

void use(const QvMMob& mob) {
    // Takes the formulas at level 1, at the level that getLevel gives for 50000, and at the
    // highest level.
    for (const int level : {1, mob.getLevel(50000), QvMMob::kMaxLevel}) {
        keep(mob.getExpWithNextLevel(level), mob.getHp(level), mob.getAtk(level), mob.getDef(level),
             mob.getEvolution(level));
    }
    keep(mob.getPathImage(), QvDMaster::getInstance()->getMobDegenerate(&mob));
    useSome(mob.options);
}

void use(const QvMSummon& summon) { keep(summon.getEffectPath(), summon.getEffectName(), summon.getAreaCells({5, 5})); }

void use(const QvMQuest& quest) { keep(quest.createListMenu(), quest.createDetailView()); }

void use(const QvMQuestEvent& event) { keep(event.createListMenu()); }

void use(const QvMTrade& trade) { keep(QvDTrade::getInstance()->getLogCount(trade.id)); }

void use(const QvMShop& article) { keep(article.checkLimit()); }

void use(const QvMGacha& gacha) { keep(gacha.getCostText(1), gacha.getCostText(10), gacha.checkDaysCount()); }

void use(const QvMPurchase& product) { keep(product.isAdChage(), product.checkLimit(), product.isMenuSizeLarge()); }

// The result is dropped, so a floor that does not get into play is not reported from here.
void use(QvMDungeon& floor) { playFloor(&floor); }

void use(const QvOOption& option) { keep(option.getOptionText(), option.getNameShort(), option.createIcon()); }

void use(const QvOItemBox& box) { keep(box.createMenu()); }

// The options are records too and go through their own overload, up to eight of them.
void use(QvOEquip& piece) {
    keep(piece.getValue(), piece.createMenu(QvOEquip::EffectType::WithWear));
    useSome(piece.options);
    show(EquipDetailView::create(&piece));
}

void use(QvOHelper& helper) {
    keep(helper.getExpPercent(), helper.getOption(), helper.getTalk(QvMHelperTalk::HelperTalkType::Hungry, 0));
    show(HelperDetailView::create(&helper));
}

void use(const QvOProfile& profile) {
    show(profile.createListMenu());
    keep(QvDFriend::getInstance()->getFriendStatus(&profile));
}

void use(const QvORescue& rescue) {
    show(rescue.createListMenu());
    keep(rescue.createDetailView());
}

void use(const QvOFarm& plot) { keep(plot.getStatus()); }

void use(const QvOMarket& listing) {
    keep(listing.getMasterItem(), listing.getMasterEquip());
    // The goods and the seller's profile get the same treatment as when they stand in a list of
    // their own, dialogs and rows included.
    use(listing.equip);
    use(listing.profile);
}

void use(const QvOMission& mission) {
    keep(mission.checkComplete());
    // The reward goes through use as well, so it is exercised whether or not the mission is
    // complete.
    use(mission.reward);
}

void use(const QvOPresent& present) {
    keep(present.getType());
    use(present.reward);
}

}  // namespace fuzz
