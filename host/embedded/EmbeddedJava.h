#pragma once

#include <string>

/// The Java host classes inside this process, for the driver and the tests. Links and shared texts are only remembered.
namespace embedded {

/// Starts the virtual machine, on the first call, and creates the activity. Throws `std::runtime_error` on failure.
void startActivity(const std::string& settingsPath, const std::string& home);
/// Delivers what Java has queued for the frame that has just run.
void endFrame();

/// Chooses how the next purchase or advert goes. False for a name that is no outcome.
bool setStoreOutcome(const std::string& name);
bool setAdvertOutcome(const std::string& name);
void openRescueLink(const std::string& code);
/// The last link or shared text.
std::string getHandedOver();

}  // namespace embedded
