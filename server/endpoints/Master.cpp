/*
 * Serves the game tables: a version for each master table, a single table by name as Base64 of its
 * JSON text, and two tables as plain JSON.
 */
#include <algorithm>

#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

void getVersion(Call& call) {
    const Json& versions = member(call.content.manifest(), "tables");
    for (const std::string& name : Content::masterTables()) call.answer["mv"][name] = number(versions, name.c_str());
}

void get(Call& call) {
    const std::string name = call.params.text("name");
    // The name comes from the request, so one outside the master list is refused before any table
    // is looked up.
    require(std::ranges::count(Content::masterTables(), name) > 0, status::kBadRequest);
    call.answer["m"] = crypto::base64Encode(call.content.table(name).dump());
}

void getParam(Call& call) {
    call.answer["pm"] = call.content.table("param");
    call.send({State::Counters});
}

void getOption(Call& call) { call.answer["o"] = call.content.table("option"); }

}  // namespace

Endpoints masterEndpoints() {
    return {
        {"master/get_version", getVersion},
        {"master/get", get},
        {"master/get_param", getParam},
        {"master/get_option", getOption},
    };
}

}  // namespace server
