/*
 * Decides whether a feature is still closed by comparing one number of the player with the
 * threshold that the Const chart holds under the feature's key. The key picks the number: the
 * level for the keys listed below, the hard stage for the rift stage, and the guide step for
 * everything else. A level key left out of the list would therefore be judged by the guide, and
 * could be waived.
 */
#include "rules/unlock/ContentsLock.h"

#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kLevelKeys[] = {
    ContentsUnlockKey::Unlock_Level_AutoBattle,  ContentsUnlockKey::Unlock_Level_RaidStage,
    ContentsUnlockKey::Unlock_Level_ThiefStage,  ContentsUnlockKey::Unlock_Level_RiftHardStage,
    ContentsUnlockKey::Unlock_Level_TimeReward,  ContentsUnlockKey::Unlock_Level_TripStage,
    ContentsUnlockKey::Unlock_Level_PrisonStage,
};

} // namespace

std::optional<Refusal> FindContentsLock(const UserData& user, const ContentsUnlockKey& key, bool isPossibleAddCheck) {
    const int threshold = CDataManager::GetConst(key);
    const auto lockBelowThreshold = [threshold](int progress, int textId) {
        return progress < threshold ? std::optional(Refusal{textId, {threshold}}) : std::nullopt;
    };

    if (std::ranges::find(kLevelKeys, key.ToString()) != std::end(kLevelKeys)) {
        // A threshold above the count of level rows is treated as content still to come: with 100
        // rows, 101 answers ComingLater while 100 is an ordinary level gate.
        if (threshold > CDataManager::dicLevelTable.Count()) {
            return Refusal{TextId::ComingLater};
        }
        return lockBelowThreshold(user.playerData.level, TextId::NeedsLevel);
    }
    if (key.ToString() == ContentsUnlockKey::Unlock_Field_RiftStage) {
        if (user.stageData.hardPossibleStage >= threshold) {
            return std::nullopt;
        }
        const std::string& stageName =
            CDataManager::GetStrTableLocale(CDataManager::dicStageTable.At(threshold).stageNameDescId);
        return Refusal{TextId::NeedsHardStage, {stageName}};
    }
    if (isPossibleAddCheck) {
        return std::nullopt;
    }
    return lockBelowThreshold(user.guideMissionData.guideMissionNumber, TextId::NeedsGuideStep);
}

} // namespace varnok
