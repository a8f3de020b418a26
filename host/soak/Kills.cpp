// The soak "kills": each launch checks what the last kill has left, and plays on until it is killed in turn.

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/store/QvDQuest.h"
#include "driver/FloorPlay.h"
#include "driver/Game.h"
#include "driver/ServerControl.h"
#include "embedded/BuildPaths.h"
#include "engine/platform/Files.h"
#include "frame/Qv.h"
#include "frame/QvSystem.h"
#include "soak/Agreement.h"
#include "soak/Fuse.h"

namespace soak {
namespace {

using namespace driver::floorplay;
using Document = nlohmann::json;

/// Short ones, in which a run goes on for free.
constexpr int kQuests[] = {1, 3, 501};
constexpr const char* kProduct = "30元";
constexpr int kKobanPerOrder = 10;
/// The fuse's reach over a first launch, with all its downloads.
constexpr int kFirstLaunchReach = 150;

// What must outlast a kill is written down while the game runs.

void noteProgress(Ledger::Kept& kept, bool canSave) {
    // A game that has let the player in must have stored the account, full disk or not.
    if (canSave || hub()) kept.account = driver::game::getAccountCode();

    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    if (hub() && !quest) kept.quest = 0;
    if (!quest || !isOnFloor()) return;
    const int floor = QvDQuest::getDungeonLevel();
    if (canSave || kept.quest == 0) kept.lowestFloor = floor;
    kept.quest = quest->id;
    // The next frame may save the next floor before it is cut off.
    kept.highestFloor = floor + 1;
}

/// The store keeps an order in a file until the game has taken it, which the game cannot do without a file step.
void noteOrders(Life& life) {
    std::error_code noFolderYet;
    const std::string folder = life.session.getSetup().options.home + "/host/orders";
    for (const auto& order : std::filesystem::directory_iterator(folder, noFolderYet)) {
        Ledger::Kept& kept = life.ledger.kept;
        if (kept.lastOrder.get() == order.path().filename().string()) continue;
        kept.lastOrder = order.path().filename().string();
        ++kept.ordersPaid;
    }
}

// The checks.

void checkAccount(Life& life) {
    const std::string_view account = life.ledger.kept.account.get();
    if (account.empty()) return;
    if (driver::game::getAccountCode() != account) throw Failure("the account is lost");
    ++life.ledger.report["checks: account"];
}

void checkFloor(Life& life) {
    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    if (!quest) return;
    const Ledger::Kept& kept = life.ledger.kept;
    const int floor = QvDQuest::getDungeonLevel();
    const int lowest = kept.quest == quest->id ? kept.lowestFloor : quest->firstFloor.get();
    const int highest = kept.quest == quest->id ? kept.highestFloor : lowest;
    if (floor < lowest || floor > highest) {
        throw Failure(fmt::format("the run goes on at floor {}, but {} was saved", floor, lowest));
    }
    ++life.ledger.report[floor > quest->firstFloor ? "checks: saved floor" : "checks: first floor"];
}

void checkDownloads(Life& life) {
    const std::string served = std::string(buildpaths::kContent) + "/server/";
    const Document manifest = Document::parse(files::readText(served + "manifest.json"));
    for (const Document& folder : manifest["folders"]) {
        for (const std::string name : folder["files"]) {
            const std::optional<std::string> stored = files::read(Qv::getResoucePath() + name);
            if (!stored && folder["packaged"] == false) continue;
            if (stored != files::read(served + "resources/" + name)) throw Failure(name + " is missing or damaged");
        }
    }
    ++life.ledger.report["checks: downloads"];
}

/// The drafts of a write that a kill cut off are gone once the game has started again. Those of this process are named
/// after it, and may be under way.
void checkDrafts(Life& life) {
    const std::string ours = std::to_string(getpid()) + ".";
    std::error_code noFolder;
    for (const auto& draft : std::filesystem::directory_iterator(files::getWritablePath() + "drafts", noFolder)) {
        if (!draft.path().filename().string().starts_with(ours)) throw Failure("a draft outlived the kill");
    }
    ++life.ledger.report["checks: drafts"];
}

void checkStart(Life& life) {
    checkAgreement();
    checkDrafts(life);
    checkFloor(life);
    if (!std::exchange(life.ledger.kept.reachedHub, true)) checkDownloads(life);
}

/// Opens the shop, which completes what was interrupted. Every order that was paid must then be credited, once.
void checkPurchases(Life& life) {
    life.session.execute("tap @100.015.4.1.png");
    life.session.waitFor(kProduct);
    for (int alerts = 0; life.session.settleBriefly(), driver::screen::find("確定"); ++alerts) {
        if (alerts == 10) throw Failure("the shop's alerts do not end");
        life.session.execute("tap 確定");
    }
    Ledger::Kept& kept = life.ledger.kept;
    const int koban = driver::server::askState(Document::object())["paidKoban"];
    if (kept.ordersPaid == 0) kept.kobanAtStart = koban;
    if (koban != kept.kobanAtStart + kept.ordersPaid * kKobanPerOrder) {
        throw Failure(fmt::format("{} paid orders have brought {} koban", kept.ordersPaid, koban - kept.kobanAtStart));
    }
    if (kept.ordersPaid > 0) ++life.ledger.report["checks: paid receipts"];
}

// The play.

void buy(Life& life, Fuse& fuse) {
    life.ledger.note("buy");
    life.session.execute("store buy");
    const Vec2 button = life.session.aimAt(kProduct);
    // A receipt that is neither written nor sent yet is only in memory; the two mishaps are not combined.
    fuse.sparesFullDisk = true;
    fuse.light(1);
    life.session.press(button);
    life.session.waitFor("感謝您的購買");
    fuse.sparesFullDisk = false;
    life.session.execute("tap 確定");
}

void playFloor(Life& life, const std::function<void()>& atStairs) {
    if (playToStop(life.session, false) == Stop::Stairs) {
        atStairs();
        answer(life.session, "前進");
        awaitStop(life.session);
    }
    life.reachHomeOrFloor();
}

void runErrand(Life& life, Fuse& fuse) {
    if (isOnFloor()) {
        if (life.dice.percent(25)) fuse.light(1);
        return playFloor(life, [&] { fuse.light(1); });
    }
    checkPurchases(life);
    const bool buys = life.dice.percent(70);
    if (buys) buy(life, fuse);
    life.session.execute("tap @100.010.1.png");
    if (buys) return;
    if (life.dice.percent(40)) fuse.light(1);
    life.depart(life.dice.pick(kQuests));
    awaitStop(life.session);
}

bool isInTutorial() { return QvSystem::getInstance()->getTutorialStep() != 0; }

void playUntilKilled(Life& life) {
    constexpr int kMostErrands = 3;
    checkAccount(life);
    Fuse fuse(life);
    fuse.beforeFileStep = [&] { noteOrders(life); };
    // Not before the last launch's notes have been checked, except for an account that is new.
    bool checked = false;
    const auto note = [&] {
        if (checked || life.ledger.kept.account.get().empty()) noteProgress(life.ledger.kept, !fuse.isDiskFull());
    };
    life.afterFrame.emplace(life.afterFrame.begin(), note);

    const bool isFirst = !life.ledger.kept.reachedHub;
    if (life.dice.percent(isFirst ? 75 : 10)) fuse.light(isFirst ? kFirstLaunchReach : 4);
    life.reachHub();
    checkStart(life);
    checked = true;

    if (life.dice.percent(isInTutorial() ? 100 : 10)) fuse.light(1);
    life.reachHomeOrFloor();
    for (int errands = 0; errands < kMostErrands && !isInTutorial(); ++errands) runErrand(life, fuse);
    fuse.kill(fuse.isDiskFull() ? "with a full disk" : "between frames");
}

/// The last launch of a device.
void survive(Life& life) {
    checkAccount(life);
    life.ledger.kept.reachedHub = false;
    life.reachHub();
    checkStart(life);
    life.reachHomeOrFloor();
    while (isOnFloor()) playFloor(life, [] {});
    if (!isInTutorial()) checkPurchases(life);
}

const driver::CommandTable kCommands{
    Life::command("soak-kill", playUntilKilled),
    Life::command("soak-survive", survive),
};

}  // namespace
}  // namespace soak
