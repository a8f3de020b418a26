#pragma once

namespace soak {

/// Fails when the game's stores differ from what the server keeps of the player. The game must have loaded its data.
void checkAgreement();

}  // namespace soak
