#pragma once

#include <cstdint>

#include "server/base/Json.h"
#include "server/base/Settings.h"
#include "server/wire/Http.h"

/// The encryption and signatures around requests and answers.
namespace server::envelope {

/// The request's parameters, whose "nonce" is the integer of its header; null when it is forged or malformed.
Json open(const Settings& settings, const HttpRequest& request);

/// The low 32 bits of the nonce of a request that was opened. Any integer is read, whatever its size.
std::uint32_t nonceBits(const HttpRequest& request);

/// The body that answers the request with this signature.
std::string seal(const Settings& settings, const std::string& requestSignature, Json answer);

}  // namespace server::envelope
