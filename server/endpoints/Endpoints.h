#pragma once

#include <string>
#include <vector>

#include "server/endpoints/Call.h"

namespace server {

/// What tells the server who is calling. `Password`: anyone who names an account by its transfer ID and password.
enum class Access { Token, AccountCode, Anyone, Password };

struct Endpoint {
    std::string path;
    void (*handle)(Call&);
    Access access = Access::Token;
    /// Whether it may need a password's slow hash.
    bool hashes = false;
};

using Endpoints = std::vector<Endpoint>;

Endpoints authEndpoints();
Endpoints equipEndpoints();
Endpoints farmEndpoints();
Endpoints friendEndpoints();
Endpoints helperEndpoints();
Endpoints homeEndpoints();
Endpoints itemEndpoints();
Endpoints mapEndpoints();
Endpoints marketEndpoints();
Endpoints masterEndpoints();
Endpoints missionEndpoints();
Endpoints mobEndpoints();
Endpoints pointEndpoints();
Endpoints presentEndpoints();
Endpoints purchaseEndpoints();
Endpoints questEndpoints();
Endpoints rescueEndpoints();
Endpoints resourceEndpoints();
Endpoints tradeEndpoints();

const Endpoints& allEndpoints();
/// Null for an unknown path.
const Endpoint* findEndpoint(const std::string& path);

/// A request that was opened: its parameters and the signature that it came with.
struct Request {
    const Json& params;
    const std::string& signature;
    /// The address that it came from.
    const std::string& sender;
    /// The password work that was done for it, after a first attempt threw it.
    const PasswordWork* work = nullptr;
};

/// What came of a request.
struct Outcome {
    Json answer;
    int player = 0;  ///< 0 when nobody was identified
};

/// Runs one request as one transaction: identifies the caller, applies the endpoint's rule unless the request is a
/// repeat, issues the next token. A PasswordWork that the endpoint throws passes through, and nothing is stored.
Outcome perform(World& world, const Endpoint& endpoint, const Request& request);

/// Adds today's login bonus to the presents and the answer, unless the player has had it.
void giveLoginBonus(Call& call);

}  // namespace server
