#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/Screen.h"

namespace driver {

class Session;

/// What the driver knows about the game itself.
namespace game {

/// Lets the driver reach the server before the game has launched.
void trustServer();
/// Has the server make a copy of the veteran, and stores its account as this device's, with all help pages seen.
void becomeVeteran();
/// Empty before registration.
std::string getAccountCode();
/// Whether a loading overlay is up or the hub's wait flag is set.
bool isWaiting();
/// Whether the thing lies on a button that takes no touch just now.
bool isOnDisabledButton(const Sighting& sighting);
/// Runs frames until it has arrived, tapping the first of the targets that shows, or else the point.
void tapThrough(Session& session, const std::string& goal, const std::vector<Target>& targets,
                const std::function<bool()>& arrived, std::optional<eng::Vec2> otherwise = {});
/// Plays from anywhere between the launch and the top screen to the home screen. Needs an account.
void playToHome(Session& session);

}  // namespace game
}  // namespace driver
