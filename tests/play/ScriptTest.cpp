/*
 * Runs short playtest scripts against the game and checks what they print or how they fail.
 * PlayTest::Run gives back one string for both outcomes, so a test matches output and failure
 * message in the same way. Scripts run one after another in a test continue the same game, each
 * from where the last one left it.
 */
#include <sstream>

#include "base/Log.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/Script.h"

namespace varnok {
namespace {

using testing::HasSubstr;

using Verbs = PlayTest;

TEST_F(Verbs, AScriptSeesTheScreenAndTheRequests) {
    const TemporaryFolder folder;
    // The space in the name is deliberate: `shot` has to take the rest of its line as one path.
    const std::filesystem::path picture = folder.Path() / "the title.png";

    EXPECT_THAT(Run("until gameStartButton\ndump\nshot " + picture.string()),
                HasSubstr("gameStartButton \"Tap to begin\" [tap]"));
    EXPECT_THAT(ReadFile(picture), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(Run("enter\nrequests"), testing::StartsWith("GM_LOGIN\n"));
    // An exact match, which works because the `requests` verb of the previous script has already
    // emptied the list.
    EXPECT_EQ(Run("pause\nwait 5\nrequests"), "DB_UPDATE OfflineRewardData\n");
    EXPECT_THAT(Run("resume\nrequests"), testing::StartsWith("GM_HEARTBEAT\n"));
}

TEST_F(Verbs, AFailureNamesItsLineAndItsReason) {
    game.Until("gameStartButton");
    for (const auto& [script, reason] : std::vector<std::pair<std::string, std::string>>{
             {"# A remark\n\njump", "line 3: jump: there is no such verb"},
             {"tap", "an argument is missing"},
             {"wait 1 2", "\"2\" is one argument too many"},
             {"wait soon", "\"soon\" is not a number of seconds"},
             {"wait -1", "\"-1\" is not a number of seconds"},
             {"tap noSuchButton", "noSuchButton"},
             {"type Crane", "line 1: type Crane: "},
             {"expect gameStartButton Goodbye", "shows \"Tap to begin\", not \"Goodbye\""},
             {"until LobbyScene 1", "gave up waiting for LobbyScene after 1 s, in the scene HomeScene"},
             {"back\nuntil ExitView\ntap gameStartButton", "covered by"},
         }) {
        EXPECT_THAT(Run(script), HasSubstr(reason));
    }
}

TEST_F(Verbs, AnErrorThatTheGameReportsFailsTheScript) {
    // Reported before the script begins, yet it has to fail the next one that runs.
    ReportError("Something broke");
    EXPECT_THAT(Run("wait 1"), HasSubstr("the game reported: Something broke"));
}

TEST_F(Verbs, EnterGivesUpAtOnceBehindAServerNotice) {
    game.interceptor = [](const HttpRequest& request) {
        return request.Field("request") == "GM_LOGIN" ? HttpInterception::Answer(R"({"statusCode":402})")
                                                      : HttpInterception();
    };
    EXPECT_THAT(Run("enter"), HasSubstr("under maintenance"));
}

} // namespace
} // namespace varnok
