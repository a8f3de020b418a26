#pragma once

#include <cstdint>
#include <optional>

namespace server {

/// How many bytes the peer has sent on a TCP socket so far, as the kernel counts them; nothing when it cannot tell.
std::optional<std::uint64_t> receivedBytes(int socket);

}  // namespace server
