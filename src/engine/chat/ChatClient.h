#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varnok {

/// Where a chat link stands. Only `Disconnected` is tested by the game; the others are for the log.
enum class ChatState { Uninitialized, Connecting, ConnectedToFrontEnd, Disconnecting, Disconnected };

/// Why a link ended.
enum class ChatDisconnectCause {
    None,
    DisconnectByClientLogic, ///< The game asked for it.
    ExceptionOnConnect,      ///< The server could not be reached.
    InvalidAuthentication,   ///< The server refused the session.
    DisconnectByServer,
};

/// The transport a link asks for. The service always speaks WebSocket; the choice is kept for the log.
enum class ChatConnectionProtocol { Udp, WebSocket };

/// Who the player is: the nickname is the name shown in chat, and the session proves it.
struct ChatAuthenticationValues {
    std::string userId;
    int64_t usn = 0;
    std::string sessionKey;
};

struct ChatChannelCreationOptions {
    bool publishSubscribers = false;
    /// 0 leaves the limit to the server.
    int maxSubscribers = 0;
};

/// Told of what happens on a link, always from inside `ChatClient::Service`.
class IChatClientListener {
public:
    virtual ~IChatClientListener() = default;

    virtual void DebugReturn(const std::string& message) = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnConnected() = 0;
    virtual void OnChatStateChange(ChatState state) = 0;
    /// `senders[i]` is the account that sent `messages[i]`, as the server knows it.
    virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                               const std::vector<std::string>& messages) = 0;
    virtual void OnPrivateMessage(const std::string& sender, const std::string& message) = 0;
    virtual void OnSubscribed(const std::string& channelName, bool isJoined) = 0;
    virtual void OnUnsubscribed(const std::string& channelName) = 0;
    virtual void OnStatusUpdate(const std::string& user, int status) = 0;
    virtual void OnUserSubscribed(const std::string& channelName, const std::string& user) = 0;
    virtual void OnUserUnsubscribed(const std::string& channelName, const std::string& user) = 0;
};

/// A link to the chat service. Every call is made on the main thread and returns at once: what it asks is queued in
/// order and sent by a worker of its own, which also keeps the link alive while nobody calls `Service`.
class ChatClient {
public:
    virtual ~ChatClient() = default;

    /// Such as "ws://127.0.0.1:8081/chat/socket". Read by the next `Connect`.
    virtual void SetServerAddress(std::string address) = 0;
    virtual void SetChatRegion(std::string region) = 0;
    /// Sends from the worker. The link always does; the switch is kept so that callers read as they expect.
    virtual void SetUseBackgroundWorkerForSending(bool isOn) = 0;

    /// False when a link is already open or opening, or no address is set.
    virtual bool Connect(std::string appId, std::string appVersion, ChatAuthenticationValues authentication) = 0;
    /// Delivers what has arrived since the last call to the listener, in order.
    virtual void Service() = 0;
    virtual void Disconnect(ChatDisconnectCause cause) = 0;

    virtual ChatState State() const = 0;
    virtual ChatDisconnectCause DisconnectedCause() const = 0;
    /// Connected and accepted by the server.
    virtual bool CanChat() const = 0;
    virtual const std::string& AppId() const = 0;
    virtual const std::string& AppVersion() const = 0;
    virtual const std::string& ChatRegion() const = 0;

    /// False when the link cannot chat; the answer comes to `OnSubscribed`, then the channel's history.
    virtual bool Subscribe(const std::string& channelName, int lastMessageId, int messagesFromHistory,
                           const ChatChannelCreationOptions& options) = 0;
    virtual bool Unsubscribe(const std::vector<std::string>& channelNames) = 0;
    virtual bool PublishMessage(const std::string& channelName, const std::string& message, bool forwardAsWebhook) = 0;
    virtual bool SendPrivateMessage(const std::string& target, const std::string& message, bool forwardAsWebhook) = 0;

    /// Returns once the server has answered everything asked of it so far, or the link has closed, or `limit` has
    /// passed; a test on virtual time waits here for the network as it does for HTTP.
    virtual void WaitForPending(std::chrono::milliseconds limit) = 0;
};

/// The link over WebSocket that the game uses.
std::unique_ptr<ChatClient> MakeChatClient(IChatClientListener& listener, ChatConnectionProtocol protocol);

} // namespace varnok
