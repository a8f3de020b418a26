#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/game/World.h"

/// Requests for rescue, and who has set out to answer them.
namespace server::rescues {

struct Request {
    std::string code;
    int player = 0;
    int quest = 0;
    int floor = 0;
    Time time = 0;
    bool open = false;  ///< neither answered nor withdrawn
    int rescuer = 0;
    Time rescued = 0;
};

std::optional<Request> find(World& world, const std::string& code);
/// Newest first.
std::vector<Request> openRequests(World& world);
/// The player's latest requests that someone answered, newest first.
std::vector<Request> answeredFor(World& world, int player);
int timesRescued(World& world, int player, int rescuer);

/// Returns the new request's code.
std::string ask(World& world, int player, int quest, int floor);
void withdraw(World& world, const std::string& code);
void answer(World& world, const std::string& code, int rescuer);

/// A player gets one attempt at a request.
bool hasAttempted(World& world, const std::string& code, int player);
void beginAttempt(World& world, const std::string& code, int player);
void endAttempt(World& world, const std::string& code, int player);
/// Attempts that have gone on for hours are taken as abandoned.
int runningAttempts(World& world, const std::string& code);

/// The request as the client reads it, under the profile of the given player: the one in need, or the rescuer.
Json record(World& world, const Request& request, int shownPlayer);

}  // namespace server::rescues
