// The server's answers, through the request layer and each endpoint's handler.

#include <ctime>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "frame/QvScrollLayer.h"
#include "frame/QvSettings.h"
#include "fuzz/targets/Player.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "process/LocalServer.h"
#include "support/Paths.h"

namespace fuzz {
namespace {

using Kind = QvMMultiItem::MultiItemType;

constexpr int kHerb = 101;
constexpr int kHerbSeed = 601;
constexpr int kDustyBundle = 901;

/// What earlier answers brought and later calls name.
struct Known {
    // One slot for each type, since last() picks the slot by its type. The RefPtr keeps a record
    // alive after the game has dropped the answer it came with.
    std::tuple<RefPtr<QvOFarm>, RefPtr<QvOMarket>, RefPtr<QvORescue>, RefPtr<QvOFriend>, RefPtr<QvMShop>> records;
    // 0 means that the call has not ended yet; exchange() waits for another value.
    int code = 0;
};

// Allocated and not destroyed, so that no record is released during the exit, when what it relies
// on may be gone. The reference keeps it reachable for a leak check.
Known& known() {
    static auto& instance = *new Known;
    return instance;
}

// A record read from an empty object, for calls that need one when no answer has brought any.
template <class T>
T* blank() {
    return readRecord<T>(json::parse("{}").get());
}

// The record kept last, or a blank one. A type without a slot in Known does not compile.
template <class T>
T* last() {
    T* record = std::get<RefPtr<T>>(known().records);
    return record ? record : blank<T>();
}

// Row is a pointer of some kind, and what it points to decides. This is what sends a list of
// players to the listing and other lists to the plain overload of take().
template <class Row>
concept ProfileRow = std::derived_from<std::remove_cvref_t<decltype(*std::declval<Row>())>, QvOProfile>;

/// A list of players, shown as the game shows one: in a listing, whose rows are made as they come into view.
template <ProfileRow Row>
class Listing : public QvScrollDelegate {
public:
    // Holds a reference to the rows, which must outlive the listing.
    explicit Listing(const std::vector<Row>& rows) : rows(rows) {}

    int scrollMenuCount() override { return static_cast<int>(std::min<std::size_t>(rows.size(), INT_MAX)); }
    int scrollMenuViewValue() override { return 1; }
    Size scrollMenuCellSize() override { return {550, 130}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer*, int index) override { return rows[index]->createListMenu(); }

    /// Scrolls a few views down, and takes the listing away before the rows go.
    void show() {
        // Each step moves by the height of the layer, 500, so rows of 130 come into view about
        // four at a time. The draw after each step is what has them made before the next one.
        constexpr int kViews = 4;
        const RefPtr list = QvScrollLayer::create(this, {550, 500}, QvScrollLayer::Direction::Vertical);
        stage()->addChild(list.get());
        for (int view = 0; view < kViews; ++view) {
            ScrollView* scrolled = list->getScrollView();
            scrolled->setContentOffset(scrolled->getContentOffset() + Vec2(0, 500));
            Director::getInstance()->draw();
        }
        // The layer holds this object as its delegate, and the object is a temporary in take().
        // Left on the stage, the layer would call into it after its end.
        list->removeFromParent();
    }

private:
    const std::vector<Row>& rows;
};

/// The callback of every call.
struct Done {
    template <class... Values>
    void operator()(int code, const Values&... values) const {
        // Sets the code that ends the wait in exchange(), then hands over the values from left to
        // right. The state lies in known(), so the operator can be const.
        known().code = code;
        (take(values), ...);
    }

    static void take(int) {}
    static void take(const std::string&) {}
    static void take(const QvMMultiItem& goods) { use(goods); }
    template <class T>
    static void take(const RefPtr<T>& record) {
        take(record.get());
    }
    template <class T>
    static void take(T* record) {
        use(record);
        // Offers the record to each slot, of which the one of the same type takes it. A null
        // record empties that slot, and last() then falls back to a blank one.
        std::apply([record](auto&... kept) { (keepIfOfKind(kept, record), ...); }, known().records);
    }
    template <class T>
    static void take(const std::optional<T>& value) {
        if (value) take(*value);
    }
    /// Backwards, so that the first is the one kept.
    template <class T>
    static void take(const std::vector<T>& list) {
        // Counts from the size down to 1 and subtracts inside, because an unsigned index would
        // wrap below zero instead of ending the loop.
        for (std::size_t left = list.size(); left > 0; --left) take(list[left - 1]);
    }
    /// A list of players is a listing: the first few are used on their own too.
    template <ProfileRow T>
    static void take(const std::vector<T>& list) {
        // Of 100 players, the listing gets them all, while numbers 7 down to 0 are used singly.
        // The first one is again the one kept.
        constexpr std::size_t kUsed = 8;
        Listing(list).show();
        for (std::size_t left = std::min(list.size(), kUsed); left > 0; --left) take(list[left - 1]);
    }
    template <class Kept, class T>
    static void keepIfOfKind(RefPtr<Kept>& kept, T* record) {
        // The assignment is left out at compile time for other types, where it would not compile.
        if constexpr (std::is_same_v<Kept, T>) kept = record;
    }
};

// A constant without state, so the lambdas of kCalls can name it without capturing it.
constexpr Done done;

// An earlier call may have used the piece up, or an input may have replaced the player's
// equipment. Any owned piece then stands in, so the list must not be empty.
QvOEquip* piece(int serial) {
    QvOEquip* owned = QvDEquip::getInstance()->getEquipWithID(serial);
    return owned ? owned : QvDEquip::getInstance()->getEquip().front().get();
}

template <class T>
T* firstOf(const RecordList<T>& records) {
    return records.empty() ? blank<T>() : records.front().get();
}

RecordList<QvOItem> herb() { return {QvOItem::create(kHerb)}; }

// Reads the shipped settings file, not the copy in the home folder that answerSeeds() loads.
std::string serverSetting(const char* key) {
    return json::getString(json::member(json::parseFile(paths::kSettings).get(), "server"), key);
}

struct Call {
    // A plain function pointer: a lambda converts to it only while it captures nothing.
    void (*send)();
    /// The master table that the answer fills.
    const char* table = "";
};

// The arguments are evaluated when the call is sent, not when the table is built, so last() and
// piece() see what earlier answers brought. The text may hold several statements, but a comma
// outside round brackets would split it, even within braces.
#define CALL(call) [] { call; }

/// In an order in which the server accepts them from its veteran.
const Call kCalls[] = {
    {CALL(QvApiAuth::regist(1, done))},
    {CALL(QvApiAuth::replace(serverSetting("veteranTransferId"), serverSetting("veteranTransferPassword"), done))},
    {CALL(QvApiAuth::check(done, true))},
    {CALL(QvResouce::getInstance()->checkPackage(done))},
    {CALL(QvResouce::getInstance()->checkVersion(done))},
    {CALL(QvResouce::getInstance()->checkListAndDownload("011", done))},
    {CALL(QvResouce::getInstance()->checkPatch(done))},
    {CALL(QvApiMaster::getVersion(done))},
    {CALL(WqVersion version; version.name = "map"; QvApiMaster::get(version, done))},
    {CALL(QvApiMap::getMaster(done)), "map"},
    {CALL(QvApiMaster::getOption(done)), "option"},
    {CALL(QvApiMob::getMaster(done)), "mob"},
    {CALL(QvApiItem::getMaster(done)), "item"},
    {CALL(QvApiItem::getMasterSummon(done)), "summon"},
    {CALL(QvApiItem::getMasterSub(done)), "item"},
    {CALL(QvApiEquip::getMaster(done)), "equip"},
    {CALL(QvApiHelper::getMaster(done)), "helper"},
    {CALL(QvApiQuest::getMaster(done)), "quest"},
    {CALL(QvApiTrade::getMaster(done)), "trade"},
    {CALL(QvApiAuth::start(done))},
    {CALL(QvApiMaster::getParam(done))},
    {CALL(QvApiMob::getData(done))},
    {CALL(QvApiItem::getData(done))},
    {CALL(QvApiEquip::getData(done))},
    {CALL(QvApiHelper::getData(done))},
    {CALL(QvApiQuest::getData(done))},
    {CALL(QvApiQuest::getEvent(done))},
    {CALL(QvApiTrade::getData(done))},
    {CALL(QvApiTrade::getMasterEvent(done))},
    {CALL(QvApiFriend::getData(done))},
    {CALL(QvApiMission::getData(done))},

    {CALL(QvApiHome::bankIn(10, done))},
    {CALL(QvApiHome::bankOut(10, done))},
    {CALL(QvApiHome::getLoginBonus(done))},
    {CALL(QvApiHome::setProfile({{"message", "你好"}}, done))},
    {CALL(QvApiHome::rename("阿霧", done))},
    {CALL(QvApiHome::renameMob("小丸", done))},
    {CALL(QvApiHome::getGreet(done))},
    {CALL(QvApiHome::setReplace("654321", done))},
    {CALL(QvApiHome::getReplace(done))},
    {CALL(QvApiHome::bathTime(done))},
    {CALL(QvApiFriend::search("200000005", done))},
    {CALL(QvApiHome::sendGreet(last<QvOFriend>(), 10, done))},
    {CALL(QvApiFriend::send(last<QvOFriend>(), done))},
    {CALL(QvApiFriend::cancel(last<QvOFriend>(), done))},
    {CALL(QvApiFriend::search("200000006", done))},
    {CALL(QvApiFriend::approve(last<QvOFriend>(), done))},

    {CALL(QvApiItem::moveBoxItem(herb(), {}, done))},
    {CALL(QvApiItem::useBoxItem(QvDMaster::findItem(kHerb), done))},
    {CALL(QvApiHelper::eatItem(QvDHelper::getInstance()->getHelper().back(), herb(), done))},
    {CALL(QvApiTrade::sellItem(herb(), done))},
    {CALL(QvApiTrade::prove(QvOItem::create(kDustyBundle), done))},
    {CALL(QvApiFarm::getData(done))},
    {CALL(QvApiFarm::crop(last<QvOFarm>(), done))},
    {CALL(QvApiFarm::setSeed(last<QvOFarm>(), QvOItem::create(kHerbSeed), done))},
    {CALL(QvApiFarm::cropEarly(last<QvOFarm>(), done))},
    {CALL(QvApiMission::check(firstOf(QvDMission::getInstance()->getVisibleData()), done))},
    {CALL(QvApiPresent::getData(done))},
    {CALL(QvApiPresent::receive(QvOPresent::PresentType::Common, {firstOf(QvDPresent::getInstance()->getGlobal())},
                                done))},
    {CALL(QvApiPresent::receive(QvOPresent::PresentType::Personal, {firstOf(QvDPresent::getInstance()->getPrivate())},
                                done))},

    {CALL(QvApiEquip::repair(piece(2), done))},
    {CALL(QvApiEquip::levelup(piece(1), done))},
    {CALL(QvApiEquip::reject(piece(4), piece(4)->options.empty() ? QvOOption() : piece(4)->options.front(), done))},
    {CALL(QvApiEquip::mix(piece(4), piece(3), done))},
    {CALL(QvApiEquip::recycle(piece(2), done))},
    {CALL(QvApiTrade::go(QvDMaster::findTrade(101), done))},
    {CALL(QvApiMarket::getData(done))},
    {CALL(QvApiMarket::getItem(done))},
    {CALL(QvApiMarket::getEquip(done))},
    {CALL(QvApiMarket::getList(Kind::Item, kHerb, done))},
    {CALL(QvApiMarket::buy(last<QvOMarket>(), 1, done))},
    {CALL(QvApiMarket::putItem(QvDMaster::findItem(kHerb), 500, 2, done))},
    {CALL(QvApiMarket::putEquip(piece(4), 50000, done))},
    {CALL(QvApiMarket::getMyList(done))},
    {CALL(QvApiMarket::payout(last<QvOMarket>(), done))},
    {CALL(QvApiMarket::history(done))},

    {CALL(QvApiPoint::getMasterShop(done))},
    {CALL(QvApiPoint::getMasterShopOne(12, done))},
    {CALL(QvApiPoint::buy(last<QvMShop>(), done))},
    {CALL(QvApiPoint::addFarm(done))},
    {CALL(QvApiPoint::getMasterGacha(done))},
    {CALL(QvApiPoint::gacha(firstOf(QvDEvent::getInstance()->gachaList), 1, done))},
    {CALL(QvApiPurchase::getData(done))},
    {CALL(QvApiPurchase::finishAdchage(done))},
    {CALL(QvApiPurchase::finish("{}", "unsigned", done))},

    {CALL(QvApiQuest::start(QvDMaster::findQuest(2), done))},
    {CALL(QvApiMap::getAll([](int code) { done(code, WqDungeonManager::getInstance()->getDungeon()); }))},
    {CALL(QvApiMap::get(done))},
    {CALL(QvApiMap::error({{"code", 101}}, done))},
    {CALL(QvApiQuest::next(nullptr, done, 1))},
    {CALL(QvApiQuest::getData(done))},
    {CALL(QvApiQuest::continue2(done))},
    {CALL(QvApiQuest::result(nullptr, done))},
    {CALL(QvApiQuest::restore(done))},
    {CALL(QvApiRescue::getDataFriend(done))},
    {CALL(QvApiRescue::getData(done))},
    {CALL(QvApiRescue::getDataWithCode(last<QvORescue>()->rescueCode, done))},
    {CALL(QvApiRescue::start(last<QvORescue>(), done))},
    {CALL(QvDQuest::getInstance()->getData()->floor = last<QvORescue>()->floor; QvApiRescue::success(nullptr, done))},
    {CALL(QvApiQuest::escape(nullptr, done))},
    {CALL(QvApiQuest::start(QvDMaster::findQuest(9), done))},
    {CALL(QvApiQuest::rescue(done, 0))},
    {CALL(QvApiRescue::check(done))},
    {CALL(QvApiRescue::comeback(done))},
    {CALL(QvApiRescue::history(done))},
    {CALL(QvApiQuest::failure(done))},
};

/// Makes the call. Its first request gets this answer, and any other none.
void exchange(const Call& call, const std::function<std::string(const HttpRequest&)>& answerTo) {
    constexpr int kLongestChain = 20;
    // A code left by the call before would end the wait at once.
    known().code = 0;
    const auto serve = [&answerTo](const HttpRequest& request) {
        // The answer is made before the network is cut, since answerTo may itself set a transport,
        // as answerSeeds() does. Cutting it here leaves the follow-up requests of the same call
        // without an answer.
        const std::string answer = answerTo(request);
        cutOffNetwork();
        return HttpResponse{true, 200, Qv::XOR(answer, QvSettings::get().request.responseKey)};
    };
    // By reference, because it replaces itself.
    http::setTransport(std::cref(serve));
    call.send();
    // A callback may post the next step, so what is posted runs in rounds until the call reports a
    // code, 20 at most.
    for (int step = 0; step < kLongestChain && known().code == 0; ++step) {
        mainloop::runPosted();
    }
    // Fails when there is no code and the request layer is still busy. A call that gives up
    // without a callback passes, as long as it leaves nothing running.
    require(known().code != 0 || !QvHttp::getInstance()->isBusy(), "a call does not end");
    // Needed a second time: a call that sends no request leaves the transport pointing at serve,
    // which ends with this function.
    cutOffNetwork();
}

/// Of two members of one name the first counts.
std::string signedFor(const HttpRequest& request, std::string_view answer) {
    // Without an opening brace there is no object to put a signature into, so the reader gets the
    // text as it is.
    if (!answer.starts_with('{')) return std::string(answer);
    // The header at index 1 has to be there, as at() throws otherwise. What follows its first
    // blank goes into the proof. It comes from the request, so the signature is computed for each
    // exchange and not stored with the input.
    const std::string& header = request.headers.at(1);
    const std::string proof = header.substr(header.find(' ') + 1) + "||" + QvSettings::get().request.responseSalt;
    // The signature goes in front: {"stat":200} becomes {"xa":"...","stat":200}. There it also
    // wins over an xa that the input brings along.
    return fmt::format(R"({{"xa":"{}",{})", Qv::MD5(proof), answer.substr(1));
}

}  // namespace

// Plays the whole of kCalls against a local server and keeps each answer as a seed, marked with
// the index of its call. Crafted answers follow, for shapes chosen by hand. A call that sends no
// request yields no seed.
Inputs answerSeeds() {
    const std::string home = files::getWritablePath();
    wallclock::setVirtual(std::time(nullptr));
    const LocalServer server(home + "server", 1, home + "settings.json");
    QvSettings::load(home + "settings.json");
    // Must follow the load, as the certificate is part of the settings just read.
    http::setTrustedCertificate(QvSettings::get().address.trustedCertificate);

    Inputs seeds;
    // From the path of a request to the index of the first call that used it; try_emplace leaves
    // an entry alone when the path comes again.
    std::map<std::string, std::size_t> kindOfPath;
    for (const Call& call : kCalls) {
        exchange(call, [&](const HttpRequest& request) {
            const std::size_t host = request.url.find('/', request.url.find("//") + 2);
            // The index is a difference of addresses, so the loop must go by reference: a copy of
            // the call would not lie in kCalls. Seeds and stored inputs carry this index, and a
            // row added in the middle gives the later ones another call.
            kindOfPath.try_emplace(request.url.substr(host + 1), &call - kCalls);
            // Takes away the transport that is answering right now; the request sent below would
            // otherwise come back to it.
            http::setTransport({});
            // The seed holds plain text, because exchange() applies the response key again
            // whenever it is read.
            const std::string answer = QvHttp::responseDecrypt(http::sendAndWait(request).body);
            // A floor needs all of its enemies and items.
            seeds.push_back(withKind(&call - kCalls, request.url.ends_with("get_all") ? answer : thinned(answer)));
            // The game gets the full answer even where the seed is thinned, since later calls need
            // the records it brings.
            return answer;
        });
    }
    // Lists that name one thing twice, or ask for many lookups and sorts at once.
    const std::pair<const char*, const char*> crafted[] = {
        {"Quest/failure", R"({"stat":200,"e":[{"i":1,"x":1,"c":5},{"i":1,"x":1,"c":6},{"i":2,"x":3}],"i":[101,101]})"},
        {"Present/receive_p", R"({"stat":200,"e":[{"i":1,"x":90},{"i":1,"x":90}],"h":[{"i":1},{"i":1,"e":3}],
            "md":[{"k":1,"v":1},{"k":1,"v":1}],"pd":[{"k":10,"v":3},{"k":10,"v":4}]})"},
        {"Map/get_all", R"({"stat":200,"m":[{"v":1,"pd":1}],"s":[{"v":1,"s":1,"g":1},{"v":2,"s":1,"g":1}],
            "sm":[{"i":1},{"i":1}],"si":[{"gi":1,"r":2,"t":1,"k":101,"v":1},{"gi":1,"r":-3,"t":1,"k":101,"v":2},
            {"gi":1,"r":4,"t":1,"k":101,"v":3}]})"},
        {"Master/get_version", R"({"stat":200,"mv":{"item":1,"item":2,"quest":3}})"},
        {"Resouce/get_version", R"({"stat":200,"rv":{"001":1,"001":2,"nowhere":3}})"},
        {"Quest/get", R"({"stat":200,"qd":{"qi":2,"s":1,"v":2,"i":[101,101,101],
            "h":{"e":[{"i":1,"x":1},{"i":1,"x":1}]}},"qc":[{"i":2,"v":1},{"i":2,"v":2}]})"},
    };
    for (const auto& [path, answer] : crafted) {
        // A crafted answer is passed over when no call above has asked for its path.
        if (const auto kind = kindOfPath.find(path); kind != kindOfPath.end())
            seeds.push_back(withKind(kind->second, answer));
    }
    // A long listing of players whose names and messages are longer than the server lets anyone write them, in many
    // characters and under many marks.
    constexpr std::size_t kManyRows = 100;
    // One letter under 40 combining accents, followed by a run of different characters, so that
    // both the marks and the number of glyphs weigh on the drawing.
    const std::string marked = "a" + repeated("\u0301", 40, true) + "霧谷妖町的老村長與他的小丸";
    // The braces of the JSON are doubled for fmt, and {0} puts the long text into several members,
    // twice over into f.
    const std::string row = fmt::format(R"({{"f":"{0}{0}","fi":1,"g":3,"mi":1,"mn":"{0}","n":"{0}","q":9,"qi":12,)"
                                        R"("rc":"dazkcs7ncj","rt":1,"sx":"200000001","v":4,"vi":1,"x":"200000001"}})",
                                        marked);
    if (const auto kind = kindOfPath.find("Rescue/get"); kind != kindOfPath.end())
        seeds.push_back(withKind(kind->second, fmt::format(R"({{"stat":200,"r":{}}})", repeated(row, kManyRows))));
    // Drops the records of the server's player, so that reading the seeds starts from nothing.
    known() = {};
    return seeds;
}

// Feeds one input to the call its kind names, then uses and draws what came of it. The result
// tells whether the answer got past its envelope, which fuzz-seeds demands of each seed.
bool readAnswer(std::string_view input) {
    // Comes before the lambda below, which copies what is left of the input once the kind has been
    // taken off.
    const Call& call = kCalls[takeKind(input, std::size(kCalls))];
    // A player and a run are set up first, because many calls name their items, equipment or
    // quest.
    logIn();
    startRun();
    exchange(call, [input](const HttpRequest& request) { return signedFor(request, input); });
    useTable(call.table);
    usePlayer();
    // What the answer brought is drawn as the screens would: a text costs most when its glyphs are made.
    Director::getInstance()->draw();
    // Reads the code and drops the kept records in one step, so that no input depends on the one
    // before. It stands after the drawing, while the records are still held.
    const int code = std::exchange(known(), {}).code;
    // Other codes count as read, even an error reported by the answer itself: the game had to
    // decode it and accept its signature to learn of it.
    return code != ResultCode::Unreadable && code != ResultCode::BadSignature;
}

}  // namespace fuzz
