#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ReservedStringParameter.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"
#include "net/PlatformIdentity.h"
#include "net/QDM.h"
#include "platform/TimezoneData.h"
#include "sdk/SdkBridge.h"

namespace varnok {

/// The game's one binding to the platform SDK. What is static outlasts a restart; the manager itself is built anew.
///
/// The title runs `SetupCoroutine(IsSetup)`, then `AutoLoginCoroutine()` if `IsAutoSignIn`, and logs in with
/// `ZRNetManager::Instance().Login(Identity())` once a player is stored.
class CCorvexManager : public Object, public Singleton<CCorvexManager> {
public:
    static constexpr std::string_view LangCode_Korean = "ko";
    static constexpr std::string_view LangCode_English = "en";
    static constexpr std::string_view LangCode_ChineseSimplified = "zh-hans";
    static constexpr std::string_view LangCode_ChineseTraditional = "zh-hant";

    // Set-up (CCorvexManager.cpp).

    /// Starts the SDK's bridge, with nothing set up and nobody signed in. Once for an engine.
    static void Initialize(SdkOptions options);
    /// Null before Initialize.
    static SdkBridge* PluginInstance() { return SdkBridge::FindInstance(); }

    Routine SetupCoroutine(bool isRestart);
    /// The callback runs whatever the answer.
    static void CheckMaintenance(Action callback = {});
    static void SetGameLanguage(std::string_view langCode);
    static void UpdateGameLanguage(std::string_view langCode);

    static const std::optional<TimezoneData>& timezoneData() { return m_timezoneData; }
    static bool IsKorea() { return m_timezoneData && m_timezoneData->country_code == "KR"; }
    static const std::optional<QDM>& SelectedQdm() { return m_selectedQdm; }
    /// The SDK and its player, as the server client wants them.
    static PlatformIdentity Identity();

    static inline bool IsSetup = false;
    static inline bool IsAutoSignIn = true;
    /// The title opens the sign-in view at once, in place of its start button.
    static inline bool NeedShowSignIn = false;

    // Signing in (CCorvexManagerSignIn.cpp).

    using SignInCallback = std::function<void(const PlatformPlayer&)>;

    Routine AutoLoginCoroutine();
    /// The view comes back until the player signs in, closes it, or meets a conflict.
    static void ShowSignIn(SignInCallback onSignIn = {});
    /// `showDetail` adds a summary of the other player's progress. Switching to him restarts the game.
    static void ShowConflict(const PlatformPlayer& conflictPlayerInfo, bool showDetail);

    static const std::optional<PlatformPlayer>& PlayerInfo() { return m_playerInfo; }
    static bool IsSigned() { return m_playerInfo.has_value(); }
    static void SetPlayerInfo(std::optional<PlatformPlayer> playerInfo);
    static const std::optional<PlatformPlayer>& RefreshPlayerInfo();

    /// The title's: a sign-in has ended without a login, so its start button comes back.
    static inline Slot<void()> actShowGameStartButton;

    // The account (CCorvexManagerAccount.cpp). The tests are false while nobody is signed in.

    static bool IsSignedInGuest();
    static bool IsSignedInCorvex() { return IsConnectedProvider(ProviderType::CORVEX); }
    static bool IsSignedInFacebook() { return IsConnectedProvider(ProviderType::FACEBOOK); }
    static bool IsSignedInGoogle() { return IsConnectedProvider(ProviderType::GOOGLE); }
    static bool IsSignedInAppleGameCenter() { return IsConnectedProvider(ProviderType::APPLE); }
    static bool IsSignedInAppleLogin() { return IsConnectedProvider(ProviderType::SIGNIN_APPLE); }

    /// The providers offered on this device; sdk/ProviderLooks.h has their emblems and names.
    static std::vector<ProviderType> GetIDPList();
    static bool IsConnectedProvider(ProviderType providerType);
    static bool IsDisconnectedProvider(ProviderType providerType);

    // `onSuccess` runs frames later, and only after a change: a widget passes it through WhileAlive.
    static void ToggleProvider(std::string_view providerName, Action onSuccess = {});
    static void ToggleProvider(ProviderType providerType, Action onSuccess = {});
    static void ConnectProvider(ProviderType providerType, Action onSuccess = {});
    /// Asks before the last link goes, unless it is forced.
    static void DisconnectProvider(ProviderType providerType, Action onSuccess = {}, bool forceDisconnect = false);

    /// Does nothing for a guest, who could never come back.
    static void Logout(bool autoRestart, std::function<void(int code)> callback = {});
    /// Quits the game if the player is barred.
    static void CheckBlacklist();
    /// Asks twice, and then calls OnConfirmDeleteAccount.
    static void DeleteAccount();
    static void OnConfirmDeleteAccount();

    // Pushes (CCorvexManagerPushes.cpp).

    enum class LocalPushId {
        None = 0,
        TimeReward_Gold = 100,
        TimeReward_TrainingPoint = 101,
        TimeReward_DemonSoul = 102,
        ForgeItemGacha_WeaponBox_Rare_Ad = 200,
        ForgeItemGacha_WeaponBox_Epic_Free = 201,
        ForgeItemGacha_DefenseBox_Rare_Ad = 210,
        ForgeItemGacha_DefenseBox_Epic_Free = 211,
        ForgeItemGacha_AccessoryBox_Rare_Ad = 220,
        ForgeItemGacha_AccessoryBox_Epic_Free = 221,
        ShopRewardAdsGem = 300,
    };

    static constexpr std::string_view PUSHTYPE_BAR = "bar";
    static constexpr std::string_view PUSHTYPE_POPUP = "popup";
    static constexpr std::string_view PUSHTYPE_BOTH = "bar,popup";

    /// With the numbers of two built-in messages.
    static void RegisterLocalPush(LocalPushId noticeId, int titleId, int msgId, int64_t afterSeconds);
    /// Always saved, but handed to the SDK only while game notifications are on.
    static void RegisterLocalPush(LocalPushId noticeId, const std::string& title, const std::string& msg,
                                  int64_t afterSeconds);
    static void SaveLocalPush(const LocalPush& localPush);
    static void RegisterAllSavedLocalPushes();
    /// The saved copies stay.
    static void UnregisterAllLocalPushes();

    bool isAgreeNotice() const { return remotePushSetting.isAgreeNotice; }
    bool isAgreeNight() const { return remotePushSetting.isAgreeNight; }
    void SetAgreeNotice(bool agrees);
    void SetAgreeNight(bool agrees);
    void SetRemotePush(RemotePush remotePush);
    void GetRemotePush();

    // The SDK's views (CCorvexManagerViews.cpp).

    static void ShowPromotion(PromotionType promotionType, bool isForced,
                              std::function<void(PromotionEventType)> callback = {});
    static void ShowOfferwall();
    static void ShowExitPopup();
    static void ShowTerms();
    static void ShowInquiry();
    static void ShowMyInquiry();
    static void ShowProfile();
    /// Reports ready whatever is passed.
    static void SetEngagementReady(bool isReady);

    // Analytics (CCorvexManagerAnalytics.cpp). Without an SDK an event goes nowhere.

    /// Outside dashboards know each event by its text.
    class AnalyticsEvent : public ReservedStringParameter {
    public:
        using ReservedStringParameter::ReservedStringParameter;

        static const AnalyticsEvent Account_Creation, Tutorial_Complete, First_purchase, Purchase, App_Session;
        static const AnalyticsEvent Stage_2_Unlock_HardStage, Stage_3_Unlock_RiftStage, Stage_4_Unlock_WantedStage,
            Stage_5_Unlock_ThiefStage, Stage_6_Unlock_RaidStage, Stage_7_Unlock_PrisonStage,
            Stage_8_Unlock_RiftHardStage, Stage_9_Unlock_DailyStage;
        static const AnalyticsEvent LV5, LV10, LV20, LV30, LV40, LV50, LV60, LV70;
    };
    using FlaggedEvents = std::vector<std::pair<AnalyticsEvent, bool>>;

    static void SendAnalyticsEvent(const AnalyticsEvent& analyticsEvent);
    /// Sends the flagged ones half a second of game time apart. A restart drops those still to come.
    static void SendAnalyticsEvents(FlaggedEvents analyticsEvents);

protected:
    void OnCreated() override;

private:
    static PlatformSdk& Sdk() { return SdkBridge::Instance().Platform(); }

    Routine LookUpTimezone();
    Routine SelectServer();
    Routine SetUpAccounts();
    Routine ShowPushesInForeground();
    static void OnProviderChanged(const SdkAnswer<std::optional<ProviderInfo>>& report);

    static void StoreAnsweredPlayer(const PlayerAnswer& answer);
    static void OnSignInAnswer(const PlayerAnswer& answer, const SignInCallback& onSignIn);
    static void OnConflictAnswer(const PlayerAnswer& answer);

    SdkCallback<RemotePush> RemotePushKeeper();
    void ListenForAnalytics();

    static inline std::optional<PlatformPlayer> m_playerInfo;
    static inline std::optional<TimezoneData> m_timezoneData;
    static inline std::optional<QDM> m_selectedQdm;

    RemotePush remotePushSetting;
    int remotePushRequests = 0;
};

} // namespace varnok
