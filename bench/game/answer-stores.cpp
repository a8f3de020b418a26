// Applying answers to the stores: a quest's run resumed with its bag and carried pieces, pieces updated and added,
// helpers, parameters and collectibles merged, and a floor's shops drawn, each answer eight times as long as another.
// The work must be linear, or nearly, in the answers' length: the aim is at most 10.

#include "ScratchHome.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/floor/WqDungeonManager.h"
#include "engine/platform/Files.h"
#include "frame/QvFormat.h"
#include "frame/QvSettings.h"
#include "support/Ratio.h"

namespace {

constexpr int kSmall = 5'000;
constexpr int kFactor = 8;
constexpr int kItemKinds = 50;

/// The format once for each number from 1 to `count`. Every %d in it is the number.
std::string listOf(const char* format, int count) {
    std::string text;
    for (int number = 1; number <= count; ++number)
        text += (number > 1 ? "," : "") + Qv::format(format, number, number);
    return text;
}

/// The answers of a player who owns and gains `count` of everything.
class Answers {
public:
    explicit Answers(int count) {
        std::string bag;
        for (int index = 0; index < count; ++index) bag += Qv::format("%s%d", index ? "," : "", index % kItemKinds + 1);
        run = parse(Qv::format(R"({"qi":1,"s":1,"v":3,"i":[%s],"h":{"m":5,"e":[%s]}})", bag,
                               listOf(R"({"i":1,"x":%d,"v":2,"c":40})", count)));
        owned = parse("[" + listOf(R"({"i":%d,"x":%d,"c":90})", count) + "]");
        updated = parse("[" + listOf(R"({"i":1,"x":%d,"c":50})", count) + "]");
        gainedPieces = parse("[" + listOf(R"({"i":2,"x":%d})", count) + "]");
        gainedHelpers = parse("[" + listOf(R"({"i":%d,"e":%d})", count) + "]");
        params = parse("[" + listOf(R"({"k":%d,"v":%d})", count) + "]");
        media = parse("[" + listOf(R"({"k":1,"v":%d})", count) + "]");
        shops = parse("{\"s\":[" + listOf(R"({"v":%d,"s":%d,"g":1})", count) + "],\"sm\":[" +
                      listOf(R"({"i":%d,"n":"店"})", count) + "],\"si\":[" +
                      listOf(R"({"gi":1,"r":%d,"t":1,"k":1,"v":%d})", count) + "]}");
    }

    /// The stores as the answers find them: owning the pieces, the values and the collectibles.
    void prepare() const {
        QvDItem::releaseInstance();
        QvDEquip::releaseInstance();
        QvDHelper::releaseInstance();
        QvDParam::releaseInstance();
        QvDUser::releaseInstance();
        QvDQuest::releaseInstance();
        QvDEquip::getInstance()->setData(owned.get());
        QvDParam::getInstance()->setData(params.get());
        QvDUser::getInstance()->setDataMedia(media.get());
        pool::drain();
    }

    void apply() const {
        QvDQuest::getInstance()->setData(run.get());
        QvDQuest::getInstance()->updateDataStart(false);
        QvDEquip::getInstance()->updateAll(updated.get());
        QvDEquip::getInstance()->addAll(gainedPieces.get());
        QvDHelper::getInstance()->addAll(gainedHelpers.get());
        QvDParam::getInstance()->updateData(params.get());
        QvDUser::getInstance()->updateDataMedia(media.get());
        WqDungeonManager::getInstance()->setDungeonShop(shops.get());
    }

private:
    static JsonDocument parse(const std::string& text) {
        JsonDocument document = json::parse(text);
        if (!document) throw std::runtime_error("a fixture is not JSON");
        return document;
    }

    JsonDocument run, owned, updated, gainedPieces, gainedHelpers, params, media, shops;
};

void answerStores(benchmark::State& state) {
    QvSettings::load(QUENTHAL_SETTINGS);
    const bench::ScratchHome home;

    QvDMaster* masters = QvDMaster::getInstance();
    masters->setItem(json::parse("[" + listOf(R"({"i":%d,"n":"道具","t":1,"r":%d})", kItemKinds) + "]").get());
    masters->setEquip(json::parse(R"([{"i":1,"n":"刀","t":1},{"i":2,"n":"盾","t":2}])").get());
    masters->setHelper(json::parse("[" + listOf(R"({"i":%d,"n":"燈"})", kSmall * kFactor) + "]").get());
    masters->setQuest(json::parse(R"([{"i":1,"n":"初陣","m":1,"v":5}])").get());

    const Answers large(kSmall * kFactor);
    const Answers small(kSmall);
    bench::compare(state, {.prepare = [&] { large.prepare(); }, .work = [&] { large.apply(); }},
                   {.prepare = [&] { small.prepare(); }, .work = [&] { small.apply(); }});
}

BENCHMARK(answerStores)->Name("answer-stores")->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
