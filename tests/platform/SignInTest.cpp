/*
 * Drives the platform managers through launches, the title and signing in, and checks the SDK
 * calls, analytics events, texts and stored state that come of it. Both suite names are aliases of
 * one fixture and differ in the test report alone. A test launches a device, runs the title or
 * signs in as a guest, then acts through static methods or taps; launching again shows what the
 * device kept. TakeCalls and TakeEvents empty their logs as they read, so each check covers what
 * came since the last take.
 */
#include "base/Paths.h"
#include "engine/services/HttpClient.h"
#include "platform/ChatAddressSettings.h"
#include "server/Operator.h"
#include "tests/platform/PlatformTest.h"

namespace varnok {
namespace {

using namespace testing;
using PlatformSetUp = PlatformTest;
using SignIn = PlatformTest;

TEST_F(PlatformSetUp, DoesItsFirstTimeStepsOnceAProcessAndReportsTheInstallationOnce) {
    Launch();
    RunTitle();
    EXPECT_THAT(TakeCalls(), ElementsAre("Setup", "SetProviderChangeListener", "GetForegroundPush", "SetForegroundPush",
                                         "CheckMaintenance", "SignInSilently"));
    EXPECT_THAT(TakeEvents(), ElementsAre("App Session"));
    EXPECT_EQ(CCorvexManager::Identity().zone, "REAL");

    Restart();
    TakeCalls();
    RunTitle();
    EXPECT_THAT(TakeCalls(), ElementsAre("GetForegroundPush", "CheckMaintenance", "SignInSilently"));

    Launch();
    RunTitle();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PlatformSetUp, KeepsWhatItKnewThroughAFailedFetchButNotThroughARefusal) {
    const auto runTitleWith = [&](const std::string& timezone, const std::string& selection) {
        // The interceptor stays in place after this lambda returns, so it copies both texts;
        // captured by reference they would dangle.
        engine->Http().interceptor = [=](const HttpRequest& request) {
            if (request.url.ends_with("getTimezone") || request.url.ends_with(".qdm")) {
                return HttpInterception::Answer(request.url.ends_with(".qdm") ? selection : timezone);
            }
            return HttpInterception();
        };
        RunTitle();
    };
    Launch();
    runTitleWith(R"({"result_code":0,"result_message":"ok","timezone":{"country_code":"KR"}})",
                 R"({"values":[{"os":["aos"],"version":["*"],"server_id":"KR1","chat_url":"chat.example/chat",
                     "chat_setting":"Chat_KR"}]})");
    EXPECT_EQ(ChatAddressSettings::SERVER_URL(), "https://chat.example/chat/");

    // Two kinds of failure in turn, a body that is not JSON and then no connection. Neither may
    // erase KR or KR1.
    runTitleWith("<html>", "<html>");
    CutOff();
    RunTitle();
    EXPECT_TRUE(CCorvexManager::IsKorea());
    EXPECT_EQ(Sdk().Configuration().serverId, "KR1");

    // Both bodies can be read, so they count: result code 1 clears the time zone, and a list with
    // an ios entry alone has nothing for this device, which leaves the server id at GLOBAL.
    runTitleWith(R"({"result_code":1,"result_message":"no"})", R"({"values":[{"os":["ios"],"version":["*"]}]})");
    EXPECT_FALSE(CCorvexManager::timezoneData());
    EXPECT_EQ(Sdk().Configuration().serverId, "GLOBAL");
}

TEST_F(PlatformSetUp, RemembersTheChatAddressAndRefusesASettingsNameThatIsAPath) {
    Launch();
    EXPECT_EQ(ChatAddressSettings::ChatSettingsFile(), "ChatSettingsFile_PRODUCT");
    ChatAddressSettings::SetChatSetting("http://chat.example/", "Chat_KR");
    // Neither argument may take effect: after the relaunch the address and the name of the call
    // before are still in place.
    ChatAddressSettings::SetChatSetting("", "../../secret");
    Launch();
    EXPECT_EQ(ChatAddressSettings::SERVER_URL(), "http://chat.example/");
    EXPECT_EQ(ChatAddressSettings::ChatSettingsFile(), "Chat_KR");
}

TEST_F(PlatformSetUp, ShowsOneMaintenanceNoticeForAClusterOfChecksWhateverHoldsTheGame) {
    StartAsGuest();
    server::Operator(root.Path() / "server").SetMaintenance("Back at <b>14:00</b>");
    // The notice has to appear, and the back key to close it, with input locked and time standing
    // still, so the lock is kept in a variable to the test's end.
    const auto lock = engine->LockInput();
    engine->SetTimeScale(0);
    int answers = 0;
    CCorvexManager::CheckMaintenance([&] { ++answers; });
    CCorvexManager::CheckMaintenance([&] { ++answers; });
    Settle();
    EXPECT_THAT(screen->TextOf("PageView/bodyText"), EndsWith("Back at <b>14:00</b>"));
    EXPECT_EQ(answers, 0);

    Back();
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(screen->IsVisible("PageView"));
}

TEST_F(SignIn, AGuestIsRememberedInAPrivateFileAndLogsIn) {
    StartAsGuest();
    const PlatformPlayer guest = CCorvexManager::PlayerInfo().value();
    Launch();
    RunTitle();
    EXPECT_EQ(CCorvexManager::PlayerInfo(), guest);

    TakeEvents();
    LogIn();
    EXPECT_NE(CDataManager::usn(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("login GUEST"));

    using std::filesystem::perms;
    const std::filesystem::directory_iterator account(Paths::Data() / "accounts");
    EXPECT_EQ(account->status().permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(ReadFile(Paths::Data() / "analytics.log"), Not(HasSubstr(guest.playerToken)));
}

TEST_F(SignIn, TheBuiltInServerIsOneWhateverItsPortAndNoOtherSeesItsToken) {
    isBuiltInServer = true;
    StartAsGuest();
    const PlatformPlayer guest = CCorvexManager::PlayerInfo().value();
    // Replaces the running server by a new one over the same data folder, so the accounts live on
    // though the address may change.
    companion.emplace(server::ServerOptions{.dataFolder = root.Path() / "server"});
    Launch();
    RunTitle();
    EXPECT_EQ(CCorvexManager::PlayerInfo(), guest);

    // From here the same server counts as a foreign one: the stored guest must neither sign in nor
    // show in a request body.
    isBuiltInServer = false;
    Launch();
    engine->Http().observer = [&](const HttpRequest& request) {
        EXPECT_THAT(request.body, Not(AnyOf(HasSubstr(guest.playerToken), HasSubstr(guest.did))));
    };
    RunTitle();
    EXPECT_FALSE(CCorvexManager::IsSigned());
}

TEST_F(SignIn, WithTheServerDownTheViewSaysSoAndTheGuestIsStillThereAfterwards) {
    StartAsGuest();
    const int64_t guest = PlayerId();
    Launch();
    CutOff();
    RunTitle();
    EXPECT_FALSE(CCorvexManager::IsSigned());

    int64_t signedIn = 0;
    CCorvexManager::ShowSignIn([&](const PlatformPlayer& player) { signedIn = player.playerId; });
    Tap("SignInView/guestButton");
    EXPECT_THAT(screen->TextOf("SignInView/faultText"), HasSubstr("could not be reached"));
    Reconnect();
    Tap("SignInView/guestButton");
    EXPECT_EQ(signedIn, guest);
}

TEST_F(SignIn, EachAnswerOfTheViewLeadsWhereItShould) {
    struct Case {
        int code;
        std::vector<std::string> calls;
        int startButtons;
    };
    // The last number is how many start buttons are shown by the end. After -1200009 and -42 the
    // view is opened a second time and stays open, so it is 0; the scripted code answers the first
    // ShowSignIn alone.
    const Case cases[] = {
        {-1200032, {"ShowSignIn"}, 1},
        {-7000001, {"ShowSignIn"}, 1},
        {-1200009, {"ShowSignIn", "SignOut", "ShowSignIn"}, 0},
        {-1200412, {"ShowSignIn", "ShowAppleSignInCancelled"}, 0},
        {-42, {"ShowSignIn", "ShowSignIn"}, 0},
    };
    for (const Case& expected : cases) {
        Launch();
        TakeCalls();
        startButtonsShown = 0;
        Sdk().Calls().Script("ShowSignIn", expected.code);
        CCorvexManager::ShowSignIn();
        Settle();
        EXPECT_EQ(TakeCalls(), expected.calls) << expected.code;
        EXPECT_EQ(startButtonsShown, expected.startButtons) << expected.code;
    }
}

TEST_F(SignIn, TheBackKeyStepsOutOfTheViewsOneByOne) {
    Launch();
    CCorvexManager::ShowSignIn();
    Tap("SignInView/GOOGLE/providerButton");
    Back();
    EXPECT_TRUE(screen->IsVisible("SignInView"));
    Back();
    EXPECT_EQ(startButtonsShown, 1);
    // Two presses closed the account view and the sign-in view, and neither reached the scene.
    // With no view left, the next one brings up the exit view.
    EXPECT_THAT(sceneEvents, IsEmpty());

    Back();
    Tap("ExitView/cancelButton");
    EXPECT_FALSE(engine->HasQuit());
    Back();
    Tap("ExitView/quitButton");
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(SignIn, AnswersComeInALaterFrameAndInCallOrder) {
    StartAsGuest();
    std::string order;
    Sdk().CheckMaintenance([&](const auto&) { order += "slow "; });
    Sdk().GetRemotePush([&](const auto&) { order += "quick"; });
    EXPECT_EQ(order, "");
    Settle();
    EXPECT_EQ(order, "slow quick");
}

} // namespace
} // namespace varnok
