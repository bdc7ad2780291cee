/*
 * Finds the gate that still holds a feature closed and keeps it as a kind and a threshold, a small
 * value that can be compared and turned into text later. FindContentsLock reads the player from
 * CDataManager, not from an argument. ToRefusal looks up the stage's localized name only when the
 * text is asked for.
 */
#include "rules/unlock/LockReason.h"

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

Refusal LockReason::ToRefusal() const {
    switch (kind) {
    case Kind::PlayerLevel:
        return {TextId::NeedsLevel, {threshold}};
    case Kind::HardStage:
        return {TextId::NeedsHardStage,
                {CDataManager::GetStrTableLocale(CDataManager::dicStageTable.At(threshold).stageNameDescId)}};
    case Kind::GuideStep:
        return {TextId::NeedsGuideStep, {threshold}};
    // Leaves the switch for the plain text at the end, which shows no threshold.
    case Kind::BeyondTopLevel:
        break;
    }
    return {TextId::ComingLater};
}

std::optional<LockReason> FindContentsLock(const ContentsUnlockKey& key, bool isPossibleAddCheck) {
    using enum LockReason::Kind;
    const UserData& userData = CDataManager::userData();
    const int threshold = CDataManager::GetConst(key);
    const auto lockBelowThreshold = [threshold](LockReason::Kind kind, int progress) {
        // Reaching the threshold opens the gate: at 20, a progress of 19 is locked and 20 is not.
        return progress < threshold ? std::optional(LockReason{kind, threshold}) : std::nullopt;
    };

    if (std::ranges::find(kLevelKeys, key.ToString()) != std::end(kLevelKeys)) {
        if (threshold > CDataManager::dicLevelTable.Count()) {
            return LockReason{BeyondTopLevel, threshold};
        }
        return lockBelowThreshold(PlayerLevel, userData.playerData.level);
    }
    if (key.ToString() == ContentsUnlockKey::Unlock_Field_RiftStage) {
        return lockBelowThreshold(HardStage, userData.stageData.hardPossibleStage);
    }
    // Comes after the level and stage branches, which have already returned, so the waiver reaches
    // guide steps only.
    if (isPossibleAddCheck) {
        return std::nullopt;
    }
    return lockBelowThreshold(GuideStep, userData.guideMissionData.guideMissionNumber);
}

} // namespace varnok
