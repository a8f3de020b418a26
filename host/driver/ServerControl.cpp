/*
 * Gives scripts their commands for setting up, checking and disturbing the local server's state.
 * All requests go through `post`, which first lets the game's own requests finish; `askState` adds
 * the account code on top of that. The commands take their words from left to right, and `expect`
 * and `remember` share `takeStateValue` to read one value out of the state. A refusal, a malformed
 * argument or a comparison that does not hold ends in a `Failure`.
 */
#include "driver/ServerControl.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/Game.h"
#include "driver/Session.h"
#include "engine/core/Clock.h"
#include "engine/platform/Http.h"
#include "frame/QvSystem.h"

namespace driver::server {

namespace {

using Document = nlohmann::json;

constexpr int kHttpOk = 200;

// Tells a server that gave no answer from one that answered with another status than 200, whose
// body then goes into the message.
std::string post(const std::string& route, const std::string& body) {
    // A request that the game has sent arrives first, every time.
    eng::http::waitUntilIdle();
    const eng::HttpResponse response = eng::http::sendAndWait({eng::HttpRequest::Method::Post,
                                                               QvSystem::getHostApi() + "/test/" + route,
                                                               {"Content-Type: application/json"},
                                                               body});
    if (!response.succeeded) throw Failure("the server does not answer");
    if (response.status != kHttpOk) throw Failure("the server refuses /test/" + route + ": " + response.body);
    return response.body;
}

// Gives the server the game's wall clock, so that a route called next works with the same time as
// the game.
void sendClock() { post("clock", Document{{"time", eng::wallclock::now()}}.dump()); }

// Takes all the remaining words, since JSON may contain spaces, and leaves none behind, because
// `Session::execute` rejects leftovers. No words at all give an empty object. The parser is told
// not to throw; malformed text yields a value that is not an object and so fails below.
Document takeObject(Words& words) {
    if (words.empty()) return Document::object();
    Document object = Document::parse(std::exchange(words, Words("")).getRest(), nullptr, false);
    if (!object.is_object()) throw Failure("that is not a JSON object");
    return object;
}

/// A word that is not JSON stands for itself.
Document toValue(const std::string& text) { return Document::accept(text) ? Document::parse(text) : Document(text); }

/// Follows a path such as "equipment.0.plus" or "bag.length"; null where it leads nowhere.
Document follow(Document value, const std::string& path) {
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        // The pointer holds a single step, so "0" is an index in an array and a key in an object.
        const Document::json_pointer pointer = Document::json_pointer() / step;
        if (value.contains(pointer)) {
            value = Document(value[pointer]);
        } else {
            // A real key called "length" wins, as it is tried first. The size of null is 0, so
            // "bag.length" is 0 even where there is no bag.
            value = step == "length" ? Document(value.size()) : Document();
        }
    }
    return value;
}

Document takeStateValue(Words& words) { return follow(askState(Document::object()), words.takeWord()); }

using Comparison = bool (*)(const Document& actual, const Document& wanted);

Comparison takeComparison(Words& words) {
    // The ordering signs ask for a number on the left, because the JSON library sorts null before
    // numbers: without that, a path leading nowhere would pass `< 5`.
    const std::pair<const char*, Comparison> kComparisons[] = {
        {"!=", [](const Document& a, const Document& b) { return a != b; }},
        {"<", [](const Document& a, const Document& b) { return a.is_number() && a < b; }},
        {">", [](const Document& a, const Document& b) { return a.is_number() && a > b; }},
        {"<=", [](const Document& a, const Document& b) { return a.is_number() && a <= b; }},
        {">=", [](const Document& a, const Document& b) { return a.is_number() && a >= b; }},
        {"has", [](const Document& a, const Document& b) { return std::find(a.begin(), a.end(), b) != a.end(); }},
    };
    for (const auto& [sign, comparison] : kComparisons) {
        if (words.takeIf(sign)) return comparison;
    }
    // The sign may be left out: `gold 5` means the same as `gold = 5`.
    words.takeIf("=");
    return [](const Document& a, const Document& b) { return a == b; };
}

// Reads, for example, `bag.length >= 3`: path, sign, then all the rest as the value. Settling
// first lets the game's last action reach the server before the state is read.
void expect(Session& session, Words& words) {
    session.settleBriefly();
    const Document actual = takeStateValue(words);
    const Comparison holds = takeComparison(words);
    if (words.empty()) throw Failure("a value is missing");
    if (!holds(actual, toValue(std::exchange(words, Words("")).getRest()))) {
        throw Failure("the server has " + actual.dump());
    }
}

void remember(Session& session, Words& words) {
    session.settleBriefly();
    const std::string name = words.takeWord();
    const Document value = takeStateValue(words);
    if (value.is_null()) throw Failure("the server has no such value");
    // A string is kept without its quotes, so that it can be put into a later line as it is; other
    // values are kept as JSON text.
    session.setVariable(name, value.is_string() ? value.get<std::string>() : value.dump());
}

void printState(Session& session, Words& words) {
    session.settleBriefly();
    std::puts((words.empty() ? askState(Document::object()) : takeStateValue(words)).dump().c_str());
}

// Does not settle first, unlike its neighbours. The object is nested under "set", so an "id"
// inside it does not stop `askState` from adding the account code.
void arrange(Session&, Words& words) { askState({{"set", takeObject(words)}}); }

// Accepts the route with or without its prefix: "/test/clock" becomes "clock". The arguments are
// parsed before anything is sent, so malformed JSON leaves the server as it was. "state" goes
// through `askState` to get the account code.
void callRoute(Session& session, Words& words) {
    session.settleBriefly();
    std::string route = words.takeWord();
    if (route.starts_with("/test/")) route.erase(0, route.rfind('/') + 1);
    const Document request = takeObject(words);
    sendClock();
    if (route == "state") {
        askState(request);
    } else {
        post(route, request.dump());
    }
}

void spoil(Session& session, Words& words) {
    session.settleBriefly();
    Document request{{"path", words.takeWord()}};
    // A word such as 500 is sent as a number, and one that is not JSON as a string.
    request["how"] = toValue(words.takeWord());
    if (!words.empty()) request["count"] = static_cast<int>(words.takeNumber());
    post("fail", request.dump());
}

// Constructing this constant registers the commands. None of them launches the game, so a script
// can prepare the server beforehand.
const CommandTable kCommands{
    {"arrange", arrange, Command::Needs::Nothing},  {"expect", expect, Command::Needs::Nothing},
    {"fail", spoil, Command::Needs::Nothing},       {"remember", remember, Command::Needs::Nothing},
    {"server", callRoute, Command::Needs::Nothing}, {"state", printState, Command::Needs::Nothing},
};

}  // namespace

// A request that already has an "id" or a "code" is left alone. While the game has no account
// code, the request goes out without one.
Document askState(Document request) {
    if (!request.contains("id") && !request.contains("code") && !game::getAccountCode().empty()) {
        request["code"] = game::getAccountCode();
    }
    return Document::parse(post("state", request.dump()));
}

eng::JsonDocument call(const std::string& route, const std::string& body) {
    sendClock();
    return eng::json::parse(post(route, body));
}

}  // namespace driver::server
