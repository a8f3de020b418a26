// The encrypted local files.

#include "engine/platform/Files.h"
#include "flow/purchase/KeptReceipts.h"
#include "frame/Qv.h"
#include "frame/QvAudio.h"
#include "frame/QvCodec.h"
#include "frame/QvSystem.h"
#include "fuzz/targets/Player.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"

namespace fuzz {
namespace {

// Puts the game's stored local files through a full round trip, one list entry to a file, pairing
// the step that has the game write it with the step that has the game read it. The place of an
// entry in the list is the kind that an input starts with. The seeds are made by running each
// writer and loading what it left; an input is stored under the name of its kind before the
// matching reader runs. Seeds and inputs agree only while both sides build the list in the same
// order.
struct LocalFile {
    std::string name;
    /// Has the game write the file.
    std::function<void()> write;
    /// False when nothing came of the file.
    std::function<bool()> read;
    /// It lies directly in the writable folder.
    bool outsideUserFolder = false;

    // Goes to both Qv::loadFile and Qv::saveFile, so that a seed is taken from the place where an
    // input is later put.
    std::string folder() const { return outsideUserFolder ? Qv::getResoucePath() : ""; }
};

constexpr char kParamFile[] = "d0a21effdc76c1e57e456a262e5152cc";
constexpr char kVersionFile[] = "583a08d34fbf2aa6ba65485de58065bd";

// The code is set because readParams ends on isCode.
void writeParams() {
    QvSystemParam& param = QvSystem::getInstance()->param;
    param.setCode(Qv::MD5("account"));
    param.have_equip = param.set_equip = param.tutorial_popup = {4};
    param.have_helper = 1;
    QvSystem::getInstance()->saveParam();
}

// Saving the equipment again sends what was read through the writing side too.
bool readParams() {
    QvSystem::getInstance()->loadParam();
    QvDEquip::getInstance()->loadHavingEquip();
    QvDHelper::getInstance()->loadHavingHelper(false);
    QvDEquip::getInstance()->saveHavingEquip();
    const QvSystemParam& param = QvSystem::getInstance()->param;
    return !param.makeToken("issued").empty() && param.isCode();
}

// The old instance goes first, so that init does not run on one still holding an earlier input's
// levels. Volume 1 is what the seed's writer stores.
bool readLevels() {
    QvAudio::releaseInstance();
    QvAudio* audio = QvAudio::getInstance();
    audio->init();
    QvAudio::playSound(Sound::Tap);
    return audio->getVolumeMusic() == 1;
}

// checkVersion comes first, as front() needs a list that is not empty.
void writeVersions() {
    QvDMaster* masters = QvDMaster::getInstance();
    masters->checkVersion(json::parse(R"({"item": 3, "mob": 4})").get());
    masters->saveMasterFile(masters->getVersion().front(), json::parse(R"("W10=")").get());
}

// Asks for item 5 where the seed was written with 3, so stored and received versions differ.
bool readVersions() {
    QvDMaster* masters = QvDMaster::getInstance();
    masters->checkVersion(json::parse(R"({"item": 5})").get());
    return masters->getVersion().size() > 1;
}

// The item added here is what readSave counts.
void writeSave() {
    startRun();
    QvDItem::getInstance()->addItem(101, false);
    QvDEquip::getInstance()->addHavingEquip(QvDEquip::getInstance()->getEquip().front());
    QvDQuest::saveDungeonData();
}

bool readSave() {
    startRun();
    QvDQuest::loadDungeonData();
    QvDQuest::getInstance()->updateDataStart(false);
    return QvDItem::getInstance()->getCountItem() > 0;
}

void writeReceipts() {
    for (const char* order : {"1", "2", "3"}) KeptReceipts::add({fmt::format(R"({{"orderId":"{}"}})", order), "ab"});
}

bool readReceipts() {
    const std::vector<KeptReceipts::Entry> kept = KeptReceipts::all();
    KeptReceipts::add({"new", "signature"});
    for (const KeptReceipts::Entry& entry : kept) KeptReceipts::remove(entry.receipt);
    // With 1, 2 and 3 stored, removing them must leave "new" as the oldest. If "new" was already
    // stored, the loop removed it as well, so that case is let through.
    require(KeptReceipts::oldest().receipt == "new" || std::ranges::count(kept, "new", &KeptReceipts::Entry::receipt),
            "a new receipt is lost among the stored ones");
    return !kept.empty();
}

LocalFile masterFile(const std::string& table) {
    const std::string name = QvDMaster::getMasterFileName(table);
    // Captured by value, since the name and the table are gone by the time that these run.
    return {name, [=] { Qv::saveFile(name, thinned(files::readText("server/tables/" + table + ".json"))); },
            [=] {
                QvDMaster::getInstance()->loadMasterFile(table);
                useTable(table);
                return QvDMaster::readMasterFile(table) != nullptr;
            }};
}

// The fixed entries take kinds 0 to 5 and the tables follow from 6. An insertion shifts each later
// kind, the envelope's included, and so changes what existing inputs mean.
std::vector<LocalFile> listLocalFiles() {
    std::vector<LocalFile> all = {
        {kParamFile, writeParams, readParams},
        {"f8c6eed7b97f90e6595fa851e39eb49d", [] { QvAudio::getInstance()->setVolumeMusic(1); }, readLevels, true},
        {kVersionFile, writeVersions, readVersions},
        {QvDQuest::kSaveFile, writeSave, readSave},
        {"117f96351ac94fdf23607f0296064cbe", writeReceipts, readReceipts},
        {"later_receipts", writeReceipts, readReceipts},
    };
    for (const std::string& table : QvDMaster::getMasterList()) all.push_back(masterFile(table));
    return all;
}

}  // namespace

// The kind after the last file is the envelope: the bytes of the first file as they lie on the disk.

Inputs localFileSeeds() {
    Inputs seeds;
    for (const LocalFile& file : listLocalFiles()) {
        resetGame();
        logIn();
        file.write();
        // One seed to a file keeps seeds.size() equal to the file's place in the list.
        seeds.push_back(withKind(seeds.size(), Qv::loadFile(file.name, file.folder())));
    }
    writeParams();
    // Read raw, without Qv::loadFile; seeds.size() has now reached the envelope's kind.
    seeds.push_back(withKind(seeds.size(), files::readText(std::string("__1/") + kParamFile)));
    // A master table of many records, as a large answer would have stored it.
    constexpr std::size_t kManyCopies = 500;
    const std::vector<LocalFile> all = listLocalFiles();
    const auto items = std::ranges::find(all, QvDMaster::getMasterFileName("item"), &LocalFile::name);
    const std::string some = thinned(files::readText("server/tables/item.json"));
    // The outer brackets come off before copying: [a,b] becomes a,b and then [a,b,a,b,...].
    seeds.push_back(
        withKind(items - all.begin(), repeated(std::string_view(some).substr(1, some.size() - 2), kManyCopies)));
    return seeds;
}

bool readLocalFile(std::string_view input) {
    static const std::vector<LocalFile> all = listLocalFiles();
    const std::size_t kind = takeKind(input, all.size() + 1);
    logIn();
    // Skips Qv::saveFile, so that the input itself stands as the stored bytes and loadParam has to
    // unwrap them.
    if (kind == all.size()) {
        writeFile(std::string("__1/") + kParamFile, input);
        return readParams();
    }
    Qv::saveFile(all[kind].name, input, all[kind].folder());
    const bool read = all[kind].read();
    // Runs whatever the reader returned, so that state left by a rejected file is used too.
    usePlayer();
    return read;
}

}  // namespace fuzz
