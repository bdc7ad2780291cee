#pragma once

#include <string>
#include <variant>

#include "state/records/CollectibleRecords.h"
#include "state/records/ItemData.h"

namespace varnok {

class Json;

/// An amount of a coin.
struct CoinGain {
    std::string contentCoinType; ///< Also the name of its icon.
    int64_t contentCoinValue = 0;
};

/// One thing that the player has received: `{CoinGain{"Gem", 100}}`, `{*item}`, `{petData}`.
struct ContentInfo {
    /// The kind of cell that shows it, which is also the name of that cell's template.
    std::string_view contentType() const;

    Json GetContentInfo() const;

    std::variant<CoinGain, ItemData, PetData, CostumeData, VarnokTitleData> contentDataBase;
};

} // namespace varnok
