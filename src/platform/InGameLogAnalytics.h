#pragma once

#include <optional>
#include <string_view>

#include "base/eStageBattleType.h"
#include "sdk/PlatformTypes.h"

/// The events of the mobile analytics service. Outside dashboards rely on every name, misspellings included.
/// Without an SDK they go nowhere.
namespace varnok::InGameLogAnalytics::Analytics {

/// `dailyStageType` is a daily weapon stage's attribute.
void SendStagePlay(eStageBattleType battleType, int stage, std::string_view dailyStageType = {});
void SendStageClear(eStageBattleType battleType, int stage, std::string_view dailyStageType = {});
void SendStageFail(eStageBattleType battleType, int stage, std::string_view dailyStageType = {});

void SendRewardAds(std::string_view log);
void SendSingleEvent(std::string_view log);
void SendGuideMission(int guideNumber);
void SendLoginEvent(const std::optional<PlatformPlayer>& playerInfo);
void SendLevelUpEvent(int level);

} // namespace varnok::InGameLogAnalytics::Analytics
