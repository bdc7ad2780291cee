#pragma once

#include "tests/core/SceneTest.h"
#include "tests/net/GuestOnServer.h"

namespace varnok {

/// A scene with popups, and a guest who has logged in to a real server. It records what the game sends from then on.
class NetTest : public SceneTest {
protected:
    NetTest() {
        engine.RegisterScene(ToDesc(eScene::StartScene), [this] { hasRestarted = true; });
        engine.Http().observer = [this](const HttpRequest& request) { sent.push_back(request); };
    }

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

    GuestOnServer guest;
    std::vector<HttpRequest> sent;
    bool hasRestarted = false;
};

} // namespace varnok
