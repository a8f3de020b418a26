/*
 * Drives the whole client API against a fake server and checks, for one endpoint after another,
 * what is sent, what the callback gets and which stores change. A table row holds the call, the
 * expected request, the answer and the names of the values that should move. Two tests walk that
 * table, one with good answers and one with failing ones; the rest cover single rules with small
 * answers of their own. The stores are process-wide singletons, so they are refilled before each
 * test and between table rows, and state is measured after sending but before the answer is
 * awaited.
 */
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "net/Everything.h"
#include "net/FakeServerTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Kind = QvMMultiItem::MultiItemType;
using PresentType = QvOPresent::PresentType;

// As long as the code in kNewAccount, 32 characters, but different from it, so that a newly
// applied account changes the hash that measureStores takes.
const std::string kAccount(32, 'a');

// These accessors look the record up on each use. fillStores releases the singletons, so a pointer
// obtained before a refill must not be used after it.
QvDMaster* masters() { return QvDMaster::getInstance(); }
QvDQuest* runs() { return QvDQuest::getInstance(); }
// Takes the serial ("x" in the data), not the master id: both pieces share master id 1001 and
// differ only in serials 1 and 2.
QvOEquip* piece(int serial) { return QvDEquip::getInstance()->getEquipWithID(serial); }
QvOHelper* helper(int id) { return QvDHelper::getInstance()->getHelperWithID(id); }
// The store hands items out in the reverse of the order in the data: "bag" is [101,102], but
// bag()[0] is 102 and bag()[1] is 101. That is why the table expects [102,101] for the whole bag.
const RecordList<QvOItem>& bag() { return QvDItem::getInstance()->getItem(); }
QvOFriend* other() { return QvDFriend::getInstance()->getFriendWithOpenID("77"); }
QvOMarket* listing() { return QvOMarket::create(Kind::Item, json::parse(R"({"x":"L1","i":101})").get()); }

template <class T>
T* record(const char* text) {
    // The parsed document is a temporary that dies with this statement, so the record must not
    // keep pointers into it.
    return readRecord<T>(json::parse(text).get());
}

/// Fresh stores with one or two of everything. Item 102 does not outlast a run, and quest 2 lends helper 2.
void fillStores() {
    // Release comes first and the directory goes before the next getInstance, so that the rebuilt
    // singletons find no files left by an earlier test or row.
    Qv::releaseSingletons();
    Qv::removeUserDirectory();
    // The numbers are picked to differ from those in kSharedKeys: experience 5 against 6, bank 1
    // against 2, floor 3 against 7, parameter 10 against 11. An equal value would hide an applied
    // key. Condition 51 is odd so that halving it also shows the rounding: 51, 25, 12.
    const JsonDocument world = json::parse(R"({
        "mobs": [{"i":1,"h":200},{"i":2,"h":200}], "items": [{"i":101},{"i":102,"eo":{"do":1}}], "equips": [{"i":1001}],
        "helpers": [{"i":1},{"i":2}], "quests": [{"i":1,"v":9},{"i":2,"v":9,"o":{"h":{"i":2}}}],
        "user": {"m":70,"b":1}, "media": [{"k":1,"v":1}], "mob": {"b":1,"i":2,"e":5,"h":8,"g":30,"s":4,"ml":60},
        "bag": [101,102], "params": [{"k":10,"v":1},{"k":21,"v":3}], "owned": [{"i":1}],
        "pieces": [{"i":1001,"x":1,"v":2,"c":51},{"i":1001,"x":2,"c":100}], "friends": [{"x":"77"}],
        "missions": [{"x":6}], "common": [{"i":4}], "personal": [{"x":"p"}], "events": [{"i":1,"x":1}],
        "run": {"qi":1,"v":3,"h":{"e":[]}}})");
    const auto part = [&world](const char* name) { return json::member(world.get(), name); };

    QvSystem::getInstance()->param.setCode(kAccount);
    // Master lists go in before the player's own data, because player records refer to them by id;
    // a helper, for instance, is later read through its master.
    masters()->setMob(part("mobs"));
    masters()->setItem(part("items"));
    masters()->setEquip(part("equips"));
    masters()->setHelper(part("helpers"));
    masters()->setQuest(part("quests"));
    QvDUser::getInstance()->setData(part("user"));
    QvDUser::getInstance()->setDataMedia(part("media"));
    QvDMob::getInstance()->setData(part("mob"));
    QvDItem::getInstance()->setData(part("bag"));
    QvDParam::getInstance()->setData(part("params"));
    QvDEquip::getInstance()->setData(part("pieces"));
    // Only piece 1 is carried, so it alone appears in "having" and in the saved state, while piece
    // 2 shows what happens to equipment left at home. The pieces have to be loaded before this
    // lookup.
    QvDEquip::getInstance()->addHavingEquip(piece(1));
    QvDHelper::getInstance()->setData(part("owned"));
    QvDHelper::getInstance()->setHavingHelper(helper(1), true);
    QvDFriend::getInstance()->setData(part("friends"));
    QvDMission::getInstance()->setData(part("missions"));
    QvDPresent::getInstance()->setGlobal(part("common"));
    QvDPresent::getInstance()->setPrivate(part("personal"));
    QvDEvent::getInstance()->setQuestEvent(part("events"));
    QvDEvent::getInstance()->setTradeEvent(part("events"));
    runs()->setData(part("run"));
    // Stands for "$key" in expected requests, and differs from the "new" of the shared keys so
    // that a replaced key is noticed.
    runs()->setAccessKay("old");
}

/// One number for each thing that an answer may change, in alphabetical order. "old…" tells a replacement from a merge.
std::map<std::string, std::size_t> measureStores() {
    // Texts are reduced to a hash so that all values fit one map type; only equality matters,
    // never the number itself.
    const std::hash<std::string> hash;
    // Tells whether one entry of media key 1 is owned. The player starts with entry 1 and the
    // answer brings entry 2: a merge changes only "media", while a replacement changes "oldMedia"
    // as well.
    const auto owns = [](int number) {
        return QvDUser::getInstance()->getMedia(static_cast<QvMMedia::MediaKey>(1), number) != nullptr;
    };
    const QvDParam* params = QvDParam::getInstance();
    const QvDEvent* events = QvDEvent::getInstance();
    const QvOMob* mob = QvDMob::getData();
    std::map<std::string, std::size_t> now;
    now["account"] = hash(QvSystem::getInstance()->param.getCode());
    now["bag"] = bag().size();
    now["bonus"] = QvDUser::getInstance()->loginBonus.key;
    now["clears"] = runs()->getClearCount(1);
    now["common"] = QvDPresent::getInstance()->getGlobal().size();
    now["dungeons"] = WqDungeonManager::getInstance()->isCached();
    now["floor"] = QvDQuest::getDungeonLevel();
    // The mission/check row sets the update time to now before its call; otherwise the answer's
    // effect on this flag would not show as a change.
    now["fresh"] = QvDPresent::getInstance()->checkUpdate();
    now["friends"] = QvDFriend::getInstance()->getFriend().size();
    now["gachas"] = events->gachaList.size();
    // Read without a null check, as are piece(1) and the first visible mission below. An answer
    // that replaces one of these lists must therefore still contain helper 1, piece 1 or a visible
    // mission, as the rows for helper/get and equip/get do.
    now["helperExp"] = helper(1)->experience;
    now["helpers"] = QvDHelper::getInstance()->getHelper().size();
    now["key"] = hash(runs()->getAccessKay());
    now["levelLimit"] = mob->levelLimit;
    now["media"] = owns(2);
    now["missions"] = QvDMission::getInstance()->getVisibleData().front()->done;
    now["mob"] = mob->experience;
    now["oldMedia"] = owns(1);
    // Parameter 10 exists only in the starting data and 11 only in the answer. If 10 drops out,
    // the list was replaced (master/get_param); if it stays while 11 appears, the answer was
    // merged (quest/start).
    now["oldParams"] = params->getDataValue(10);
    now["params"] = params->getDataValue(11);
    now["personal"] = QvDPresent::getInstance()->getPrivate().size();
    now["piece"] = piece(1)->value;
    now["pieces"] = QvDEquip::getInstance()->getEquip().size();
    // Grows when a master list names a resource to fetch; the master answers for mobs, equipment,
    // helpers and items contain 999 for this.
    now["queue"] = QvResouce::getInstance()->downloadQueue.size();
    now["questEvents"] = events->questEventList.size();
    now["spirit"] = mob->spirit;
    now["storage"] = QvDItem::getInstance()->getCountItemBox();
    now["tradeEvents"] = events->tradeEventList.size();
    now["trades"] = QvDTrade::getInstance()->getLogCount(1);
    now["user"] = QvDUser::getData()->bank;

    // Names with a capital belong to master data. Most are plain sizes, so an answer must have a
    // different number of entries from the start: equip/master sends two because one is already
    // loaded, while item/master can send one against two.
    now["Equip"] = masters()->equipList.size();
    now["Helper"] = masters()->helperList.size();
    now["Item"] = masters()->itemList.size();
    now["Map"] = masters()->mapList.size();
    now["Mix"] = masters()->itemMixList.size();
    now["Mob"] = masters()->mobList.size();
    now["Option"] = masters()->optionList.size();
    now["Param"] = params->getMasterValue(static_cast<QvParamMaster::Group>(40), 6);
    now["Quest"] = masters()->questList.size();
    now["Shop"] = masters()->shopList.size();
    now["Summon"] = masters()->summonList.size();
    now["Table"] = Qv::loadFile(QvDMaster::getMasterFileName("map")).size();
    // Counts the materials of the first trade rather than the trades, which proves that the
    // separate "ti" list was attached to its trade. An empty list counts as 0 and is not indexed.
    now["Trade"] = masters()->tradeList.empty() ? 0 : masters()->tradeList[0]->materials.size();
    now["Versions"] = masters()->getVersion().size();
    return now;
}

/// Every answer carries these after its own members, so an endpoint that applies a key too many is caught.
constexpr const char* kSharedKeys = R"(
    "u":{"b":2}, "m":{"b":1,"i":2,"e":6,"s":4,"ml":60}, "i":[101,101,101], "ib":{"101":9}, "pd":[{"k":11,"v":5}],
    "md":[{"k":1,"v":2}], "lb":{"t":3,"k":101,"v":1}, "g":{"t":3,"k":101,"v":1}, "e":{"i":1001,"x":1,"v":3},
    "h":{"i":1,"e":9}, "qd":{"qi":1,"v":7}, "ak":"new", "ss":{})";

// Wraps a call in a lambda without captures, which converts to the plain function pointer in
// Endpoint. The arguments are evaluated only when the row runs, so lookups such as piece(1) see
// the stores as just refilled.
#define CALL(call) [](const Outcome& done) { call; }
// The state of a run as sent by several quest calls: carried piece 1, mob and money as in
// fillStores. A macro, since it must join neighbouring string literals. The items vary: quest/next
// sends [102,101], but quest/result only [101], because 102 ends with the run.
#define SAVE_STATE(items)                                      \
    R"("equip":[{"c":51,"i":1001,"v":2,"x":1}],"item":)" items \
    R"(,"mob":{"e":5,"g":30,"h":8,"i":2,"s":4},"user":{"m":70})"
// What is taken along at departure: the carried piece and the id of the chosen helper.
#define HAVING R"("having":{"e":[{"c":51,"i":1001,"v":2,"x":1}],"h":1})"

// One expected exchange with the server. A path may have several rows when its result depends on
// arguments or answer, as with quest/next, where "qv":4 moves the floor and "qv":0 leaves it
// alone.
struct Endpoint {
    const char* path;
    // Receives the fixture's callback, and starts the request without waiting for it.
    void (*call)(const Outcome& done);
    /// Beside the nonce and the token. "$code" and "$key" are the account code and the access key.
    const char* params;
    // Members without the outer braces. They precede kSharedKeys, and where both have a name the
    // expectations need the first to win: mob/master sends its list as "m" although the shared "m"
    // is a single mob.
    const char* answer;
    // Separated by single spaces and in the order of std::map, capitals before small letters,
    // since run joins them that way: "Param oldParams params". Empty means that the answer must
    // change nothing measured.
    const char* changes;      ///< The names of `measureStores`.
    // Starts with a space because it is appended to the code: 200 and " 1 2" give "200 1 2". A
    // dash is a list absent from the answer and 0 an empty one, as in the second market/get_mylist
    // row, " - 0".
    const char* values = "";  ///< What the callback gets after the code.
    // A second status whose answer is applied just like a success, such as 301 for friend/send. 0
    // means there is none and skips the extra round.
    int alsoAppliedOn = 0;
    // False for calls whose request must not contain a token; some of these send the account code
    // instead.
    bool sendsToken = true;
};

constexpr const char* kNewAccount = R"("c":"0123456789abcdef0123456789abcdef")";
// The same two players under three names, so that one constant serves friend lists, rescues and
// greetings. Two, because the store starts with one friend and a replaced list must change the
// count.
constexpr const char* kTwoPlayers = R"("f":[{"x":"1"},{"x":"2"}],"r":[{"x":"1"},{"x":"2"}],"gr":[{"x":"1"},{"x":"2"}])";
constexpr const char* kPlots = R"("f":[{"x":1},{"x":2}])";
// One item and two pieces, so that the two counts in " 1 2" cannot be confused.
constexpr const char* kListings = R"("mi":[{"x":"a","i":101}],"me":[{"x":"b","i":1001},{"x":"c","i":1001}])";
// Brings a piece with serial 3 and helper 2, neither owned at the start, so both lists grow by
// one. The callback's 2 is the number of "pr" entries.
constexpr const char* kPresentGoods = R"("pr":[{"t":2,"v":1},{"t":2,"v":2}],"e":[{"i":1001,"x":3}],"h":[{"i":2}])";

// clang-format off
const Endpoint kEndpoints[] = {
    {"auth/check", CALL(QvApiAuth::check(done, true)), R"("code":"$code")", "", "user", "", 0, false},
    {"auth/start", CALL(QvApiAuth::start(done)), "", "", "bonus media oldMedia user"},
    {"auth/regist", CALL(QvApiAuth::regist(8, done)), R"("mob":8)", kNewAccount, "account", "", 0, false},
    {"auth/replace", CALL(QvApiAuth::replace("12", "34", done)), R"("key":"12","pass":"34")", kNewAccount, "account",
     "", 0, false},

    {"master/get_version", CALL(QvApiMaster::getVersion(done)), "", R"("mv":{"map":3})", "Versions"},
    {"master/get", CALL(QvApiMaster::get(WqVersion(&json::parse(R"({"map":3})")->children[0]), done)),
     R"("name":"map")", R"("m":"W10=")", "Table"},
    {"master/get_param", CALL(QvApiMaster::getParam(done)), "", R"("pm":[{"g":40,"k":6,"v":9}])",
     "Param oldParams params"},
    {"master/get_option", CALL(QvApiMaster::getOption(done)), "", R"("o":[{"t":1,"k":1}])", "Option"},
    {"mob/get", CALL(QvApiMob::getData(done)), "", "", "mob"},
    {"mob/master", CALL(QvApiMob::getMaster(done)), "", R"("m":[{"i":9,"m":999}])", "Mob queue"},
    {"mission/get", CALL(QvApiMission::getData(done)), "", R"("ms":[{"x":6,"d":1}])", "missions"},
    {"mission/check", CALL(QvDPresent::getInstance()->setUpdateTime(Qv::getTime());
                           QvApiMission::check(QvDMission::getInstance()->getVisibleData()[0], done)),
     R"("id":6)", "", "fresh missions"},

    {"home/bank_in", CALL(QvApiHome::bankIn(5, done)), R"("money":5)", "", "user"},
    {"home/bank_out", CALL(QvApiHome::bankOut(5, done)), R"("money":5)", "", "user"},
    {"home/get_bonus", CALL(QvApiHome::getLoginBonus(done)), "", "", "bonus user"},
    {"home/set_profile", CALL(QvApiHome::setProfile({{"figure", 3}, {"token", "stale"}}, done)), R"("figure":3)", "",
     "user"},
    {"home/get_greet", CALL(QvApiHome::getGreet(done)), "", kTwoPlayers, "user", " 2"},
    {"home/send_greet", CALL(QvApiHome::sendGreet(other(), 4, done)), R"("id":"77","stamp":4)", "", ""},
    {"home/rename", CALL(QvApiHome::rename("村長", done)), R"("user":"村長")", "", "user"},
    {"home/rename", CALL(QvApiHome::renameMob("小燈", done)), R"("mob":"小燈")", "", "mob"},
    {"home/get_replace", CALL(QvApiHome::getReplace(done)), "", R"("rk":"ID","st":60)", "", " ID 60"},
    {"home/set_replace", CALL(QvApiHome::setReplace("012345", done)), R"("pass":"012345")", "", ""},
    {"home/bath_time", CALL(QvApiHome::bathTime(done)), "", "", "mob user"},

    {"friend/get", CALL(QvApiFriend::getData(done)), "", kTwoPlayers, "friends"},
    {"friend/send", CALL(QvApiFriend::send(other(), done)), R"("id":"77")", kTwoPlayers, "friends", "", 301},
    {"friend/approve", CALL(QvApiFriend::approve(other(), done)), R"("id":"77")", kTwoPlayers, "friends", "", 301},
    {"friend/cancel", CALL(QvApiFriend::cancel(other(), done)), R"("id":"77")", kTwoPlayers, "friends", "", 301},
    {"friend/search", CALL(QvApiFriend::search("09", done)), R"("id":"09")", R"("f":{"x":"09"})", "", " 1"},

    {"farm/get", CALL(QvApiFarm::getData(done)), "", kPlots, "", " 2"},
    {"farm/set", CALL(QvApiFarm::setSeed(record<QvOFarm>(R"({"x":2,"si":5})"), QvOItem::create(101), done)),
     R"("id":2,"item":101)", kPlots, "storage", " 2"},
    {"farm/crop", CALL(QvApiFarm::crop(record<QvOFarm>(R"({"x":2})"), done)), R"("id":2)", kPlots, "params storage",
     " 101 2"},
    {"farm/crop_early", CALL(QvApiFarm::cropEarly(record<QvOFarm>(R"({"x":2})"), done)), R"("id":2)", kPlots,
     "params storage user", " 101 2"},

    {"equip/master", CALL(QvApiEquip::getMaster(done)), "", R"("e":[{"i":1001},{"i":999}])", "Equip queue"},
    {"equip/get", CALL(QvApiEquip::getData(done)), "", R"("e":[{"i":1001,"x":1}])", "piece pieces"},
    {"equip/repair", CALL(QvApiEquip::repair(piece(1), done)), R"("id":1)", "", "piece user", " 1"},
    {"equip/levelup", CALL(QvApiEquip::levelup(piece(1), done)), R"("id":1)", R"("v":-1)",
     "params piece storage user", " 1 -1"},
    {"equip/mix", CALL(QvApiEquip::mix(piece(1), piece(2), done)), R"("id":1,"mix":2)", "", "piece pieces storage",
     " 1"},
    {"equip/reject", CALL(QvApiEquip::reject(piece(1), QvOOption(401, 5), done)), R"("id":1,"option":{"k":401,"v":5})",
     "", "piece", " 1"},
    {"equip/recycle", CALL(QvApiEquip::recycle(piece(2), done)), R"("id":2)", "", "pieces storage", " 101"},

    {"helper/master", CALL(QvApiHelper::getMaster(done)), "", R"("h":[{"i":999}])", "Helper queue"},
    {"helper/get", CALL(QvApiHelper::getData(done)), "", R"("h":[{"i":1,"e":9},{"i":2}])", "helperExp helpers"},
    {"helper/eat", CALL(QvApiHelper::eatItem(helper(1), {bag()[1], bag()[1]}, done)), R"("id":1,"item":[101,101])", "",
     "helperExp storage", " 1"},

    {"item/master", CALL(QvApiItem::getMaster(done)), "", R"("i":[{"i":999}])", "Item queue"},
    {"item/master_sub", CALL(QvApiItem::getMasterSub(done)), "", R"("im":[{"i":101}],"is":[{"i":1}])", "Mix Summon"},
    {"item/master_summon", CALL(QvApiItem::getMasterSummon(done)), "", R"("im":[{"i":101}],"is":[{"i":1}])", "Summon"},
    {"item/get", CALL(QvApiItem::getData(done)), "", "", "bag storage"},
    {"item/box_set", CALL(QvApiItem::moveBoxItem({}, bag(), done)), R"("item_in":[],"item_out":[102,101])", "",
     "bag storage"},
    {"item/box_use", CALL(QvApiItem::useBoxItem(QvDMaster::findItem(101), done)), R"("item":101)", "", "mob storage"},

    {"map/master", CALL(QvApiMap::getMaster(done)), "", R"("m":[{"i":1}])", "Map"},
    {"map/get", CALL(QvApiMap::get(done)), "", R"("m":{"v":1},"e":[],"i":[])", "", " 1"},
    {"map/get_all", CALL(QvApiMap::getAll(done)), "", R"("m":[{"v":1}],"e":[],"i":[])", "dungeons"},
    {"map/error", CALL(QvApiMap::error({{"code", 101}}, done)), R"("ac_key":"$key","error":{"code":101})", "", ""},

    {"quest/master", CALL(QvApiQuest::getMaster(done)), "", R"("q":[{"i":1}])", "Quest"},
    {"quest/event", CALL(QvApiQuest::getEvent(done)), "", R"("q":[{"i":1},{"i":2}])", "questEvents"},
    {"quest/get", CALL(QvApiQuest::getData(done)), "", R"("qc":[{"i":1,"c":2}])", "clears floor"},
    {"quest/start", CALL(QvApiQuest::start(QvDMaster::findQuest(1), done)), HAVING R"(,"quest":1)", "",
     "floor key params spirit storage"},
    {"quest/next", CALL(QvApiQuest::next(nullptr, done, 1)), R"("ac_key":"$key","save":1,)" SAVE_STATE("[102,101]"),
     R"("qv":4)", "floor key"},
    {"quest/next", CALL(QvApiQuest::next(nullptr, done, 0)), R"("ac_key":"$key",)" SAVE_STATE("[102,101]"),
     R"("qv":0)", "key"},
    {"quest/result", CALL(QvApiQuest::result(nullptr, done)), R"("ac_key":"$key",)" SAVE_STATE("[101]"),
     R"("qc":{"i":1,"c":2},"ml":61)", "clears floor helperExp levelLimit params user"},
    {"quest/result", CALL(QvApiQuest::result(nullptr, done)), R"("ac_key":"$key",)" SAVE_STATE("[101]"),
     R"("ml":59)", "floor helperExp params user"},
    {"quest/escape", CALL(QvApiQuest::escape(nullptr, done)), R"("ac_key":"$key",)" SAVE_STATE("[101]"), "", ""},
    {"quest/failure", CALL(QvApiQuest::failure(done)),
     R"("equip":[{"c":25,"i":1001,"v":2,"x":1}],"item":[],"mob":{"e":5,"g":30,"h":1,"i":1,"s":4},"user":{"m":0})",
     R"("e":[{"i":1001,"x":1,"v":3}])", "bag helperExp mob piece user"},
    {"quest/continue2", CALL(QvApiQuest::continue2(done)), "", "", "floor key user", "", 391},
    {"quest/rescue", CALL(QvApiQuest::rescue(done, 0)), R"("level":3,)" SAVE_STATE("[102,101]"), "", "floor user"},
    {"quest/rescue", CALL(QvApiQuest::rescue(done, 1)), R"("level":3,"reboot":1,)" SAVE_STATE("[102,101]"), "",
     "floor user"},
    {"quest/restore", CALL(QvApiQuest::restore(done)), "", "", "bag mob user"},

    {"rescue/get", CALL(QvApiRescue::getData(done)), "", kTwoPlayers, "", " 2"},
    {"rescue/get", CALL(QvApiRescue::getDataFriend(done)), R"("friend":3)", kTwoPlayers, "", " 2"},
    {"rescue/get", CALL(QvApiRescue::getDataWithCode("R1", done)), R"("code":"R1")", R"("r":{"rc":"R1"})", "", " 1"},
    {"rescue/start", CALL(QvApiRescue::start(record<QvORescue>(R"({"rc":"R1","qi":1})"), done)),
     R"("code":"R1",)" HAVING, "", "floor key spirit"},
    {"rescue/success", CALL(QvApiRescue::success(nullptr, done)), R"("ac_key":"$key","level":3)", "", "params user"},
    {"rescue/check", CALL(QvApiRescue::check(done)), "", R"("rc":"R1")", "", " R1", 311},
    {"rescue/comeback", CALL(QvApiRescue::comeback(done)), "", "", "floor key"},
    {"rescue/history", CALL(QvApiRescue::history(done)), "", kTwoPlayers, "", " 2"},

    {"present/get", CALL(QvApiPresent::getData(done)), "", R"("pg":[],"pp":[{"x":"a"},{"x":"b"}])",
     "common fresh personal"},
    {"present/receive_g", CALL(QvApiPresent::receive(PresentType::Common, QvDPresent::getInstance()->getGlobal(), done)),
     R"("ids":[4])", kPresentGoods, "common helpers media params pieces storage user", " 2"},
    {"present/receive_p",
     CALL(QvApiPresent::receive(PresentType::Personal, QvDPresent::getInstance()->getPrivate(), done)),
     R"("ids":["p"])", kPresentGoods, "helpers media params personal pieces storage user", " 2"},

    {"market/get", CALL(QvApiMarket::getData(done)), "", R"("mi":[1],"me":[2,3])", "", " 1 2"},
    {"market/get_item", CALL(QvApiMarket::getItem(done)), "", R"("mi":[1],"me":[2,3])", "", " 1"},
    {"market/get_equip", CALL(QvApiMarket::getEquip(done)), "", R"("mi":[1],"me":[2,3])", "", " 2"},
    {"market/get_list", CALL(QvApiMarket::getList(Kind::Equip, 1001, done)), R"("item":1001,"type":4)",
     R"("md":[{"x":"b","i":1001}])", "", " 1"},
    {"market/get_mylist", CALL(QvApiMarket::getMyList(done)), "", kListings, "", " 1 2"},
    {"market/get_mylist", CALL(QvApiMarket::getMyList(done)), "", R"("me":[])", "", " - 0"},
    {"market/put_item", CALL(QvApiMarket::putItem(QvDMaster::findItem(101), 50, 3, done)),
     R"("item":101,"money":50,"stock":3)", "", "storage"},
    {"market/put_equip", CALL(QvApiMarket::putEquip(piece(2), 50, done)), R"("id":2,"money":50)", "", "pieces"},
    {"market/payout", CALL(QvApiMarket::payout(listing(), done)), R"("id":"L1","type":3)",
     R"("mi":[{"x":"a","i":101}],"mep":{"x":"b","i":1001},"e":{"i":1001,"x":3})", "pieces storage user", " 1 - 1", 201},
    {"market/buy", CALL(QvApiMarket::buy(listing(), 2, done)), R"("count":2,"id":"L1","type":3)",
     R"("mi":[{"x":"a","i":101}],"me":[],"mb":{"t":3,"k":102,"v":2},"e":{"i":1001,"x":3})",
     "params pieces storage user", " 0 102"},
    {"market/history", CALL(QvApiMarket::history(done)), "", R"("ml":[{"x":"77"}])", "", " 1"},

    {"point/master_shop", CALL(QvApiPoint::getMasterShop(done)), "", R"("ps":[{"i":1}])", "Shop"},
    {"point/master_shop_one", CALL(QvApiPoint::getMasterShopOne(12, done)), R"("id":12)", R"("ps":{"i":12})", "", " 1"},
    {"point/master_gacha", CALL(QvApiPoint::getMasterGacha(done)), "", R"("pg":[{"i":1}])", "gachas"},
    {"point/buy", CALL(QvApiPoint::buy(record<QvMShop>(R"({"i":12})"), done)), R"("id":12)", "",
     "media oldMedia params storage user", " 101"},
    {"point/gacha", CALL(QvApiPoint::gacha(record<QvMGacha>(R"({"i":2})"), 10, done)), R"("count":10,"id":2)",
     R"("g":[{"t":2,"v":1},{"t":2,"v":2}])", "params storage user", " 2"},
    {"point/add_farm", CALL(QvApiPoint::addFarm(done)), "", "", "params user"},

    {"trade/master", CALL(QvApiTrade::getMaster(done)), "", R"("t":[{"x":1}],"ti":[{"x":1,"i":101,"v":1}])", "Trade"},
    {"trade/master_event", CALL(QvApiTrade::getMasterEvent(done)), "", R"("t":[])", "tradeEvents"},
    {"trade/get", CALL(QvApiTrade::getData(done)), "", R"("tl":[{"i":1,"c":2}])", "trades"},
    {"trade/go", CALL(QvApiTrade::go(record<QvMTrade>(R"({"x":1,"i":9})"), done)), R"("trade":1)",
     R"("tl":{"i":1,"c":2},"e":{"i":1001,"x":3})", "params pieces storage trades user", " 101"},
    {"trade/prove", CALL(QvApiTrade::prove(bag()[1], done)), R"("item":101)", R"("pr":{"t":3,"k":102,"v":1})",
     "media params storage user", " 102"},
    {"trade/sell_item", CALL(QvApiTrade::sellItem(bag(), done)), R"("item":[102,101])", "", "storage user"},

    {"purchase/get", CALL(QvApiPurchase::getData(done)), R"("device":2,"version":20)", R"("p":[{"d":"a"}])", "", " 1"},
    {"purchase/finish_and", CALL(QvApiPurchase::finish("R", "S", done)),
     R"("code":"$code","receipt":"R","signature":"S","version":20)", "", "params user", "", 0, false},
    {"purchase/finish_adchage", CALL(QvApiPurchase::finishAdchage(done)), R"("code":"$code","device":2)", "",
     "params user", "", 0, false},
};
// clang-format on

/// Objects compare without regard to the order of their members.
Value toValue(const Json& item) {
    // Both containers are filled for any node and the type picks one at the end. Lists keep their
    // order, so [102,101] and [101,102] are different requests. Of two members with the same name
    // the last one stays.
    ValueMap members;
    ValueVector elements;
    for (const Json& child : item.children) {
        elements.push_back(toValue(child));
        members[child.name] = elements.back();
    }
    if (item.type == Json::Type::Object) return members;
    if (item.type == Json::Type::Array) return elements;
    // Whatever is neither object, list nor string is compared by its integer value.
    return item.type == Json::Type::String ? Value(item.stringValue) : Value(item.intValue);
}

// Adds the table's helpers to the fake server. The inherited "done" is the callback handed to the
// calls and also what waits for their outcome.
class EndpointTest : public FakeServerTest {
protected:
    // Both parts are plain text, so a mismatch prints readably and compares directly with the
    // strings in Endpoint.
    struct Result {
        std::string outcome;
        std::string changes;
    };

    // The framework builds a fixture for each test, so each starts from fresh stores. Tests that
    // loop over endpoints must refill them on their own.
    EndpointTest() { fillStores(); }

    /// What the answer did. What the call itself changes before it sends does not count.
    Result run(const Endpoint& endpoint, int stat) {
        // Without members of its own the answer must not start with a comma.
        answerWith(*endpoint.answer ? fmt::format("{},{}", endpoint.answer, kSharedKeys) : kSharedKeys, stat);
        endpoint.call(done);
        // Measured between sending and waiting. quest/failure, for example, wears equipment down
        // while it builds its request; that is already in this snapshot, and only the effect of
        // the answer remains as a difference.
        const auto before = measureStores();
        const std::string outcome = done.await();
        std::vector<std::string> changed;
        for (const auto& [name, value] : measureStores()) {
            if (value != before.at(name)) changed.push_back(name);
        }
        return {outcome, fmt::format("{}", fmt::join(changed, " "))};
    }

    // Builds the request text from the current stores, so it has to run before the call: the
    // answer may replace the access key, and "$key" means the one in force when sending.
    static std::string expectedRequest(const Endpoint& endpoint) {
        // The outer pairs of braces are escapes: {"id":1} results from the row's "id":1.
        std::string text = fmt::format("{{{}}}", endpoint.params);
        Qv::replace(text, "$code", kAccount);
        Qv::replace(text, "$key", runs()->getAccessKay());
        ValueMap params = toValue(*json::parse(text)).asMap();
        // Compared exactly, so the clock must read the same here and when the call builds its
        // request.
        params["nonce"] = Qv::getTime();
        // Set last, from the user store. The home/set_profile row passes a token "stale" among its
        // own values and still expects this one, so a caller cannot override it.
        if (endpoint.sendsToken) params["token"] = QvDUser::getInstance()->getToken();
        return Qv::encodeJSON(params);
    }

    /// The code with an empty value for each of the endpoint's.
    /// Every value empty: 0, or a dash for a list that may be left out.
    static std::string emptyOutcome(const Endpoint& endpoint, int code) {
        std::string outcome = std::to_string(code);
        // Each value begins with one space, so spaces count values. For " 1 - 1" and code 406 the
        // pattern is "406 [0-] [0-] [0-]".
        for (const char letter : std::string_view(endpoint.values)) outcome += letter == ' ' ? " [0-]" : "";
        return outcome;
    }

    // For answers without kSharedKeys: just the given members are sent, so nothing else can affect
    // the stores. The current "spoil" still applies.
    std::string reply(const std::string& members, int stat, const std::function<void()>& call) {
        answerWith(members, stat);
        call();
        return done.await();
    }
};

TEST_F(EndpointTest, EachSendsItsKeysAndAppliesJustItsOwn) {
    for (const Endpoint& endpoint : kEndpoints) {
        for (const int stat : {ResultCode::Success, endpoint.alsoAppliedOn}) {
            if (stat == 0) continue;
            SCOPED_TRACE(fmt::format("{} answered {}", endpoint.path, stat));
            // Needed for each status as well as each endpoint: a second run over already changed
            // stores would find nothing left to change.
            fillStores();
            const std::string request = expectedRequest(endpoint);
            const Result result = run(endpoint, stat);

            // Letter case in the path is ignored; the parameters below must match to the letter.
            EXPECT_STRCASEEQ(requests.back().path.c_str(), endpoint.path);
            EXPECT_EQ(requests.back().params, request);
            EXPECT_EQ(result.changes, endpoint.changes);
            EXPECT_EQ(result.outcome, std::to_string(stat) + endpoint.values);
        }
    }
}

TEST_F(EndpointTest, ARefusedOrSpoiledAnswerGivesItsCodeOnceAndChangesNothing) {
    // How the answer is damaged, the status the server gives, and the code the callback must get.
    // The last two arrive intact, so their status is passed on; a row that lists 302 or 500 in
    // alsoAppliedOn would fail here.
    const std::tuple<Spoil, int, int> failures[] = {
        {Spoil::Drop, 200, 406},      {Spoil::Cut, 200, 406},  {Spoil::Garbage, 200, 501},
        {Spoil::Signature, 200, 407}, {Spoil::None, 302, 302}, {Spoil::None, 500, 500},
    };
    for (const Endpoint& endpoint : kEndpoints) {
        // Filled once for all six failures, so they also run one after another on the same stores.
        // For quest/event the 407 round already empties the list, and 302 and 500 then find
        // nothing to drop.
        fillStores();
        for (const auto& [how, stat, code] : failures) {
            SCOPED_TRACE(fmt::format("{} failing with {}", endpoint.path, code));
            spoil = how;
            const Result result = run(endpoint, stat);
            // The event list alone is dropped by any readable answer.
            const bool dropsEvents = endpoint.path == std::string("quest/event") && code == 407;
            EXPECT_EQ(result.changes, dropsEvents ? "questEvents" : "");
            EXPECT_THAT(result.outcome, testing::MatchesRegex(emptyOutcome(endpoint, code)));
        }
    }
}

TEST_F(EndpointTest, OnlyTheStrictCheckReportsNewData) {
    // The answer's block, then the code without and with the strict flag. The server's status is
    // 200 in all cases, so the differing codes are worked out by the client.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"("ss":{"m":1})", "502", "502"},
        {R"("ss":{"a":21})", "504", "504"},
        {R"("ss":{"r":1})", "200", "503"},
        {R"("no":0)", "200", "501"},
    };
    for (const auto& [block, lenient, strict] : cases) {
        for (const bool isStrict : {false, true}) {
            // An earlier round with 200 leaves 2 here, so it is set back. The user data in the
            // answer may be applied only when the outcome is 200.
            QvDUser::getData()->bank = 1;
            const std::string outcome =
                reply(block + std::string(R"(,"u":{"b":2})"), 200, [&] { QvApiAuth::check(done, isStrict); });
            EXPECT_EQ(outcome, isStrict ? strict : lenient) << block;
            EXPECT_EQ(QvDUser::getData()->bank, outcome == "200" ? 2 : 1) << block;
        }
    }
}

TEST_F(EndpointTest, AnAccountCountsOnlyOnceItsCodeIsSaved) {
    const auto regist = [this] { QvApiAuth::regist(1, done); };
    const auto transfer = [this] { QvApiAuth::replace("1", "2", done); };
    // A code of the wrong form and a missing one both end in 400 despite status 200, and the
    // account in use stays.
    EXPECT_EQ(reply(R"("c":"short")", 200, regist), "400");
    EXPECT_EQ(reply("", 200, transfer), "400");
    EXPECT_EQ(QvSystem::getInstance()->param.getCode(), kAccount);

    EXPECT_EQ(reply(kNewAccount, 200, regist), "200");
    // A newly built object instead of the shared instance, so the value has to come from what was
    // stored.
    EXPECT_EQ(QvSystem().param.tutorial, 1);
    QvSystem::getInstance()->setTutorialPopup(1);
    EXPECT_EQ(reply(kNewAccount, 200, transfer), "200");
    EXPECT_EQ(QvSystem().param.tutorial, 5);
    // The 1 set just before the transfer stays in front, and the transfer appends 1, 2, 3, 4 and 6
    // without removing the duplicate.
    EXPECT_THAT(QvSystem().param.tutorial_popup, ElementsAre(1, 1, 2, 3, 4, 6));
}

TEST_F(EndpointTest, WhatCannotBeSavedIsNotReportedAsSuccess) {
    Qv::removeUserDirectory();
    // A plain file takes the folder's name, so the folder cannot be created and writing into it
    // fails. The server's 200 must then become 400.
    writeFile("__1", "a file in the folder's place");
    EXPECT_EQ(reply(kNewAccount, 200, [this] { QvApiAuth::regist(1, done); }), "400");
    EXPECT_EQ(reply(R"("m":"W10=")", 200, [this] { QvApiMaster::get({}, done); }), "400");
    EXPECT_EQ(reply(R"("m":"")", 200, [this] { QvApiMaster::get({}, done); }), "200");
}

TEST_F(EndpointTest, ADefeatCostsOnceHoweverOftenItIsReported) {
    spoil = Spoil::Drop;
    // All three answers are lost, as when a player retries on a bad connection. The carried piece
    // is halved at the first report only, 51 to 25, and piece 2, left at home, keeps its 100.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(reply("", 200, [this] { QvApiQuest::failure(done); }), "406");
    EXPECT_EQ(piece(1)->condition, 25);
    EXPECT_EQ(piece(2)->condition, 100);
    // The retries repeat the first report word for word instead of computing it again from the
    // reduced state.
    EXPECT_EQ(requests.back().params, requests.front().params);

    // Loading run data starts a new run, so the next defeat costs again: 25 halves to 12.
    runs()->setData(json::parse(R"({"qi":1})").get());
    reply("", 200, [this] { QvApiQuest::failure(done); });
    EXPECT_EQ(piece(1)->condition, 12);
}

TEST_F(EndpointTest, ARescuerEarnsSoulsAndADefeatSparesBagAndEquipment) {
    // The "rd" block makes this run a rescue, which changes what a defeat takes.
    runs()->setData(json::parse(R"({"qi":1,"rd":{"rc":"R1","qi":1}})").get());
    reply(R"("fp":6,"fb":2)", 200, [this] { QvApiRescue::success(nullptr, done); });
    // A repeated report answered with 390 and no points must not wipe the 6 and 2 already earned.
    reply("", 390, [this] { QvApiRescue::success(nullptr, done); });
    EXPECT_EQ(runs()->getRescueData()->pointsEarned, 6);
    EXPECT_EQ(runs()->getRescueData()->bonusEarned, 2);

    reply("", 200, [this] { QvApiQuest::failure(done); });
    // Item 101 and condition 51 survive, unlike in an ordinary defeat. Item 102 still ends with
    // the run, and the money is still lost.
    EXPECT_THAT(requests.back().params,
                AllOf(HasSubstr(R"("item":[101])"), HasSubstr(R"("c":51)"), HasSubstr(R"("user":{"m":0})")));
}

TEST_F(EndpointTest, ALentHelperStaysOnlyWhenTheRunStarts) {
    const auto takenAlong = [] { return QvDHelper::getInstance()->getHavingHelper()->master->id.get(); };
    const auto startQuest = [this] { QvApiQuest::start(QvDMaster::findQuest(2), done); };
    // With no equipment carried, only a helper could fill "having"; the check below shows that a
    // lent one does not.
    QvDEquip::getInstance()->clearHavingEquip();

    // Refused departures, here and for the rescue below, must leave the player's own helper 1 in
    // place.
    reply("", 391, startQuest);
    EXPECT_EQ(takenAlong(), 1);
    reply("", 310, [this] { QvApiRescue::start(record<QvORescue>(R"({"rc":"R1","qi":2})"), done); });
    EXPECT_EQ(takenAlong(), 1);

    reply(R"("qd":{"qi":2})", 200, startQuest);
    EXPECT_THAT(requests.back().params, Not(HasSubstr("having")));
    EXPECT_EQ(takenAlong(), 2);
    // The stored choice remains helper 1, although 2 is taken along for this run.
    EXPECT_EQ(QvSystem().param.have_helper, 1);
}

TEST_F(EndpointTest, AResumedRunTakesTheFloorSavedOnTheDevice) {
    // Saves floor 3. Memory then says 9 and the server 1, so a result of 3 can only come from the
    // saved data.
    QvDQuest::saveDungeonData();
    for (const auto resume : {QvApiQuest::getData, QvApiQuest::continue2, QvApiRescue::comeback}) {
        runs()->getData()->floor = 9;
        reply(R"("qd":{"qi":1,"v":1})", 200, [&] { resume(done); });
        EXPECT_EQ(QvDQuest::getDungeonLevel(), 3);
    }
}

TEST_F(EndpointTest, ANewRunDoesNotInheritTheSaveOfAnEarlierOne) {
    // Tries a departure with the given status, then resumes, and returns the floor. The server
    // always says 1, so 3 means that the old save was used.
    const auto resumedFloorAfterStart = [this](int code) {
        reply(R"("qd":{"qi":1,"v":1})", code, [this] { QvApiQuest::start(QvDMaster::findQuest(1), done); });
        reply(R"("qd":{"qi":1,"v":1})", 200, [this] { QvApiQuest::getData(done); });
        return QvDQuest::getDungeonLevel();
    };
    QvDQuest::saveDungeonData();
    // A refused departure keeps the save of the run still open; an accepted one discards it. The
    // order matters, since the second call removes what the first depends on.
    EXPECT_EQ(resumedFloorAfterStart(409), 3);
    EXPECT_EQ(resumedFloorAfterStart(200), 1);

    // A launch that knows of no run, and never hears that its departure was accepted.
    runs()->getData()->floor = 3;
    QvDQuest::saveDungeonData();
    QvDQuest::releaseInstance();
    // The answer cannot be verified, so the client gets no acceptance. Resuming must still take
    // floor 1 from the server and not the saved 3, since the run may have begun.
    spoil = Spoil::Signature;
    reply("", 200, [this] { QvApiQuest::start(QvDMaster::findQuest(1), done); });
    spoil = Spoil::None;
    reply(R"("qd":{"qi":1,"v":1})", 200, [this] { QvApiQuest::getData(done); });
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 1);
}

TEST_F(EndpointTest, ARefusedPurchaseRenewsTheShelfUnlessForged) {
    const auto buy = [this] { QvApiPoint::buy(record<QvMShop>(R"({"i":12})"), done); };
    spoil = Spoil::Signature;
    // The same refusal and the same list twice: with a bad signature the code is 407 and the list
    // is ignored, with a good one the list is taken although the purchase itself fails with 401.
    EXPECT_EQ(reply(R"("ps":[{"i":1}])", 401, buy), "407 0");
    EXPECT_TRUE(masters()->shopList.empty());
    spoil = Spoil::None;
    EXPECT_EQ(reply(R"("ps":[{"i":1}])", 401, buy), "401 0");
    EXPECT_EQ(masters()->shopList.size(), 1U);
}

TEST_F(EndpointTest, ADrawWithoutGoodsIsAServerError) {
    const auto draw = [this] { QvApiPoint::gacha(record<QvMGacha>(R"({"i":2})"), 1, done); };
    // A missing "g" turns the server's 200 into 500, but the user data beside it is applied. An
    // empty list, below, is a valid draw of nothing.
    EXPECT_EQ(reply(R"("u":{"b":2})", 200, draw), "500 0");
    EXPECT_EQ(QvDUser::getData()->bank, 2);
    EXPECT_EQ(reply(R"("g":[])", 200, draw), "200 0");
}

TEST_F(EndpointTest, RecordsOutliveTheirStoreUntilTheAnswerAndAFloorOwnsItsShop) {
    // The mission belongs to a store that is released, and the pool drained, before the answer
    // arrives. The pending request must hold its own reference for the callback to work.
    QvApiMission::check(QvDMission::getInstance()->getVisibleData()[0], done);
    QvDMission::releaseInstance();
    pool::drain();
    EXPECT_EQ(done.await(), "200");

    // Holds a reference of its own, so the floor survives the drain below; a plain pointer would
    // not be enough.
    RefPtr<QvMDungeon> floor;
    reply(R"("m":{"v":1},"e":[{"p":3},{"p":7}],"i":[{"p":2}],"s":{"n":"貓"},"f":{"n":"桃子"})", 200,
          [&floor] { QvApiMap::get([&floor](int, QvMDungeon* fetched) { floor = fetched; }); });
    pool::drain();
    // The weights of the entries are added up on reading: 3 + 7 for the enemies, and the single 2
    // for the items.
    EXPECT_EQ(floor->enemyWeightTotal, 10);
    EXPECT_EQ(floor->itemWeightTotal, 2);
    // Shop and met player are reached after the drain only through the floor, so it must keep both
    // alive.
    EXPECT_EQ(floor->shop->name + floor->metPlayer->name, "貓桃子");
}

}  // namespace
