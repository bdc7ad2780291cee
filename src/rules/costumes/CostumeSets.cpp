/*
 * Sells the steps of a costume set in order, each for a price and a minimum of owned members. The
 * stored purchaseSetNumber is the one record of progress, and both the next step and completeness
 * are worked out from it. A purchase must follow a check on the same data, because buying looks
 * the step up again without testing it.
 */
#include "rules/costumes/CostumeSets.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/CollectibleTables.h"
#include "rules/costumes/Costumes.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

// A member without a record of its own counts as not owned.
int CountOwnedMembers(const UserData& user, const CostumeSetTable& set) {
    return static_cast<int>(std::ranges::count_if(set.liCostumeIds, [&](int id) {
        const CostumeData* costume = user.dicCostumeDatas.Find(id);
        return costume && costume->isPurchase;
    }));
}

// With three steps, a fresh 2 gives 2 - 3 = -1 and is not done; 5 gives 2 and is. A set without
// steps is done from the start.
bool IsEveryStepBought(const CostumeSetTable& set, const CostumeSetData& data) {
    const int steps = static_cast<int>(set.liCostumeSetPassiveSkills.size());
    return data.purchaseSetNumber - steps >= kFirstSetStep - 1;
}

const CostumeSet_PassiveSkills* FindNextStep(const CostumeSetTable& set, const CostumeSetData& data) {
    // Turns the stored number into an index: 2 gives step 0, and 4 gives step 2. A number below 2
    // would give a negative index, so it finds no step.
    const int next = data.purchaseSetNumber - (kFirstSetStep - 1);
    if (IsEveryStepBought(set, data) || next < 0) {
        return nullptr;
    }
    return &set.liCostumeSetPassiveSkills[static_cast<size_t>(next)];
}

std::optional<Refusal> CheckSetStepPurchase(const UserData& user, const CostumeSetTable& set,
                                            const CostumeSetData& data) {
    const CostumeSet_PassiveSkills* step = FindNextStep(set, data);
    if (!step) {
        return Refusal{TextId::CostumeSetComplete};
    }
    if (CountOwnedMembers(user, set) < step->passiveSkillStep) {
        return Refusal{TextId::CostumeSetNeedsMore, {CDataManager::GetStrTableLocale(set.costumeSetTitleId)}};
    }
    if (!user.coinData.IsPossiblePurchase(step->priceType, step->priceValue)) {
        return LackOf(step->priceType);
    }
    return std::nullopt;
}

void BuySetStep(UserData& user, const CostumeSetTable& set, CostumeSetData& data, std::string_view logName) {
    SaveTogether together(user);
    // Taken before the number rises, since the lookup depends on it; afterwards it would find the
    // following step, or none. The log then shows the new number, 3 for the first purchase.
    const CostumeSet_PassiveSkills step = *FindNextStep(set, data);
    data.purchaseSetNumber += 1;
    user.coinData.ConsumeCoin(step.priceType, step.priceValue);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Costume, eLogCategory::CostumeSetBuy),
                     Format("{0} {1}", logName, data.purchaseSetNumber));
    user.SetCostumeSetData(true);
}

} // namespace varnok
