#pragma once

#include "server/base/Json.h"
#include "server/base/Settings.h"
#include "server/wire/Http.h"

/// The encryption and signatures around requests and answers.
namespace server::envelope {

/// The request's parameters, whose "nonce" is a 32-bit integer; null when it is forged or malformed.
Json open(const Settings& settings, const HttpRequest& request);

/// The body that answers the request with this signature.
std::string seal(const Settings& settings, const std::string& requestSignature, Json answer);

}  // namespace server::envelope
