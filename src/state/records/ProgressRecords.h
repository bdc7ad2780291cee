#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace varnok {

/// The player's level and experience.
struct PlayerData {
    /// True when the level rose. At the highest level the experience stops at the full bar.
    bool AddExp(int64_t gainedExp);
    bool IsMaxLevel() const;
    bool operator==(const PlayerData&) const = default;

    int level = 1;
    int64_t exp = 0;            ///< Within the current level.
    int gainRewardGemLevel = 1; ///< The level up to which the level-up rewards were taken.
};

/// The highest stage of each kind that the player may enter.
struct StageData {
    /// Opens the next daily stage of a weapon style. Any other text changes nothing.
    void UpdateWeaponStage(std::string_view weaponType);
    /// -1 for a text that is no weapon style.
    int GetCurrentWeaponStage(std::string_view weaponType) const;
    bool operator==(const StageData&) const = default;

    int normalPossibleStage = 1;
    int hardPossibleStage = 1;
    int riftPossibleStage = 1;
    int swordPossibleStage = 1001;
    int axePossibleStage = 2001;
    int spearPossibleStage = 3001;
    int macePossibleStage = 4001;
    int wantedPossibleStage = 1;
    int raidPossibleStageType1 = 1;
    int thiefPossibleStage = 1;
    int riftHardPossibeStage = 1;
    int tripPossibleStage = 1;
    int prisonPossibleStage = 1;
};

/// The first clears and best times of the normal and hard stages. Entry i belongs to stage i + 1, and the lists run up
/// to the possible stage.
struct StageFirstClearData {
    static constexpr int kNoClearTime = -1;

    void AddNormalStage(bool isFirstClear, int clearTime);
    void AddHardStage(bool isFirstClear, int clearTime);
    void SetNormalStage(int index, bool isFirstClear, int clearTime);
    void SetHardStage(int index, bool isFirstClear, int clearTime);
    bool operator==(const StageFirstClearData&) const = default;

    std::vector<bool> liIsNormalStageFirstClear;
    std::vector<bool> liIsHardStageFirstClear;
    std::vector<int> liNormalStageClearTime; ///< Seconds.
    std::vector<int> liHardStageClearTime;
};

/// The player's place in the guide and in the chain of progress missions.
struct GuideMissionData {
    bool operator==(const GuideMissionData&) const = default;

    int guideMissionNumber = 1;
    int activateCount = 0; ///< Progress within the guide's current step.
    int varnokMissionNumber = 0;
};

/// Things that happen only once.
struct UserFirstActionData {
    /// Knows only "FirstStageClear".
    void DoAction(std::string_view firstActionType) { isFirstStageClear |= firstActionType == "FirstStageClear"; }
    bool operator==(const UserFirstActionData&) const = default;

    bool isFirstStageClear = false;
    bool isFirstAttackUpBoost = false;
    bool isFirstAttacSpeedBoost = false;
    bool isFirstMoveSpeedBoost = false;
};

} // namespace varnok
