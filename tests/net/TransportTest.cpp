/*
 * Drives both ways of sending a request, blocking and asynchronous, against servers that are gone,
 * answer badly or answer late. A blocking call gives up when its window ends, with a notice and an
 * error reply. An asynchronous one is kept and asks the player, and the routine waiting for it
 * sleeps until a good reply comes. The tests move the game between servers with UseServer, which
 * is global, so a test that needs the good server again has to switch back itself.
 */
#include <future>

#include "base/Format.h"
#include "engine/ObjectTree.h"
#include "server/http/HttpServer.h"
#include "tests/net/NetTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A server that answers everything alike, and that the game uses from now on.
class BrokenServer {
public:
    // Port 0 lets the system pick a free port, so the address is known only once the server is up.
    // `http` is initialised before the body runs, which makes Port() good to read here.
    explicit BrokenServer(server::HttpServer::Handler handler) : http("127.0.0.1", 0, std::move(handler)) {
        ZRNetManager::UseServer(Format("http://127.0.0.1:{0}", http.Port()));
    }
    BrokenServer(int status, std::string body)
        : BrokenServer([=](const server::HttpRequest&) {
              return server::HttpResponse{status, "text/html", body};
          }) {}

private:
    server::HttpServer http;
};

/// How a server fails, and what each transport makes of it.
struct Breakdown {
    int httpStatus; ///< 0 for a server that is gone.
    std::string body;
    std::string blockingCode;
    std::string blockingPrefix;
    std::string retryCode;
};

// The two transports name the same fault differently: a status of 500 is code 7 for a blocking
// call and 500 in the retry question. The last body is valid JSON but no object, and is treated
// like the HTML page.
const std::vector<Breakdown> kBreakdowns = {
    {0, "", "2", "(2) ", "(408) "},
    {500, "Oops", "7", "(7) ", "(500) "},
    {200, "", "503", "", "(204) "},
    {200, "<html>Welcome to the hotel network</html>", "503", "(JsonError) ", "(204) "},
    {200, "[1, 2]", "503", "(JsonError) ", "(204) "},
};

// For status 0 the server is built all the same, since building it points the game at its port. It
// is then destroyed on return, which leaves the game with an address where nobody listens.
std::unique_ptr<BrokenServer> Break(const Breakdown& breakdown) {
    auto broken = std::make_unique<BrokenServer>(breakdown.httpStatus, breakdown.body);
    return breakdown.httpStatus == 0 ? nullptr : std::move(broken);
}

// The table name is taken by value because the coroutine outlives the call that starts it.
// `events` is only a pointer, so the list must live as long as the routine may resume.
Routine ReadTable(std::string table, std::vector<std::string>* events) {
    const BackendReturnObject reply = co_await Backend::GameInfo.GetPrivateContentsAsync(table);
    events->push_back("resumed " + reply.GetStatusCode());
}

using Transport = NetTest;

TEST_F(Transport, TheLoginStoresTheSessionBeforeAnyoneIsTold) {
    const int64_t firstUsn = CDataManager::usn();
    int64_t usnWhenTold = 0;
    ZRNetManager::loggedIn.Add(guest, [&] { usnWhenTold = CDataManager::usn(); });

    guest.LogInNewGuest();

    EXPECT_GT(usnWhenTold, firstUsn);
    EXPECT_TRUE(CDataManager::isNewbie());
    EXPECT_EQ(LastData()["hid"], std::to_string(guest.identity.playerId));
    EXPECT_THAT(sent.back().url, testing::MatchesRegex(guest.companion.Address() + R"(/main\.php\?now=[0-9]{18})"));
}

TEST_F(Transport, OnlyMissingIdentityFieldsAreAddedAndOnlyToRequestsWithData) {
    guest.identity = {.deviceId = "device"};
    // The usn of 9 that was given stays, though the identity has its own. The hid is 0 because the
    // identity was just replaced by one with a device id alone.
    EXPECT_EQ(ZRNetManager::SetUserId(Json::Object({{"usn", 9}})).Dump(), R"({"usn":9,"hid":0,"did":"device"})");

    EXPECT_TRUE(Backend::Utils.GetServerTime().IsSuccess());
    EXPECT_EQ(sent.back().form, (HttpForm{{"request", "DB_GET_SERVERTIME"}}));
}

TEST_F(Transport, ABlockingPostToABrokenServerEndsInANoticeAndAnErrorReply) {
    for (const Breakdown& breakdown : kBreakdowns) {
        SCOPED_TRACE(breakdown.body);
        const auto broken = Break(breakdown);
        // ExpectSameRequest compares all of `sent`, so the login and the rounds before must be
        // gone from it.
        sent.clear();

        const BackendReturnObject reply = Backend::BMember.GetUserInfo();

        EXPECT_FALSE(reply.IsSuccess());
        EXPECT_EQ(reply.GetStatusCode(), breakdown.blockingCode);
        EXPECT_GE(sent.size(), 2);
        ExpectSameRequest(sent);
        EXPECT_EQ(Notice(), Format("Server Error!!\nCode : {0}{1} ({2})", breakdown.blockingPrefix, Message(9),
                                   ZRNetAPI::DB_USER_INFO.GetHashCode()));
        EXPECT_FALSE(engine.IsInputLocked());
        CloseNotice();
    }
}

TEST_F(Transport, ARequestToABrokenServerIsRetriedUntilTheServerIsBack) {
    for (const Breakdown& breakdown : kBreakdowns) {
        SCOPED_TRACE(breakdown.body);
        const auto broken = Break(breakdown);
        sent.clear();
        std::vector<std::string> events;
        engine.Scene().Start(ReadTable("PetData", &events));

        guest.AwaitReplies();
        const size_t inWindow = sent.size();
        EXPECT_GE(inWindow, 2);
        EXPECT_THAT(screen.TextOf("reconfirmText"), StartsWith(breakdown.retryCode + Message(30)));

        // The server is still broken, so this tap only opens another window of attempts with the
        // same form. The routine must stay asleep through it.
        screen.Tap("okButton");
        guest.AwaitReplies();
        EXPECT_GT(sent.size(), inWindow);
        ExpectSameRequest(sent);
        EXPECT_THAT(events, ElementsAre());

        ZRNetManager::UseServer(guest.companion.Address());
        screen.Tap("okButton");
        guest.AwaitReplies();
        EXPECT_THAT(events, ElementsAre("resumed 200"));
        EXPECT_FALSE(popups.IsOpenServerPopup());
    }
}

TEST_F(Transport, TheRetryQuestionShowsOutsideTextPlainlyAndItsOtherAnswerRestarts) {
    Backend::Utils.ShowServerErrReconfirmPopup(500, ZRNetAPI::DB_UPDATE, "<color=red>down</color>", {});
    // The opening bracket is left out of the expected text, so the check does not depend on what
    // is shown in its place.
    EXPECT_THAT(screen.TextOf("reconfirmText"), HasSubstr("color=red>down"));

    screen.Tap("cancelButton");
    Step();
    EXPECT_TRUE(hasRestarted);
}

TEST_F(Transport, FramesGoOnButInputStaysLockedUntilTheSlowestReply) {
    std::promise<void> release;
    // A shared future can be waited on by more than one call of the handler, and it keeps the
    // lambda copyable.
    const BrokenServer slow([released = release.get_future().share()](const server::HttpRequest&) {
        released.wait();
        return server::HttpResponse{200, "application/json", Success(Json::Object())};
    });
    const auto slowRequest = Backend::Social.Post.GetPostListV2();
    // The slow request is already on its way to the other server; only what is sent after this
    // line goes to the good one.
    ZRNetManager::UseServer(guest.companion.Address());

    EXPECT_TRUE(Backend::BMember.GetUserInfo().IsSuccess());
    Step(10);
    EXPECT_TRUE(slowRequest.keepWaiting());
    EXPECT_TRUE(engine.IsInputLocked());

    // The release has to come before AwaitReplies, which would otherwise wait for a reply that is
    // held back.
    release.set_value();
    guest.AwaitReplies();
    EXPECT_TRUE(slowRequest.Result().IsSuccess());
    EXPECT_FALSE(engine.IsInputLocked());
}

TEST_F(Transport, ARefusalNeverResumesItsRoutineUnlessErrorsAreIgnored) {
    std::vector<std::string> events;
    const RoutineHandle reader = engine.Scene().Start(ReadTable("NoSuchTable", &events));
    guest.AwaitReplies();
    EXPECT_THAT(Notice(), StartsWith("Server Error!!\nCode : 404\nMsg : "));
    EXPECT_TRUE(reader.IsRunning());
    CloseNotice();

    const auto note = [&](const BackendReturnObject& reply) { events.push_back("told " + reply.GetStatusCode()); };
    // The last argument hands the error to the callback and keeps the notice away. "told 404"
    // being the only event also shows that the routine above never resumed.
    ZRNetManager::Instance().RequestAsync(ZRNetAPI::DB_PRIVATE_CONTENTS, Json::Object({{"table", "No"}}), note, true);
    guest.AwaitReplies();
    EXPECT_THAT(events, ElementsAre("told 404"));
    EXPECT_EQ(Notice(), "");
}

TEST_F(Transport, ARestartFreesTheInputAndDropsRepliesButTheSaveStillArrives) {
    bool calledBack = false;
    Backend::GameInfo.InsertAsync("StageData", [&](const BackendReturnObject&) { calledBack = true; });
    ZRNetManager::Instance().Destroy();
    engine.Objects().TakeDestroyed(); // As at the end of a frame, but before the reply can come.
    EXPECT_FALSE(engine.IsInputLocked());

    // A new manager takes the place of the destroyed one before the late reply comes in; the
    // callback of the old request must stay silent even so.
    engine.Kept().Add<ZRNetManager>();
    guest.AwaitReplies();
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(Backend::GameInfo.GetPrivateContents("StageData").Rows()->Size(), 1);
}

} // namespace
} // namespace varnok
