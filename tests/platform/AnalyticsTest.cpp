/*
 * Checks the events that play sends to analytics, the limit on the log files, and the masking of
 * keys in logged text. The event tests read what the fixture recorded, as a name followed by the
 * first value, and taking the events empties the record. The last test needs no running game.
 */
#include "base/Paths.h"
#include "platform/DefineLog.h"
#include "platform/InGameLogAnalytics.h"
#include "sdk/standin/AnalyticsLog.h"
#include "state/StateSlots.h"
#include "tests/platform/PlatformTest.h"

namespace varnok {
namespace {

using namespace testing;
using namespace InGameLogAnalytics::Analytics;
using Events = PlatformTest;

TEST_F(Events, AStageIsReportedByItsKind) {
    using enum eStageBattleType;
    Launch();
    SendStagePlay(RiftStage, 3);
    SendStageClear(DailyWeaponStage, 2, "Rock");
    SendStageFail(HardStage, 7);
    SendStagePlay(WantedStage, 1);
    // A failed wanted stage reports nothing, so the list below has no entry for it. A failed hard
    // stage sends its own event but no level_end.
    SendStageFail(WantedStage, 1);
    SendStageClear(WantedStage, 1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("RfitStage_Play_3", "level_start RiftStage_3", "DailyStage_Rock_Clear_2",
                            "level_end DailyWeaponStage_Rock_2", "HardStage_Fail_7", "level_start WantedStage_1",
                            "WantedStage_Clear_1", "level_end WantedStage_1"));
}

TEST_F(Events, TheLevelsPassedAreReportedHalfASecondApart) {
    StartAsGuest();
    LogIn();
    TakeEvents();
    // Going from level 4 to 11 passes the marks 5 and 10. LV5 goes out at once with level_up, and
    // LV10 on the 30th step, half a second later.
    StateSlots::actLevelUp(4, 11);
    Step(29);
    EXPECT_THAT(TakeEvents(), ElementsAre("LV5", "level_up 11"));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("LV10"));
}

TEST_F(Events, TheLogStaysBounded) {
    Launch();
    for (int event = 0; event < 1000; ++event) {
        SendSingleEvent(std::string(1000, 'x'));
    }
    // A million characters are written; the current file and the one kept from before must each
    // stay within the limit.
    for (const char* name : {"analytics.log", "analytics.log.old"}) {
        EXPECT_LE(std::filesystem::file_size(Paths::Data() / name), AnalyticsLog::kMaxFileBytes);
    }
}

TEST(LogText, NeverHoldsASessionKeyOrAToken) {
    // The token sits inside a list within the data, so masking has to reach nested values and not
    // just the top level.
    const HttpForm form = {{"request", "DB_UPDATE"}, {"data", R"({"usn":7,"sk":"abc","rows":[{"token":"def"}]})"}};
    EXPECT_EQ(Define::ConvertToLogString(form),
              R"(request=DB_UPDATE&data={"usn":7,"sk":"***","rows":[{"token":"***"}]})");

    // The player's printed form leaves out its second value altogether, while the JSON keeps its
    // key with a masked value.
    const PlatformPlayer player{7, "secret", "d1", {}};
    Define::LogErrorFormat("{0} {1} {2:N0} {3} {4}", player, Json::Object({{"sk", "abc"}}), 1200, "plain", nullptr);
    EXPECT_THAT(TakeReportedErrors(),
                ElementsAre(R"(PlayerInfo { playerId = 7, did = d1 } {"sk":"***"} 1,200 plain null)"));
}

} // namespace
} // namespace varnok
