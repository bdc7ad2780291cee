#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "engine/chat/ChatClient.h"

namespace varnok {

/// Keeps what a link was told.
struct ChatRecorder : IChatClientListener {
    void DebugReturn(const std::string&) override {}
    void OnDisconnected() override { ++disconnections; }
    void OnConnected() override { ++connections; }
    void OnChatStateChange(ChatState) override {}
    void OnGetMessages(const std::string&, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override {
        for (size_t i = 0; i < messages.size(); ++i) {
            lines.push_back(senders[i] + ": " + SafeGetString(Json::Parse(messages[i]), "msg"));
            texts.push_back(messages[i]);
        }
    }
    void OnPrivateMessage(const std::string& sender, const std::string& message) override {
        privates.push_back(sender + ": " + SafeGetString(Json::Parse(message), "msg"));
    }
    void OnSubscribed(const std::string&, bool isJoined) override { subscriptions.push_back(isJoined); }
    void OnUnsubscribed(const std::string&) override {}
    void OnStatusUpdate(const std::string&, int) override {}
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}

    int connections = 0;
    int disconnections = 0;
    std::vector<bool> subscriptions;
    std::vector<std::string> lines; ///< "sender: msg"
    std::vector<std::string> texts;
    std::vector<std::string> privates; ///< "sender: msg"
};

/// A player's line in the game's form.
inline std::string LineOf(const std::string& nickname, const std::string& text, int type = 0) {
    return Json::Object(
               {{"a", type}, {"msg", text}, {"m", ""}, {"c", 100}, {"l", 3}, {"r", 0}, {"n", nickname}, {"t", 0}})
        .Dump();
}

} // namespace varnok
