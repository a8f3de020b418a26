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

/// Keeps the answer of a request that was carried out.
void remember(World& world, const accounts::Session& token, const std::string& signature, const std::string& request,
              const std::string& answer);

/// Whether the token keeps as many answers as it may: it carries out no further request, as it could not keep its
/// answer, and it notes no further retry.
bool full(World& world, const accounts::Session& token);

/// The answer of a call without a token that was carried out already: this very one (the same signature).
std::optional<Json> recallFirst(World& world, const std::string& signature);
/// Keeps the answer of a call without a token for as long as the very same request may arrive again. It may hold an
/// account code, so it is kept sealed with the token key, which the database does not hold.
void rememberFirst(World& world, const std::string& signature, const Json& answer);

}  // namespace server::answers
