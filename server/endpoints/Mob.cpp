/*
 * Sends the player's mob state, or the whole mob table, as the client asks.
 */
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

void get(Call& call) { call.send({State::Mob}); }

void master(Call& call) { call.answer["m"] = call.content.table("mob"); }

}  // namespace

Endpoints mobEndpoints() { return {{"mob/get", get}, {"mob/master", master}}; }

}  // namespace server
