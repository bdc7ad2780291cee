#pragma once

namespace varnok {

/// Sends one heartbeat. Its reply renews the session key, and a refusal is shown to the player.
void CheckServerVerification();

} // namespace varnok
