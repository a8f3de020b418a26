#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Json.h"

/// The control routes of the local server.
namespace driver::server {

/// Posts the JSON text to /test/ROUTE and gives the answer. Throws `Failure` when the server refuses.
eng::JsonDocument call(const std::string& route, const std::string& body);
/// Calls /test/state. Unless the request names a player, it is about this device's.
nlohmann::json askState(nlohmann::json request);

}  // namespace driver::server
