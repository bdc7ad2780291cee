#pragma once

#include <cstdint>
#include <string>

#include "base/eSound.h"

namespace varnok {

/// A named tuning value.
struct ConstTable {
    std::string constNameId;
    int64_t constValueLong = 0;
    int constValue = 0; ///< The low 32 bits of `constValueLong`: what every reader uses.
};

/// How one sound is played.
struct SoundTable {
    eSound soundId = eSound::None;
    std::string soundResName;
    int soundVolume = 0;   ///< Percent.
    std::string soundType; ///< "Effect" or "Bgm"; anything else is never played.
    bool isLoop = false;
};

/// A kind of coin in the wallet.
struct CoinsTable {
    std::string coinType; ///< The wallet key, and the name of its sprite.
    std::string coinNameDescId;
    std::string coinExplainDescid;
    int64_t defaultSettingCoin = 0;
    bool displayState = false;
    bool isEventCoin = false;
    int sortingIndex = 0;
};

} // namespace varnok
