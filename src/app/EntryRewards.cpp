/*
 * Settles the short absences and the pet unlocks that need no choice from the player, changing his
 * data in place and marking it for saving. A longer absence is only reported, with its start left
 * as it was.
 */
#include "app/EntryRewards.h"

#include "core/CTimeManager.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr float kLongestUnpaidSeconds = 60;
constexpr std::string_view kCashPrice = "Cash";

} // namespace

std::optional<double> CheckOfflineReward() {
    UserData& user = CDataManager::userData();
    DateTime& start = user.offlineRewardData.offlineStartTime;
    if (!start.IsNone()) {
        const double secondsAway = (CTimeManager::Now() - start).TotalSeconds();
        // Exactly 60 seconds is still too short, while 61 is returned. A start that lies in the
        // future gives a negative time and is settled as a short absence.
        if (static_cast<float>(secondsAway) > kLongestUnpaidSeconds) {
            return secondsAway;
        }
        start = DateTime::None();
        user.SetOfflineRewardData(true);
    }
    CDataManager::Instance()->isReceiveOfflineReward = true;
    return std::nullopt;
}

std::vector<PetData> GrantUnlockedPets() {
    UserData& user = CDataManager::userData();
    std::vector<PetData> granted;
    for (const auto& [petId, levels] : CDataManager::dicPetTable) {
        PetData& pet = user.dicPetDatas.At(petId);
        // The first level's row decides the unlock, so each pet in the table needs at least one
        // level.
        const PetTable& first = levels.front();
        if (!pet.isPurchase && user.stageData.normalPossibleStage >= first.petUnlockStage &&
            first.priceType != kCashPrice) {
            // Marking the pet as owned keeps a later call from granting it again.
            pet.isPurchase = true;
            granted.push_back(pet);
        }
    }
    // One save covers all the pets granted, and none is made when nothing changed.
    if (!granted.empty()) {
        user.SetPetData(true);
    }
    return granted;
}

} // namespace varnok
