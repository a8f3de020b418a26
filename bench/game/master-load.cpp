// Loading the master files and linking owned records to them: the cost for each record at 20,000 records, against that
// at 2,000. The aim is at most 1.5.

#include <malloc.h>

#include <cstdlib>
#include <filesystem>

#include "data/store/QvDEquip.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "frame/QvFormat.h"
#include "frame/QvSettings.h"
#include "support/Ratio.h"

namespace {

constexpr int kLarge = 20'000;
constexpr int kSmall = 2'000;

/// The format once for each id from 1 to `count`, out of order. Every %d in it is the id.
std::string repeated(const char* format, int count) {
    constexpr int kStride = 7919;
    std::string text;
    for (int index = 0; index < count; ++index) {
        const int id = index * kStride % count + 1;
        text += (index > 0 ? "," : "") + Qv::format(format, id, id, id);
    }
    return text;
}

/// A device whose tables and possessions have `count` records each.
class Device {
public:
    explicit Device(int count)
        : boxes(json::parse("{" + repeated(R"("%d":3)", count) + "}")),
          pieces(json::parse("[" + repeated(R"({"i":%d,"x":%d,"v":1,"c":90})", count) + "]")) {
        if (!mkdtemp(home.data())) throw std::runtime_error("cannot make " + home);
        const std::pair<const char*, const char*> tables[] = {
            {"item", R"({"i":%d,"n":"道具%d","t":1,"r":2,"f":"回復體力。","o":[{"k":111,"v":30}]})"},
            {"equip", R"({"i":%d,"n":"裝備%d","t":1,"r":3,"v":12,"s":2,"mv":10,"o":{"k":111,"v":3}})"},
            {"map", R"({"i":%d,"n":"迷宮%d"})"},
            {"quest", R"({"i":%d,"n":"任務%d","m":%d,"s":1,"v":5,"r1":{"t":2,"v":100}})"},
            {"trade", R"({"x":%d,"t":1,"i":%d,"m":100})"},
            {"trade_item", R"({"x":%d,"i":%d,"v":2})"},
        };
        use();
        for (const auto& [name, record] : tables) {
            Qv::saveFile(QvDMaster::getMasterFileName(name), "[" + repeated(record, count) + "]");
        }
    }
    ~Device() { std::filesystem::remove_all(home); }

    /// Starts from empty stores and leaves them empty.
    void load() const {
        use();
        for (const std::string& table : QvDMaster::getMasterList()) QvDMaster::getInstance()->loadMasterFile(table);
        const bool linked = QvDItem::getInstance()->setBox(boxes.get()).size() == boxes->children.size() &&
                            QvDEquip::getInstance()->setData(pieces.get()).size() == pieces->children.size();
        if (!linked) throw std::runtime_error("owned records were dropped");
        Qv::releaseSingletons();
        pool::drain();
        // A launch pays for fresh memory. Without this only the large load would, and the small ones reuse theirs.
        malloc_trim(0);
    }

private:
    void use() const { files::setRoots(QUENTHAL_CONTENT, home); }

    std::string home = std::filesystem::temp_directory_path() / "quenthal-bench-XXXXXX";
    JsonDocument boxes;
    JsonDocument pieces;
};

void masterLoad(benchmark::State& state) {
    QvSettings::load(QUENTHAL_SETTINGS);
    const Device large(kLarge);
    const Device small(kSmall);
    // Both sides handle the same number of records.
    const auto loadSmallRepeatedly = [&] {
        for (int round = 0; round < kLarge / kSmall; ++round) small.load();
    };
    bench::compare(state, {.work = [&] { large.load(); }}, {.work = loadSmallRepeatedly});
}

BENCHMARK(masterLoad)->Name("master-load")->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
