// The soaks of random play: "taps" and "faults".

#include <nlohmann/json.hpp>

#include "driver/Game.h"
#include "driver/ServerControl.h"
#include "frame/QvSystem.h"
#include "soak/Agreement.h"
#include "soak/Monkey.h"

namespace soak {
namespace {

using Document = nlohmann::json;

/// Mostly makes up for what the last spell has squandered, and sometimes leaves the player poor or weak.
void supply(Life& life) {
    if (driver::game::getAccountCode().empty()) return;
    const Document player = driver::server::askState(Document::object());
    const bool rich = life.dice.percent(80);
    Document goods{{"bank", rich ? 500'000 : 20},
                   {"paidKoban", rich ? 200 : 0},
                   {"freeKoban", rich ? 500 : 2},
                   {"souls", rich ? 2000 : 0}};
    for (const auto& box : player["storage"].items()) goods["storage"][box.key()] = life.dice.between(1, 9);
    if (player["run"]["quest"] == 0) goods["mob"] = {{"hp", life.dice.pick({-1, 1})}};
    driver::server::askState({{"set", goods}});

    if (life.dice.percent(15)) QvSystem::getInstance()->param.tutorial_popup.clear();
}

void tap(Life& life) {
    supply(life);
    Network network(life);
    Monkey monkey(life, network);
    life.dice.percent(25) ? life.launch() : life.reachHub();
    for (; life.ledger.done < life.goal; ++life.ledger.done) monkey.act();
    monkey.moveOn();
}

void compare(Life& life) {
    life.reachHub();
    checkAgreement();
}

void spoil(Life& life) {
    constexpr int kMostGestures = 50'000;
    supply(life);
    Network network(life);
    Monkey monkey(life, network);
    // The first launch has the downloads to spoil, and nothing to compare yet.
    life.ledger.done == 0 ? life.launch() : compare(life);
    network.spoils = true;
    for (int gestures = 0; life.ledger.done < life.goal; ++gestures) {
        if (gestures == kMostGestures) throw Failure("the game sends no more requests");
        monkey.act();
    }
    monkey.moveOn();
}

const driver::CommandTable kCommands{
    Life::command("soak-compare", compare),
    Life::command("soak-faults", spoil),
    Life::command("soak-taps", tap),
};

}  // namespace
}  // namespace soak
