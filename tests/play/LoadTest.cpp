/*
 * Checks loading from the title to the lobby, against requests that are refused or fail, and the
 * heartbeat and restart that come afterwards. An interceptor on the game decides what happens to
 * each request, while TakeRequests hands over what was sent since it was last called and so marks
 * where a check begins. TryToEnter stops at either outcome, the lobby with a named player or the
 * server's error popup, so that the caller can tell them apart.
 */
#include <set>

#include "base/JsonValueExtention.h"
#include "core/CTimeManager.h"
#include "core/ChatSlots.h"
#include "platform/CCorvexManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Load : public PlayTest {
protected:
    static HttpInterception Refusal() { return HttpInterception::Answer(R"({"statusCode":500,"message":"Refused"})"); }

    // Requests for different tables share a command, so the table is added to tell them apart.
    // Data that does not parse leaves the command alone.
    static std::string CommandAndTable(const HttpRequest& request) {
        const std::optional<Json> data = Json::TryParse(request.Field("data"));
        return request.Field("request") + (data ? " " + SafeGetString(*data, "table", "") : "");
    }

    static size_t CountObjects(const Object& object) {
        size_t count = 1;
        for (const Object* child : object.Children()) {
            count += CountObjects(*child);
        }
        return count;
    }

    /// From the title, until it ends one way or the other.
    void TryToEnter() {
        game.TapWhenReady("gameStartButton");
        game.WaitFor("the end of the load", [] {
            return CPopupManager::Instance().IsOpenServerPopup() ||
                   (CSceneManager::eNowScene() == eScene::LobbyScene && !CDataManager::nickName().empty());
        });
    }
};

TEST_F(Load, TheClockIsSetBeforeTheTablesAreReadInTheirOrder) {
    RelaunchAs([](UserData&) {});
    game.TakeRequests();
    game.Enter();

    std::vector<std::string> tables;
    bool isClockSet = false;
    for (const std::string& request : game.TakeRequests()) {
        isClockSet |= request == "DB_GET_SERVERTIME";
        // Without a space, find gives npos, and adding one wraps to 0, so the whole text is
        // compared and matches no table. Repeated tables are counted at their first request, which
        // leaves the order of first reading.
        const std::string table = request.substr(request.find(' ') + 1);
        if (std::ranges::count(kUserDataTableNames, table) && !std::ranges::count(tables, table)) {
            ASSERT_TRUE(isClockSet) << request;
            tables.push_back(table);
        }
    }
    EXPECT_THAT(tables, testing::ElementsAreArray(kUserDataTableNames));
}

TEST_F(Load, ARefusalOfAnyRequestEndsInTheErrorPopupAndCostsAVeteranNothing) {
    game.Enter();
    game.BecomeVeteran();
    const auto progress = [] {
        return std::tuple(user().playerData, user().stageData, user().guideMissionData, user().liItemDatas.size(),
                          user().coinData.GetCurrentCoin("Gem"), user().dicPetDatas.begin()->second);
    };
    const auto before = progress();
    game.Relaunch();

    std::set<std::string> refusedBefore;
    std::string refused;
    game.interceptor = [&](const HttpRequest& request) {
        // One command is refused in each load. The conditions run in this order so that, once a
        // refusal is under way, further new commands are not entered in the set and get their own
        // turn in a later load.
        if (!refused.empty() || request.Field("request").empty() ||
            !refusedBefore.insert(CommandAndTable(request)).second) {
            return HttpInterception();
        }
        refused = CommandAndTable(request);
        // Emptying the list at the moment of refusal means that a save found later was sent after
        // it, when the player's data may be only partly loaded.
        game.TakeRequests();
        return Refusal();
    };
    // A load in which nothing new was left to refuse reaches the lobby with refused still empty,
    // and that ends the loop.
    for (TryToEnter(); !refused.empty(); TryToEnter()) {
        SCOPED_TRACE(refused);
        game.Wait(2);
        ASSERT_TRUE(Shows("ServerEventPopup"));
        EXPECT_THAT(TextOf("ServerEventPopup"), HasSubstr("Refused"));
        EXPECT_NE(TopPopup(), "NicknamePopup");
        EXPECT_THAT(game.TakeRequests(), Not(Contains(testing::AnyOf(StartsWith("DB_UPDATE"), StartsWith("DB_INS")))));
        refused.clear();
        game.TapWhenReady("ServerEventPopup/okButton");
    }

    // More refusals than tables shows that the other commands of the load had their turn as well.
    EXPECT_GT(refusedBefore.size(), kUserDataTableNames.size());
    EXPECT_TRUE(progress() == before);
    // The interceptor refers to variables of this test, so it is removed while they still exist.
    game.interceptor = nullptr;
}

TEST_F(Load, TheLobbyWaitsForALastRequestToBeRetried) {
    RelaunchAs([](UserData&) {});
    game.interceptor = [](const HttpRequest& request) {
        return request.Field("request") == "GM_HEARTBEAT" ? HttpInterception::Fail() : HttpInterception();
    };
    // The tables load, but the failed heartbeat holds the scene at HomeScene until the retry from
    // the popup gets through.
    TryToEnter();
    game.Wait(3);
    EXPECT_EQ(CSceneManager::eNowScene(), eScene::HomeScene);

    game.interceptor = nullptr;
    game.Tap("ReconfirmTextPopup/okButton");
    game.Until("LobbyScene");
}

TEST_F(Load, WithTheServerDownTheTitleStillComesUpAndSaysWhatIsWrong) {
    game.Enter();
    const std::string name = CDataManager::nickName();
    game.interceptor = [](const HttpRequest&) { return HttpInterception::Fail(); };
    game.Relaunch();

    game.TapWhenReady("gameStartButton");
    game.TapWhenReady("guestButton");
    game.Wait(1);
    Photograph("ServerDown");
    EXPECT_THAT(TextOf("SignInView"), HasSubstr("could not be reached"));

    game.interceptor = nullptr;
    game.Enter();
    EXPECT_EQ(CDataManager::nickName(), name);
}

TEST_F(Load, EveryMinuteAHeartbeatGoesOutAndTheClockIsSet) {
    game.Enter();
    game.Wait(30);
    game.TakeRequests();
    // With game time stopped the heartbeat must go on, so it cannot depend on scaled time.
    // Starting half a minute in keeps the edges of the two-minute window away from the beats, and
    // two rounds are expected.
    game.GetGame().GetEngine().SetTimeScale(0);
    game.Wait(120);

    std::vector<std::string> requests = game.TakeRequests();
    std::erase(requests, "DB_UPDATE GameConnectTimeData");
    EXPECT_THAT(requests, ElementsAre("GM_HEARTBEAT", "DB_GET_SERVERTIME", "GM_HEARTBEAT", "DB_GET_SERVERTIME"));
}

TEST_F(Load, ARestartRebuildsEveryManagerAndEmptiesTheSlots) {
    Engine& engine = game.GetGame().GetEngine();
    game.Until("gameStartButton");
    const size_t objectsAtTitle = CountObjects(engine.Kept()) + CountObjects(engine.Scene());
    game.Enter();
    const std::vector<Object*> kept = engine.Kept().Children();
    // Weak references turn empty when their objects are destroyed, so they show which managers
    // outlived the restart. The plugin's instance is the one allowed to remain.
    const std::vector<Weak<Object>> oldManagers(kept.begin(), kept.end());
    // The slot is filled and time is stopped on purpose: the restart has to empty the one and work
    // in spite of the other.
    ChatSlots::actResetLanguage.Set(CTimeManager::Instance(), [] {});
    engine.SetTimeScale(0);

    CSceneManager::Instance().RestartGame();
    game.Until("gameStartButton");

    for (const Weak<Object>& manager : oldManagers) {
        // The name is read just when the check fails, and then the reference is not empty.
        EXPECT_TRUE(!manager || manager.Get() == CCorvexManager::PluginInstance()) << manager->Name();
    }
    EXPECT_EQ(CountObjects(engine.Kept()) + CountObjects(engine.Scene()), objectsAtTitle);
    EXPECT_FALSE(ChatSlots::actResetLanguage);
    EXPECT_FALSE(CPopupManager::actUpdateGameBasicCoins);
    EXPECT_EQ(CDataManager::dicStageTable.Count(), 0);
    EXPECT_EQ(CDataManager::nickName(), "");

    game.TakeRequests();
    game.Enter();
    const std::vector<std::string> requests = game.TakeRequests();
    // A heartbeat left over from before the restart would add a second one here.
    EXPECT_EQ(std::ranges::count(requests, "GM_HEARTBEAT"), 1);
}

} // namespace
} // namespace varnok
