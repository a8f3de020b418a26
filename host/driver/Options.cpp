/*
 * Matches each option by name and lets it take what it needs from the words after it. A flag
 * leaves those words untouched, by which the caller can tell whether a value was used. Unknown
 * names, players and sizes throw a Failure.
 */
#include "driver/Options.h"

#include <cstdio>

namespace driver {

namespace {

eng::Size takeSize(Words& words) {
    const std::string word = words.takeWord();
    int width = 0;
    int height = 0;
    if (std::sscanf(word.c_str(), "%4dx%4d", &width, &height) != 2 || width <= 0 || height <= 0) {
        throw Failure(word + " is not WIDTHxHEIGHT");
    }
    return {width, height};
}

}  // namespace

Player takePlayer(Words& words) {
    if (words.takeIf("new")) return Player::New;
    if (words.takeIf("veteran")) return Player::Veteran;
    throw Failure("the player is \"new\" or \"veteran\"");
}

void Options::take(const std::string& name, Words& value) {
    if (name == "--home") {
        home = value.takeText();
    } else if (name == "--shots") {
        shots = value.takeText();
    } else if (name == "--seed") {
        // Goes by way of a signed 64-bit integer, so that a negative seed wraps round: -1 becomes
        // 4294967295.
        seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(value.takeNumber()));
    } else if (name == "--player") {
        player = takePlayer(value);
    } else if (name == "--size") {
        frameSize = takeSize(value);
    } else if (name == "--trace") {
        trace = true;
    } else if (name == "--check-shots") {
        checkShots = true;
    } else {
        throw Failure("unknown option " + name);
    }
}

}  // namespace driver
