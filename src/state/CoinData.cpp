/*
 * Keeps the player's coin balances together with a tally of changes to report. Fixed coins are
 * members found by name through a table; other names are taken as event coins, which can be read
 * or set only while their shop is open. AddCoin and ConsumeCoin note the change and then move the
 * balance, and GetGainCoinsData hands the tally out and empties it. ToParam and LoadCoinData carry
 * the balances to and from the saved row.
 */
#include "state/CoinData.h"

#include "base/JsonValueExtention.h"
#include "base/Numeric.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "protocol/Param.h"
#include "state/StateSlots.h"

namespace varnok {
namespace {

// Ties a name, which serves as both price type and saved column, to its member. A coin left out of
// the table is neither saved nor loaded as a fixed coin, and its name is treated as an event key.
struct FixedCoin {
    std::string_view name;
    int64_t CoinData::*balance;
};

/// In the order of the saved row.
constexpr FixedCoin kFixedCoins[] = {
    {"TrainingPoint", &CoinData::trainingPoint},
    {"Gold", &CoinData::gold},
    {"Gem", &CoinData::gem},
    {"SwordPoint", &CoinData::swordPoint},
    {"AxePoint", &CoinData::axePoint},
    {"SpearPoint", &CoinData::spearPoint},
    {"MacePoint", &CoinData::macePoint},
    {"TrainingSkip_100", &CoinData::trainingSkip_100},
    {"TrainingSkip_200", &CoinData::trainingSkip_200},
    {"TrainingSkip_300", &CoinData::trainingSkip_300},
    {"TrainingSkip_400", &CoinData::trainingSkip_400},
    {"TrainingSkip_500", &CoinData::trainingSkip_500},
    {"DailyStageTicket", &CoinData::dailyStageTicket},
    {"Vip_Point", &CoinData::vipPoint},
    {"DemonSoul", &CoinData::demonSoul},
    {"RiftPoint", &CoinData::riftPoint},
    {"RiftStageTicket", &CoinData::riftStageTicket},
    {"MileagePoint", &CoinData::mileagePoint},
    {"RaidPoint", &CoinData::raidPoint},
    {"RaidStageTicket", &CoinData::raidStageTicket},
    {"HardDemonSoul", &CoinData::hardDemonSoul},
    {"RiftHardPoint", &CoinData::riftHardPoint},
    {"RiftHardStageTicket", &CoinData::riftHardStageTicket},
    {"LimitUpgradeTicket", &CoinData::limitUpgradeTicket},
};

// The two columns are parallel lists: the balance at a position belongs to the key at the same
// position.
constexpr std::string_view kEventKeysColumn = "EventCoinTypes";
constexpr std::string_view kEventBalancesColumn = "EventCoinValues";
constexpr float kMileagePerVipPoint = 0.01f;

const FixedCoin* FindFixedCoin(std::string_view name) {
    const FixedCoin* found = std::ranges::find(kFixedCoins, name, &FixedCoin::name);
    return found == std::end(kFixedCoins) ? nullptr : found;
}

/// The balance of a coin that is newer than the row.
int64_t FirstBalance(const CoinsTable& coin, const Json& row) {
    // A row without mileage gets it from the VIP points saved there: 12345 points times 0.01 is
    // 123.45, which becomes 123.
    if (coin.coinType == "MileagePoint" && row.Contains("Vip_Point")) {
        return CutToLong(RoundHalfEven(static_cast<float>(GetLong(row["Vip_Point"])) * kMileagePerVipPoint));
    }
    return coin.defaultSettingCoin;
}

} // namespace

bool IsPeriodOpenEventShop(std::string_view eventKey) {
    // The key must be in the event, event shop and coin tables alike, and both the start and the
    // end moment count as open.
    const EventTable* event = CDataManager::dicEventTable.Find(eventKey);
    if (!event || !CDataManager::dicEventShopTable.Contains(eventKey) ||
        !CDataManager::dicCoinsTable.Contains(eventKey)) {
        return false;
    }
    const DateTime now = CTimeManager::Now();
    return event->eventShopStartTime <= now && now <= event->eventShopEndTime;
}

int64_t CoinData::GetCurrentCoin(std::string_view priceType) const {
    if (const FixedCoin* coin = FindFixedCoin(priceType)) {
        return this->*coin->balance;
    }
    if (!IsPeriodOpenEventShop(priceType)) {
        return kUnknownCoin;
    }
    // Reading an open event's coin for the first time creates it with 0, so At finds an entry and
    // ToParam will include it.
    dicEventCoins.TryAdd(priceType, 0);
    return dicEventCoins.At(priceType);
}

// A name that is neither a fixed coin nor an open event is ignored without an error.
void CoinData::SetCurrentCoin(std::string_view priceType, int64_t balance) {
    if (const FixedCoin* coin = FindFixedCoin(priceType)) {
        this->*coin->balance = balance;
    } else if (IsPeriodOpenEventShop(priceType)) {
        dicEventCoins.Set(priceType, balance);
    }
}

void CoinData::AddCoin(std::string_view priceType, int64_t addValue) {
    GainCoin(priceType, addValue);
    SetCurrentCoin(priceType, SaturatingAdd(GetCurrentCoin(priceType), addValue));
}

void CoinData::ConsumeCoin(std::string_view priceType, int64_t consumeValue) {
    // Spending is adding a negative amount: 10 less 3 leaves 7 and notes -3. Nothing stops the
    // balance at zero, so callers check it first.
    AddCoin(priceType, SaturatingMultiply(consumeValue, -1));
    if (priceType == "TrainingPoint") {
        // Runs after the balance has moved and gets the amount as a positive number.
        StateSlots::actTrainingPointSpent(consumeValue);
    }
}

void CoinData::GainCoin(std::string_view priceType, int64_t addValue) {
    // A coin not yet in the tally starts at 0, and later changes add up: 5 gained and 2 lost leave
    // 3. The balance itself is not touched here.
    int64_t& change = dicGainCoins[priceType];
    change = SaturatingAdd(change, addValue);
}

void CoinData::LossCoin(std::string_view priceType, int64_t lossValue) {
    GainCoin(priceType, SaturatingMultiply(lossValue, -1));
}

std::string CoinData::GetGainCoinsData() {
    Json gains = Json::Object();
    for (const auto& [priceType, change] : dicGainCoins) {
        // Changes that cancel out are left out, and if nothing remains the result is an empty
        // string, not an empty object.
        if (change != 0) {
            gains.Set(priceType, std::to_string(change));
        }
    }
    // Emptied once the changes are copied, so the next call does not report them again.
    ClearGainCoins();
    return gains.Size() == 0 ? "" : gains.Dump();
}

Param CoinData::ToParam() const {
    Param row;
    for (const FixedCoin& coin : kFixedCoins) {
        row.Add(coin.name, std::to_string(this->*coin.balance));
    }
    std::vector<std::string> eventBalances;
    for (const auto& [eventKey, balance] : dicEventCoins) {
        eventBalances.push_back(std::to_string(balance));
    }
    // Keys must come in the same order as the loop above, since loading pairs the lists by
    // position.
    row.Add(kEventKeysColumn, dicEventCoins.Keys());
    row.Add(kEventBalancesColumn, eventBalances);
    return row;
}

bool CoinData::LoadCoinData(const Json& data) {
    // Both loads run before the results are joined; with the calls inside the ||, a missing fixed
    // coin would skip the event coins. True means that some balance was not in the row and had to
    // be filled in.
    const bool lacksFixedCoin = LoadFixedCoins(data);
    const bool lacksEventCoin = LoadEventCoins(data);
    return lacksFixedCoin || lacksEventCoin;
}

bool CoinData::LoadFixedCoins(const Json& data) {
    bool isIncomplete = false;
    for (const auto& [name, balance] : kFixedCoins) {
        if (data.Contains(name)) {
            this->*balance = GetLong(data[name]);
        } else if (const CoinsTable* coin = CDataManager::dicCoinsTable.Find(name)) {
            // FirstBalance reads the row and not the members, so it does not depend on which coins
            // are already loaded.
            this->*balance = FirstBalance(*coin, data);
            isIncomplete = true;
        }
    }
    return isIncomplete;
}

bool CoinData::LoadEventCoins(const Json& data) {
    dicEventCoins.Clear();
    if (data.Contains(kEventKeysColumn) && data.Contains(kEventBalancesColumn)) {
        const Json keys = GetList(data[kEventKeysColumn]);
        const Json balances = GetList(data[kEventBalancesColumn]);
        // Stops at the shorter list, so 3 keys with 2 balances load 2 pairs.
        for (size_t i = 0; i < std::min(keys.Size(), balances.Size()); ++i) {
            // Balances of closed events are dropped here and so are absent from the next row that
            // ToParam builds.
            if (const std::string eventKey = GetString(keys[i]); IsPeriodOpenEventShop(eventKey)) {
                dicEventCoins.Set(eventKey, GetLong(balances[i]));
            }
        }
    }
    bool isIncomplete = false;
    for (const auto& [eventKey, event] : CDataManager::dicEventTable) {
        // TryAdd is reached only for open events and reports whether it added one, so an open
        // event the row lacked starts at 0 and marks the row incomplete.
        isIncomplete |= IsPeriodOpenEventShop(eventKey) && dicEventCoins.TryAdd(eventKey, 0);
    }
    return isIncomplete;
}

} // namespace varnok
