#pragma once

#include <optional>
#include <string>

#include "server/game/Accounts.h"

/// The answers of the requests that were carried out under a token, so that a request that arrives again is answered
/// as it was the first time and not carried out twice. They are dropped with their token.
namespace server::answers {

/// The answer of a request that was carried out under the token already: this very one (the same signature, so the
/// same nonce), or, for a request that asks the same as the token's last one (a retry after an answer was lost),
/// that one's. A retry is noted as well, so that it is known when it arrives once more.
std::optional<Json> recall(World& world, const accounts::Session& token, const std::string& signature,
                           const std::string& request);

/// Keeps the answer of a request that was carried out. A token keeps its newest 64.
void remember(World& world, const accounts::Session& token, const std::string& signature, const std::string& request,
              const std::string& answer);

}  // namespace server::answers
