#pragma once

#include <string>
#include <string_view>

/// The player's choices and marks that stay on the device. A mark is 0 or missing until it is set to 1.
namespace varnok::PreferenceKey {

inline constexpr std::string_view kLoginType = "LoginType";
inline constexpr std::string_view kDevId = "DevId";

inline constexpr std::string_view kSelectedNormalStage = "Selected_NormalStage";
inline constexpr std::string_view kSelectedHardStage = "Selected_HardStage";
inline constexpr std::string_view kSelectedRiftStage = "Selected_RiftStage";
inline constexpr std::string_view kSelectedRiftHardStage = "Selected_RiftHardStage";

inline std::string SelectedWeaponStage(std::string_view weaponType) {
    return "Selected_" + std::string(weaponType);
}

/// A text: "NormalStage" or "HardStage".
inline constexpr std::string_view kStageModeType = "StageModeType";
/// After a clear: 0 returns to the lobby, 1 repeats the stage, 2 goes on to the next.
inline constexpr std::string_view kNormalStageRepeat = "NormalStageRepeat";
inline constexpr std::string_view kAutoBattle = "AutoBattle";
inline constexpr std::string_view kVarnokTitleOnOff = "VarnokTitleOnOff";
inline constexpr std::string_view kInGameLockChatState = "InGameLockChatState";
inline constexpr std::string_view kGachaDirectionState = "GachaDirectionState";

// Marks.
inline constexpr std::string_view kAutoBattleFirstClicked = "AutoBattleFirstClicked";
inline constexpr std::string_view kRewardBuffGuide = "RewardBuffGuide";
inline constexpr std::string_view kStageRepeatGuide = "StageRepeatGuide";
inline constexpr std::string_view kNaverCafeClick = "NaverCafeClick";
inline constexpr std::string_view kNoticeFirstClick = "NoticeFirstClick";
inline constexpr std::string_view kRankClick = "RankClick";

} // namespace varnok::PreferenceKey
