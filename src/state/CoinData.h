#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "base/eCoinType.h"

namespace varnok {

class Json;
class Param;

/// Whether the event has a shop and a coin, and the game clock lies within the shop's times, both ends included.
bool IsPeriodOpenEventShop(std::string_view eventKey);

/// The wallet. A `priceType` is the name of an `eCoinType`, or the key of an event whose shop is open.
class CoinData {
public:
    static constexpr int64_t kUnknownCoin = -1;

    /// kUnknownCoin for a kind that the wallet does not know. An open event's coin is entered at 0 by its first read,
    /// so that the next save lists it.
    int64_t GetCurrentCoin(std::string_view priceType) const;
    int64_t operator[](std::string_view priceType) const { return GetCurrentCoin(priceType); }
    bool IsPossiblePurchase(std::string_view priceType, int64_t value) const {
        return GetCurrentCoin(priceType) >= value;
    }

    /// Records no gain, and ignores an unknown kind.
    void SetCurrentCoin(std::string_view priceType, int64_t balance);
    void AddCoin(std::string_view priceType, int64_t addValue);
    /// Does not check the balance: ask IsPossiblePurchase first.
    void ConsumeCoin(std::string_view priceType, int64_t consumeValue);

    // The changes since the last save, which travel with the next.
    void GainCoin(std::string_view priceType, int64_t addValue);
    void LossCoin(std::string_view priceType, int64_t lossValue);
    /// Whether a coin was touched, even if it has come back to where it was.
    bool IsUseCoins() const { return !dicGainCoins.empty(); }
    /// Takes the changes, as JSON text. It is empty when nothing has changed.
    std::string GetGainCoinsData();
    void ClearGainCoins() { dicGainCoins.Clear(); }

    Param ToParam() const;
    /// True when the row lacked a coin, and must be written back.
    bool LoadCoinData(const Json& data);

    bool operator==(const CoinData&) const = default;

    int64_t trainingPoint = 0;
    int64_t gold = 0;
    int64_t gem = 0;
    int64_t swordPoint = 0;
    int64_t axePoint = 0;
    int64_t spearPoint = 0;
    int64_t macePoint = 0;
    int64_t trainingSkip_100 = 0;
    int64_t trainingSkip_200 = 0;
    int64_t trainingSkip_300 = 0;
    int64_t trainingSkip_400 = 0;
    int64_t trainingSkip_500 = 0;
    int64_t dailyStageTicket = 0;
    int64_t vipPoint = 0;
    int64_t demonSoul = 0;
    int64_t riftPoint = 0;
    int64_t riftStageTicket = 0;
    int64_t mileagePoint = 0;
    int64_t raidPoint = 0;
    int64_t raidStageTicket = 0;
    int64_t hardDemonSoul = 0;
    int64_t riftHardPoint = 0;
    int64_t riftHardStageTicket = 0;
    int64_t limitUpgradeTicket = 0;
    mutable OrderedMap<std::string, int64_t> dicEventCoins;
    OrderedMap<std::string, int64_t> dicGainCoins;

private:
    bool LoadFixedCoins(const Json& data);
    bool LoadEventCoins(const Json& data);
};

} // namespace varnok
