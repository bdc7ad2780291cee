/*
 * Decides how a costume is paid for, buys it, puts it on a weapon style, and rolls and locks its
 * potential. Ownership, worn style, advert count, rolled value and lock all live in the user's
 * costume records, while the chart row gives prices and ranges. The Check functions change nothing
 * and must come before their spending counterparts, which do not test the wallet again. Each
 * change ends by saving the costumes.
 */
#include "rules/costumes/Costumes.h"

#include <algorithm>

#include "base/Format.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/CollectibleTables.h"
#include "data/rows/EquipmentTables.h"
#include "rules/titles/Titles.h"
#include "rules/upgrades/PotentialBands.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kOwnedCountTitle = "Costume_Complete";
constexpr std::string_view kShopPackage = "BattleAssistancePackage";

// Counts from the records, so it must run after the new costume is marked as owned, or the title
// would see one too few.
void ReportOwnedCount(UserData& user) {
    const auto owned =
        std::ranges::count_if(user.dicCostumeDatas, [](const auto& entry) { return entry.second.isPurchase; });
    OpenReachedTitles(user, CDataManager::dicVarnokTitleTable, kOwnedCountTitle, 0, static_cast<float>(owned), false);
}

} // namespace

// Price types that match none of the three names count as wallet currencies, so a new currency in
// the chart needs no change here. For "Cash", the price category decides between the shop and no
// action.
CostumePrice PriceOf(const CostumeTable& row) {
    if (row.priceType == "Reward_Ads") {
        return CostumePrice::Advert;
    }
    if (row.priceType == "First_Cash") {
        return CostumePrice::FirstCash;
    }
    if (row.priceType == "Cash") {
        return row.priceCategory == kShopPackage ? CostumePrice::Shop : CostumePrice::Nothing;
    }
    return CostumePrice::Coin;
}

std::optional<Refusal> CheckCostumePurchase(const UserData& user, const CostumeTable& row) {
    if (PriceOf(row) == CostumePrice::Coin && !user.coinData.IsPossiblePurchase(row.priceType, row.priceValue)) {
        return LackOf(row.priceType);
    }
    return std::nullopt;
}

bool BuyCostume(UserData& user, const CostumeTable& row, std::string_view logName) {
    SaveTogether together(user);
    CostumeData* costume = user.dicCostumeDatas.Find(row.costumeId);
    // A costume that is already owned stops here, before a second payment or another advert count.
    if (!costume || costume->isPurchase) {
        return false;
    }
    if (PriceOf(row) == CostumePrice::Advert) {
        // For this price type, priceValue is a number of adverts, not an amount of money. With 3,
        // the first two calls save the count and return false; the third owns the costume and
        // returns true.
        costume->rewardAdsCount += 1;
        costume->isPurchase = costume->rewardAdsCount >= row.priceValue;
        user.SetCostumeData(true);
        return costume->isPurchase;
    }
    // Shop, first-cash and unpriced costumes are not sold here, so nothing is spent or saved for
    // them.
    if (PriceOf(row) != CostumePrice::Coin) {
        return false;
    }
    user.coinData.ConsumeCoin(row.priceType, row.priceValue);
    costume->isPurchase = true;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Costume, eLogCategory::CostumeBuy), logName);
    user.SetCostumeData(true);
    ReportOwnedCount(user);
    return true;
}

// Clears the old places first and sets the new one after the loop, so that a style ends with one
// costume and a costume with one style. Ownership is left to the caller. weaponType must not be a
// view of a costume's equipmentState, because the loop overwrites those before the name is stored.
std::optional<std::string> WearCostume(UserData& user, int costumeId, std::string_view weaponType) {
    const std::string& current = user.currentEquipmentTypeData.currentEquipmentType;
    std::optional<std::string> left;
    for (auto& [id, costume] : user.dicCostumeDatas) {
        // Also takes the costume itself off when it is already worn on this style; it goes back on
        // below, and no left style is returned.
        if (costume.equipmentState == weaponType) {
            costume.equipmentState = kNotEquipped;
        } else if (id == costumeId && costume.equipmentState != kNotEquipped) {
            // Copied before the state is reset. A costume that moves from one style to another
            // returns the first, so the caller can learn which style lost its look.
            left = costume.equipmentState;
            // The costume leaves the style in use, so chat must stop showing it.
            if (costume.equipmentState == current) {
                user.chatData.costumeId = ChatData::kNoCostumeId;
            }
            costume.equipmentState = kNotEquipped;
        }
    }
    if (CostumeData* costume = user.dicCostumeDatas.Find(costumeId)) {
        costume->equipmentState = std::string(weaponType);
        if (weaponType == current) {
            user.chatData.costumeId = costumeId;
        }
    }
    user.SetCostumeData(true);
    return left;
}

EquipmentLimitTable PotentialRangeOf(const CostumeTable& row) {
    return {
        .limitPassiveSkillId = row.potential_PassiveSkillId,
        .limitPassiveSkill_MinValue = row.potential_PassiveSkill_MinValue,
        .limitPassiveSkill_MaxValue = row.potential_PassiveSkill_MaxValue,
        .limitPassiveSkillDataRound = row.potential_DataRound,
        .listPassiveSkillValuePercents = row.liPotential_PassiveSkill_RatePercents,
        .isMarkPercent = row.isPotential_PassiveSkill_MarkPercent,
        .passiveSkillValueGap = row.potential_PassiveSkill_ValueGap,
    };
}

std::string FormatCostumePotentialRange(const CostumeTable& row, std::string_view valueText) {
    const int min = row.potential_PassiveSkill_MinValue;
    const int max = row.potential_PassiveSkill_MaxValue;
    // With zero decimals, a range of 5 to 20 with the mark reads "(5% - 20%)" under the value. The
    // mark is one argument used twice, and is empty when the row has none.
    if (row.potential_DataRound == 0) {
        const std::string_view mark = row.isPotential_PassiveSkill_MarkPercent ? "%" : "";
        return Format("{0}\n({1}{3} - <color=#00F9FF>{2}{3}</color>)", valueText, Define::GetThousandCutValue(min),
                      Define::GetThousandCutValue(max), mark);
    }
    // The same range with decimals reads "(5.00% - 20.00%)".
    if (row.isPotential_PassiveSkill_MarkPercent) {
        return Format("{0}\n({1:#,##.00}% - <color=#00F9FF>{2:#,##.00}%</color>)", valueText, static_cast<float>(min),
                      static_cast<float>(max));
    }
    // Without the mark the ends arrive as texts already, so the two-decimal pattern has nothing to pad.
    return Format("{0}\n({1} - <color=#00F9FF>{2}</color>)", valueText,
                  Define::GetThousandCutValue(static_cast<double>(min)),
                  Define::GetThousandCutValue(static_cast<double>(max)));
}

// The caller supplies the price, and the same one must go to RollCostumePotential, which spends it
// untested. The lock is tested first, so a locked costume is refused as locked even when coins are
// lacking too.
std::optional<Refusal> CheckCostumeRoll(const UserData& user, const CostumeTable& row, const CostumeData& costume,
                                        int price) {
    if (costume.isPotentialLock) {
        return Refusal{TextId::CostumePotentialLocked};
    }
    const std::vector<int>& totals = row.liPotential_PassiveSkill_RatePercents;
    // The first entry alone decides whether the potential is open; an empty list counts as closed.
    if (totals.empty() || totals.front() <= 0) {
        return Refusal{TextId::CostumePotentialClosed};
    }
    if (!user.coinData.IsPossiblePurchase(row.potential_PriceType, price)) {
        return LackOf(row.potential_PriceType);
    }
    return std::nullopt;
}

void RollCostumePotential(UserData& user, const CostumeTable& row, CostumeData& costume, int price,
                          std::string_view logName) {
    // Zero means never rolled. This must be read before the draw overwrites the value, or a first
    // opening would be logged as a reroll.
    const bool isReroll = costume.potentialValue != 0;
    costume.potentialValue = GetRandomPotentialValue(PotentialRangeOf(row));
    user.coinData.ConsumeCoin(row.potential_PriceType, price);
    const eLogCategory desc = isReroll ? eLogCategory::CostumePotentialReOpen : eLogCategory::CostumePotentialOpen;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Costume, desc), logName);
    user.SetCostumeData(true);
}

bool HasPotentialLock(const CostumeData& costume) {
    return costume.isPurchase && costume.potentialValue != 0;
}

// Does not ask HasPotentialLock, so the caller must. While the flag is set, CheckCostumeRoll
// refuses, which keeps the rolled value from being replaced.
bool ToggleCostumeLock(UserData& user, CostumeData& costume) {
    costume.isPotentialLock = !costume.isPotentialLock;
    user.SetCostumeData(true);
    return costume.isPotentialLock;
}

} // namespace varnok
