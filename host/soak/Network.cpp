#include "soak/Network.h"

#include <nlohmann/json.hpp>

#include "driver/Game.h"
#include "driver/ServerControl.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/HttpInterceptor.h"
#include "frame/QvSystem.h"
#include "soak/Stage.h"

using namespace eng;

namespace soak {

namespace {

constexpr int kSlowPercent = 25;
constexpr int kSlowestFrames = 90;
constexpr double kOutcomeSeconds = 10;

/// Those that send the game back to the title are rarer, as it takes long to come back from there.
constexpr const char* kWays[] = {"lose", "lose", "lose", "drop",    "drop",    "drop",      "cut", "cut",
                                 "cut",  "405",  "405",  "garbage", "garbage", "signature", "409", "500"};

/// The game may go on without these and say nothing: the publisher's menu, and the count on the presents' badge.
const std::set<std::string> kDispensable{"quenthal/menu.json", "present/get"};

/// Files carry no signature, and any bytes are a web page.
bool goesUnnoticed(const std::string& path, const std::string& how) {
    const bool isPage = path == "resouce/html";
    const bool isFile = isPage || path == "resouce/get_master" || path == "resouce/get_package";
    return (isFile && how == "signature") || (isPage && how == "garbage");
}

bool isCarriedOut(const std::string& how) { return how != "lose" && !std::isdigit(how.front()); }

/// A new day ends the hub: it shows an alert whose OK leads to the title, and keeps its wait flag set under it. The
/// title fetches anew whatever the hub had asked for.
bool isEndingForNewDay() { return hub() && !QvSystem::getInstance()->checkDay() && !Stage::look().alerts.empty(); }

/// As the server names it.
std::string pathOf(const std::string& url) {
    const std::size_t start = url.find('/', url.find("//") + 2) + 1;
    std::string path = url.substr(start, url.find('?') - start);
    path.front() = static_cast<char>(std::tolower(path.front()));
    return path;
}

}  // namespace

Network::Network(Life& life) : life(life) {
    http::setInterceptor([this](const HttpRequest& request, http::Callback callback) {
        return intercept(pathOf(request.url), std::move(callback));
    });
    life.afterFrame.emplace_back([this] {
        lookForAlert();
        deliverDueAnswers();
    });
}

http::Callback Network::intercept(const std::string& path, http::Callback callback) {
    life.ledger.note("request " + path);
    if (fault && fault->delivered && fault->path == path) conclude("retry");
    const bool spoiled = maybeSpoil(path);
    const int delay = life.dice.percent(kSlowPercent) ? life.dice.between(1, kSlowestFrames) : 0;
    ++unanswered;
    return [=, this](const HttpResponse& response) {
        const auto deliver = [=, this] {
            --unanswered;
            if (spoiled) fault = Fault{fault->path, fault->how, true, Stage::look().alerts};
            if (callback) callback(response);
        };
        delay == 0 ? deliver() : lateAnswers.push_back({delay, deliver});
    };
}

bool Network::maybeSpoil(const std::string& path) {
    if (!spoils || fault || life.ledger.done >= life.goal) return false;
    // The requests of every launch would otherwise take all the faults.
    int& earlier = life.ledger.tried[path];
    const bool inPlay = hub() || isOnFloor();
    if (!life.dice.percent(std::max(2, (inPlay ? 80 : 10) / (1 + earlier * earlier / 2)))) return false;
    const std::string how = life.dice.pick(kWays);
    if (goesUnnoticed(path, how)) return false;
    ++earlier;

    fault = Fault{path, how};
    life.ledger.note("spoil " + path + ": " + fault->how);
    lostAnAnswer = lostAnAnswer || isCarriedOut(fault->how);
    driver::server::call("fail", nlohmann::json{{"path", path}, {"how", fault->how}}.dump());
    return true;
}

void Network::deliverDueAnswers() {
    lateAnswers.remove_if([](LateAnswer& answer) {
        if (--answer.framesLeft > 0) return false;
        mainloop::post(answer.deliver);
        return true;
    });
}

void Network::lookForAlert() {
    if (!fault || !fault->delivered) return;
    if (!std::ranges::includes(fault->alertsBefore, Stage::look().alerts)) conclude("alert");
}

void Network::awaitOutcome() {
    const auto isOver = [this] { return !fault || !fault->delivered; };
    if (life.session.runUntil(isOver, kOutcomeSeconds)) return;
    if (isEndingForNewDay()) return conclude("day change");
    const std::string what = fault->path + " (" + fault->how + ")";
    if (driver::game::isWaiting()) throw Failure("the game waits for ever after " + what);
    if (!kDispensable.contains(fault->path)) throw Failure("neither an alert nor a retry follows " + what);
    conclude("done without");
}

void Network::conclude(const std::string& outcome) {
    ++life.ledger.done;
    ++life.ledger.report["endpoints: " + fault->path];
    ++life.ledger.report["faults: " + fault->how];
    ++life.ledger.report["outcomes: " + outcome];
    fault.reset();
}

}  // namespace soak
