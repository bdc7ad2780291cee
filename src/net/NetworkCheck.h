#pragma once

#include "engine/Object.h"

namespace varnok {

/// Probes the content server while a player is signed in, tells him of each failure, and in the end stops the game.
class NetworkCheck : public Object {
public:
    static constexpr int MaxDisconnectCount = 99;

    /// The last probe failed.
    static inline bool bDisconnect = false;

    void ShowDisconnectPopup() const;

    int checkInterval = 5; ///< Seconds of real time.

protected:
    void OnFirstShown() override { Start(CheckNetwork()); }

private:
    Routine CheckNetwork();

    int disconnectCount = 0;
};

} // namespace varnok
