#pragma once

#include "tests/state/PlayerTest.h"

namespace varnok {

/// A new player, with what the saves of the wardrobe and the pets say about themselves.
class WardrobeTest : public PlayerTest {
protected:
    /// What the log of the last save of the wallet says it was for.
    std::string LastCoinLog() const {
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->table == "CoinData") {
                return SafeGetString(Json::Parse(SafeGetString(request->data, "log")), "desc");
            }
        }
        return {};
    }
};

} // namespace varnok
