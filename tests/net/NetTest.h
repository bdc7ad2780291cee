#pragma once

#include "tests/core/SceneTest.h"
#include "tests/net/GuestOnServer.h"

namespace varnok {

/// A scene with popups, and a guest who has logged in to a real server. It records what the game sends from then on.
class NetTest : public SceneTest {
protected:
    /// A window of a few attempts, which the replies of a server at hand fit in many times over.
    static constexpr NetPatience kQuickPatience{.replyTimeout = std::chrono::seconds(15),
                                                .retryWindow = std::chrono::milliseconds(300),
                                                .firstPause = std::chrono::milliseconds(20),
                                                .longestPause = std::chrono::milliseconds(80)};

    NetTest() {
        ZRNetManager::SetPatience(kQuickPatience);
        engine.RegisterScene(ToDesc(eScene::StartScene), [this] { hasRestarted = true; });
        engine.Http().observer = [this](const HttpRequest& request) { sent.push_back(request); };
    }
    ~NetTest() override { ZRNetManager::SetPatience({}); }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            guest.Step();
        }
    }

    /// Answers one command in the server's place.
    void Answer(const ZRNetAPI& cmd, std::string body) {
        engine.Http().interceptor = [name = cmd.ToString(), body = std::move(body)](const HttpRequest& request) {
            return request.Field("request") == name ? HttpInterception::Answer(body) : HttpInterception();
        };
    }

    static std::string Success(Json returnValue) {
        return Json::Object({{"statusCode", 200}, {"message", "Success"}, {"returnValue", returnValue}}).Dump();
    }

    static const std::string& Message(int number) { return CDataManager::GetStrDefTableLocale(number); }

    Json LastData() const { return Json::Parse(sent.back().Field("data")); }

    /// The text of the top notice; empty when there is none.
    std::string Notice() const { return screen.IsVisible("serverEventText") ? screen.TextOf("serverEventText") : ""; }

    void CloseNotice() {
        popups.CloseServerPopup();
        Step();
    }

    /// A row of one column.
    static Param Row(std::string_view column, const Json& value) {
        Param row;
        row.Add(column, value);
        return row;
    }

    /// Every attempt of one request sent the same form.
    static void ExpectSameRequest(const std::vector<HttpRequest>& attempts) {
        ASSERT_FALSE(attempts.empty());
        for (const HttpRequest& attempt : attempts) {
            EXPECT_EQ(attempt.form, attempts.front().form);
        }
    }

    /// The sent commands of that name, in order.
    std::vector<HttpRequest> SentOf(const ZRNetAPI& cmd) const {
        std::vector<HttpRequest> of;
        std::ranges::copy_if(sent, std::back_inserter(of),
                             [&](const HttpRequest& request) { return request.Field("request") == cmd.ToString(); });
        return of;
    }

    GuestOnServer guest;
    std::vector<HttpRequest> sent;
    bool hasRestarted = false;
};

} // namespace varnok
