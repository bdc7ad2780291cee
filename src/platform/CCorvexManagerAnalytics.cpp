/*
 * Turns game signals into analytics events. ListenForAnalytics hooks up logins, level-ups and
 * guide progress; the level and guide-advance handlers build a list that pairs each event with a
 * flag, and SendAnalyticsEvents hands it to a coroutine that sends the flagged ones with pauses
 * between them. Logins and cleared guide missions go straight to InGameLogAnalytics.
 */
#include "data/CDataManager.h"
#include "net/ZRNetManager.h"
#include "platform/CCorvexManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/guide/CGuideMissionManager.h"
#include "state/StateSlots.h"

namespace varnok {

using Event = CCorvexManager::AnalyticsEvent;

const Event Event::Account_Creation("Account Creation");
const Event Event::Tutorial_Complete("Tutorial Complete");
const Event Event::First_purchase("First purchase");
const Event Event::Purchase("Purchase");
const Event Event::App_Session("App Session");
// The stage texts leave out the mode that the constant's name carries, so the number alone tells
// these events apart.
const Event Event::Stage_2_Unlock_HardStage("Stage 2 Unlock");
const Event Event::Stage_3_Unlock_RiftStage("Stage 3 Unlock");
const Event Event::Stage_4_Unlock_WantedStage("Stage 4 Unlock");
const Event Event::Stage_5_Unlock_ThiefStage("Stage 5 Unlock");
const Event Event::Stage_6_Unlock_RaidStage("Stage 6 Unlock");
const Event Event::Stage_7_Unlock_PrisonStage("Stage 7 Unlock");
const Event Event::Stage_8_Unlock_RiftHardStage("Stage 8 Unlock");
const Event Event::Stage_9_Unlock_DailyStage("Stage 9 Unlock");
const Event Event::LV5("LV5");
const Event Event::LV10("LV10");
const Event Event::LV20("LV20");
const Event Event::LV30("LV30");
const Event Event::LV40("LV40");
const Event Event::LV50("LV50");
const Event Event::LV60("LV60");
const Event Event::LV70("LV70");

namespace {

constexpr float kSecondsBetweenEvents = 0.5f;

// Takes the list by value because the coroutine goes on after its caller has returned; a reference
// would dangle at the first pause. Three flagged events go out at about 0, 0.5 and 1 second, and
// unflagged ones cost no time.
Routine SendOneByOne(CCorvexManager::FlaggedEvents events) {
    for (const auto& [event, isFlagged] : events) {
        if (isFlagged) {
            CCorvexManager::SendAnalyticsEvent(event);
            co_await Seconds(kSecondsBetweenEvents);
        }
    }
}

void ReportLevelUp(int oldLevel, int newLevel) {
    // True only for the level-up that crosses the level. Going from 9 to 20 passes 10 and 20 but
    // not 5, and the next step from 20 to 21 does not pass 20 again.
    const auto passes = [=](int level) { return oldLevel < level && level <= newLevel; };
    CCorvexManager::SendAnalyticsEvents({
        {Event::LV5, passes(5)},
        {Event::LV10, passes(10)},
        {Event::LV20, passes(20)},
        {Event::LV30, passes(30)},
        {Event::LV40, passes(40)},
        {Event::LV50, passes(50)},
        {Event::LV60, passes(60)},
        {Event::LV70, passes(70)},
        {Event::Stage_5_Unlock_ThiefStage, passes(CDataManager::GetConst("Unlock_Level_ThiefStage"))},
        {Event::Stage_6_Unlock_RaidStage, passes(CDataManager::GetConst("Unlock_Level_RaidStage"))},
        {Event::Stage_7_Unlock_PrisonStage, passes(CDataManager::GetConst("Unlock_Level_PrisonStage"))},
        {Event::Stage_8_Unlock_RiftHardStage, passes(CDataManager::GetConst("Unlock_Level_RiftHardStage"))},
    });
    InGameLogAnalytics::Analytics::SendLevelUpEvent(newLevel);
}

// These two stages open by guide progress, not by level. Nothing here remembers what was sent, so
// an event goes out on each signal whose flag is true.
void ReportGuideAdvance(bool isPastWantedUnlock, bool isPastDailyUnlock) {
    CCorvexManager::SendAnalyticsEvents({
        {Event::Stage_4_Unlock_WantedStage, isPastWantedUnlock},
        {Event::Stage_9_Unlock_DailyStage, isPastDailyUnlock},
    });
}

} // namespace

void CCorvexManager::SendAnalyticsEvent(const AnalyticsEvent& analyticsEvent) {
    if (PluginInstance()) {
        Sdk().SendAnalyticsEvent(analyticsEvent);
    }
}

void CCorvexManager::SendAnalyticsEvents(FlaggedEvents analyticsEvents) {
    // The coroutine runs on the manager, so without an instance the whole list is dropped.
    if (CCorvexManager* manager = FindInstance()) {
        manager->Start(SendOneByOne(std::move(analyticsEvents)));
    }
}

void CCorvexManager::ListenForAnalytics() {
    // m_playerInfo is read when the login signal fires, not when the listener is added, so the
    // event carries the player of that moment.
    ZRNetManager::loggedIn.Add(*this, [] { InGameLogAnalytics::Analytics::SendLoginEvent(m_playerInfo); });
    StateSlots::actLevelUp.Set(*this, ReportLevelUp);
    CGuideMissionManager::actGuideMissionCleared.Set(*this, InGameLogAnalytics::Analytics::SendGuideMission);
    CGuideMissionManager::actGuideAdvanced.Set(*this, ReportGuideAdvance);
}

} // namespace varnok
