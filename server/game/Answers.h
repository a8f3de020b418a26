#pragma once

#include <optional>
#include <string>

#include "server/game/World.h"

/// The answers of the requests that were carried out, so that a request that arrives again is answered as it was the
/// first time and not carried out twice. They are dropped with the token that they were given under.
namespace server::answers {

/// A token's serial, or 0 for the calls that carry the account code.
struct Owner {
    int player = 0;
    int64_t token = 0;
};

/// The answer of a request that was carried out already: this very one (the same signature, so the same nonce), or,
/// for a request that asks the same as the owner's last one (a retry after an answer was lost), that one's. A retry
/// is noted as well, so that it is known when it arrives once more. An empty `request` looks for the signature only.
std::optional<Json> recall(World& world, const Owner& owner, const std::string& signature, const std::string& request);

/// Keeps the answer of a request that was carried out. An owner keeps its newest 64.
void remember(World& world, const Owner& owner, const std::string& signature, const std::string& request,
              const std::string& answer);

}  // namespace server::answers
