// The master version check: the stored version file read back and the server's list merged into it, with eight times
// as many tables as another, named in the other order. The work must be linear, or nearly: the aim is at most 10.

#include "ScratchHome.h"
#include "data/store/QvDMaster.h"
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "frame/QvFormat.h"
#include "frame/QvSettings.h"
#include "support/Ratio.h"

namespace {

constexpr int kSmall = 5'000;
constexpr int kFactor = 8;
constexpr const char* kVersionFile = "583a08d34fbf2aa6ba65485de58065bd";

/// Tables 1 to `count` at `version`, first to last or last to first.
std::string versionsOf(int count, int version, bool backwards) {
    std::string text = "{";
    for (int index = 0; index < count; ++index) {
        const int table = backwards ? count - index : index + 1;
        text += Qv::format("%s\"table%d\":\"%d\"", index ? "," : "", table, version);
    }
    return text + "}";
}

class Check {
public:
    explicit Check(int count) : stored(versionsOf(count, 1, false)), server(json::parse(versionsOf(count, 2, true))) {}

    void prepare() const {
        QvDMaster::releaseInstance();
        Qv::saveFile(kVersionFile, stored);
    }

    void run() const {
        QvDMaster::getInstance()->checkVersion(server.get());
        if (QvDMaster::getInstance()->getVersion().size() != server->children.size()) {
            throw std::runtime_error("the lists were not merged");
        }
    }

private:
    std::string stored;
    JsonDocument server;
};

void versionMerge(benchmark::State& state) {
    QvSettings::load(QUENTHAL_SETTINGS);
    const bench::ScratchHome home;

    const Check large(kSmall * kFactor);
    const Check small(kSmall);
    bench::compare(state, {.prepare = [&] { large.prepare(); }, .work = [&] { large.run(); }},
                   {.prepare = [&] { small.prepare(); }, .work = [&] { small.run(); }});
}

BENCHMARK(versionMerge)->Name("version-merge")->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
