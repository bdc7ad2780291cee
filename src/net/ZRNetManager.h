#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"
#include "engine/services/HttpMessage.h"
#include "net/BackendRequestAsyncOperation.h"
#include "net/NetPatience.h"
#include "net/PlatformIdentity.h"
#include "net/SendQueue.h"
#include "protocol/StatusCode.h"
#include "protocol/ZRNetAPI.h"

namespace varnok {

/// The client of the game server: its addresses, the two transports, and the login. Features call it through Backend.
/// The player can touch nothing while a request is outstanding.
class ZRNetManager : public Object, public Singleton<ZRNetManager> {
public:
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT_POST{15};
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT_GET{30};
    /// Seconds between two heartbeats.
    static constexpr float ServerVerificationInterval = 60;

    /// Replaces the settings' addresses with those of the server at `origin`, such as "http://127.0.0.1:8080".
    static void UseServer(std::string_view origin);
    static std::string SERVER_URL_PRODUCT();
    static std::string CDN_URL_PRODUCT();

    /// The addresses in use: the overrides where they are set, else the built-in ones.
    static std::string SERVER_URL();
    static std::string CDN_URL();

    /// These two set an override, and store it for later starts on the same built-in server.
    static std::string SetServerUrl(std::string url);
    static std::string SetCdnUrl(std::string url);
    /// Takes up the stored overrides, unless they were chosen under another built-in server.
    static void InitializeOnLoad();

    /// Adds "usn", "hid" and "did" where they are missing.
    static Json SetUserId(Json jsonData);

    /// For every request from now on; it holds across a restart.
    static void SetPatience(NetPatience patience) { patienceInUse = patience; }
    static const NetPatience& Patience() { return patienceInUse; }

    /// Returns with the reply; no step, input or other reply runs meanwhile, but the screen is kept drawn. When no
    /// usable reply comes within the patience's window, it tells the player and makes up an error reply. A refusal by
    /// the server is the caller's to show.
    BackendReturnObject Request(const ZRNetAPI& cmd, std::optional<Json> data);

    /// When no usable reply comes within the patience's window, the player is asked whether to try again, for as long
    /// as he likes.
    BackendRequestAsyncOperation RequestAsync(const ZRNetAPI& cmd, std::optional<Json> data,
                                              BackendCallback callback = {}, bool ignoreError = false);

    int IssueRequestId();
    void OnRequestCompleted(int requestId);

    /// The first step of the title's start-up.
    Routine InitializeCoroutine();

    /// On success the data manager holds the session, and `loggedIn` is told.
    BackendRequestAsyncOperation Login(const PlatformIdentity& playerInfo);
    BackendRequestAsyncOperation DeleteAccount(std::string_view appid, std::string_view hid, std::string_view did,
                                               std::string_view sk, std::string_view corvexZone,
                                               BackendCallback callback = {});

    SendQueue& sendQueue() { return m_sendQueue; }

    /// Filled by the platform layer. While it is empty, nothing is set up and nobody is signed in.
    static inline Slot<PlatformIdentity()> actGetIdentity;
    /// The platform's part in a refusal: it signs out without a restart for Unauthorized, and runs its maintenance
    /// check for Maintenance and its blacklist check for Barred.
    static inline Slot<void(StatusCode)> actRefused;
    /// Told before each blocking request is sent, so that writes held back for it go first.
    static inline Slot<void()> actBeforeBlockingRequest;
    /// The load driver starts here, and the platform sends its login event.
    static inline Signal<> loggedIn;

protected:
    void OnCreated() override;

private:
    /// Gives a write its request id, and a save its place in the order of this login's saves, unless it has them.
    HttpForm MakeForm(const ZRNetAPI& cmd, std::optional<Json> data);

    static inline NetPatience patienceInUse;
    static inline std::optional<std::string> serverOrigin;
    static inline std::optional<std::string> OVERRIDE_SERVER_URL;
    static inline std::optional<std::string> OVERRIDE_CDN_URL;
    static inline int _requestId = 0;

    SendQueue m_sendQueue;
    /// The saves made since the last login.
    int64_t m_saveCount = 0;
    std::vector<int> m_requestIdList;
    std::shared_ptr<void> inputLock;
};

} // namespace varnok
