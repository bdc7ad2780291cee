#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"

namespace varnok {

/// Who vouches for a player. The SDK knows further kinds, which the game never offers.
enum class ProviderType { GUEST = 0, CORVEX = 1, FACEBOOK = 2, GOOGLE = 3, APPLE = 8, SIGNIN_APPLE = 9 };
VARNOK_ENUM_NAMES(ProviderType, GUEST, CORVEX, FACEBOOK, GOOGLE, APPLE, SIGNIN_APPLE)

/// A player's account at one provider.
struct ProviderInfo {
    ProviderType providerType = ProviderType::GUEST;
    std::string providerUserId;

    bool operator==(const ProviderInfo&) const = default;
};

/// A player of the platform. The token is a secret.
struct PlatformPlayer {
    int64_t playerId = 0;
    std::string playerToken;
    std::string did; ///< This device's id.
    OrderedMap<ProviderType, ProviderInfo> providers;

    /// Without the token.
    std::string ToString() const;

    bool operator==(const PlatformPlayer&) const = default;
};

/// Questions about a player's providers.
namespace CorvexExtention {

bool Contains(const PlatformPlayer& playerInfo, ProviderType providerType);
bool IsGuest(const PlatformPlayer& playerInfo);
bool IsSignedInCorvex(const PlatformPlayer& playerInfo);
bool IsSignedInFacebook(const PlatformPlayer& playerInfo);
bool IsSignedInGoogle(const PlatformPlayer& playerInfo);
bool IsSignedInAppleGameCenter(const PlatformPlayer& playerInfo);
bool IsSignedInAppleLogin(const PlatformPlayer& playerInfo);
/// Empty when that kind is not linked.
std::string GetProviderUserId(const PlatformPlayer& playerInfo, ProviderType providerType);

} // namespace CorvexExtention

/// The SDK's answer codes.
namespace SdkCode {

constexpr int kSuccess = 0;
constexpr int kNetwork = -1100001;
constexpr int kRefused = -1100002;
constexpr int kCancelled = -1100003;
constexpr int kNotSignedIn = -1100004;
constexpr int kAlreadySignedIn = -1200006;
constexpr int kConflict = -1200007;
constexpr int kInvalidSession = -1200009;
constexpr int kSessionExists = -1200013;
constexpr int kSignInClosed = -1200032;
constexpr int kConflictSwitched = -1200045;
constexpr int kConflictKept = -1200047;
constexpr int kAppleSignInCancelled = -1200401;
constexpr int kAppleAuthorisationCancelled = -1200412;
constexpr int kUnsupportedSystem = -7000001;

// Every code from the lowest to the highest says that the player is barred.
constexpr int kLowestBarred = -1200054;
constexpr int kBarredNoticeEnded = -1200053;
constexpr int kHighestBarred = -1200050;

constexpr bool IsAppleCancellation(int code) {
    return code == kAppleSignInCancelled || code == kAppleAuthorisationCancelled;
}

} // namespace SdkCode

/// How a call ended. The error fields hold the cause below the SDK, such as an HTTP failure.
struct SdkResult {
    int code = SdkCode::kSuccess;
    std::string message;
    int errorCode = 0;
    std::string errorMessage;
    int64_t latencyMs = 0;

    bool IsSuccess() const { return code == SdkCode::kSuccess; }
};

template <class Value = std::monostate>
struct SdkAnswer {
    SdkResult result;
    Value value{};
};

/// It may be empty.
template <class Value = std::monostate>
using SdkCallback = std::function<void(const SdkAnswer<Value>&)>;

using PlayerAnswer = SdkAnswer<std::optional<PlatformPlayer>>;
using PlayerCallback = SdkCallback<std::optional<PlatformPlayer>>;

enum class SdkZone { SANDBOX, TEST, REAL, DEV };
VARNOK_ENUM_NAMES(SdkZone, SANDBOX, TEST, REAL, DEV)

struct SdkConfiguration {
    std::string appId;
    bool useLog = true;
    SdkZone zone = SdkZone::SANDBOX;
    std::string serverId;
    std::string gameLanguage;
};

/// One line of what the conflict view tells about the other player.
struct ConflictLine {
    std::string label;
    std::string value;

    bool operator==(const ConflictLine&) const = default;
};

/// The player's consent to the platform's own notices.
struct RemotePush {
    bool isAgreeNotice = true;
    bool isAgreeNight = true;
};

/// Which pushes are displayed while the game is in the foreground.
struct ForegroundPush {
    bool showsRemote = false;
    bool showsLocal = false;
};

/// A notification that the device shows after a time.
struct LocalPush {
    int noticeID = 0;
    std::string title;
    std::string ticker;
    std::string msg;
    int64_t after = 0; ///< Seconds.
    std::string type;
};

enum class PromotionType { LegacyBanner = -1, Banner, News, Notice };
enum class PromotionEventType { Open, Close, StartPlayback, FinishPlayback, Exit, GoBack };

enum class EngagementEventType {
    PromotionView = 1,
    OfferwallView = 2,
    InquiryView = 6,
    MyInquiryView = 12,
    ProfileView
};
enum class EngagementEventState { Begin, Finish, Start, End };

} // namespace varnok
