/*
 * Turns game events into analytics events and hands them to the SDK bridge. Everything ends in
 * Send, which looks the bridge up for each event and drops the event if there is none. Stage
 * events take their names from the stage kind's own patterns, where it has them, and play and
 * clear add a standard level event. No state is kept between calls.
 */
#include "platform/InGameLogAnalytics.h"

#include "base/Format.h"
#include "base/Text.h"
#include "rules/stages/StageKinds.h"
#include "sdk/SdkBridge.h"

namespace varnok::InGameLogAnalytics::Analytics {
namespace {

/// The names of a kind's own events, for the kinds that have them.
const StageKind::Events* EventsOf(eStageBattleType battleType) {
    const StageKind* kind = FindStageKind(battleType);
    // A kind whose play pattern is empty counts as having no events at all, so its clear and fail
    // patterns are not used either.
    return kind && !kind->events.play.empty() ? &kind->events : nullptr;
}

void Send(std::string_view name, const Json& parameters = {}) {
    if (const SdkBridge* bridge = SdkBridge::FindInstance()) {
        bridge->Analytics().LogEvent(name, parameters);
    }
}

void SendWith(std::string_view name, std::string_view parameter, Json value) {
    Send(name, Json::Object().Set(parameter, std::move(value)));
}

// A daily stage puts its attribute before the number: "Fire" and stage 3 give a name ending in
// "_Fire_3", other kinds one ending in "_3".
std::string LevelName(eStageBattleType battleType, int stage, std::string_view dailyStageType) {
    return battleType == eStageBattleType::DailyWeaponStage ? Format("{0}_{1}_{2}", battleType, dailyStageType, stage)
                                                            : Format("{0}_{1}", battleType, stage);
}

} // namespace

void SendStagePlay(eStageBattleType battleType, int stage, std::string_view dailyStageType) {
    if (const StageKind::Events* events = EventsOf(battleType)) {
        // The patterns get the stage as {0} and the attribute as {1}.
        Send(Format(events->play, stage, dailyStageType));
    }
    SendWith(MobileAnalytics::kEventLevelStart, MobileAnalytics::kParameterLevelName,
             LevelName(battleType, stage, dailyStageType));
}

void SendStageClear(eStageBattleType battleType, int stage, std::string_view dailyStageType) {
    const StageKind::Events* events = EventsOf(battleType);
    // Unlike play and fail, a clear has a fallback name for kinds without their own, such as one
    // ending in "_Clear_12" for stage 12.
    Send(events ? Format(events->clear, stage, dailyStageType) : Format("{0}_Clear_{1}", battleType, stage));
    SendWith(MobileAnalytics::kEventLevelEnd, MobileAnalytics::kParameterLevelName,
             LevelName(battleType, stage, dailyStageType));
}

void SendStageFail(eStageBattleType battleType, int stage, std::string_view dailyStageType) {
    // A fail sends no standard level event, so a kind without its own events reports nothing here.
    if (const StageKind::Events* events = EventsOf(battleType)) {
        Send(Format(events->fail, stage, dailyStageType));
    }
}

void SendRewardAds(std::string_view log) {
    Send(Format("Reward_{0}", log));
}

void SendSingleEvent(std::string_view log) {
    Send(log);
}

void SendGuideMission(int guideNumber) {
    Send(Format("Guide_Mission_Clear_{0}", guideNumber));
}

void SendLoginEvent(const std::optional<PlatformPlayer>& playerInfo) {
    if (!playerInfo) {
        return;
    }
    std::vector<std::string> names;
    for (const ProviderType provider : playerInfo->providers.Keys()) {
        names.push_back(ToName(provider));
    }
    // All linked providers go into one value, joined by "_" in the order of the keys. A player
    // with none is reported as a guest.
    SendWith(MobileAnalytics::kEventLogin, MobileAnalytics::kParameterMethod,
             names.empty() ? ToName(ProviderType::GUEST) : Join(names, "_"));
}

void SendLevelUpEvent(int level) {
    SendWith(MobileAnalytics::kEventLevelUp, MobileAnalytics::kParameterLevel, level);
}

} // namespace varnok::InGameLogAnalytics::Analytics
