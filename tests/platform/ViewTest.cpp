/*
 * Opens the SDK's views one after another in each language and checks that no text overflows its
 * node. ExpectToFit lets the view settle, then reads the whole node tree; the two walks lead from
 * view to view by manager calls and taps. A single game runs through all languages, so a walk has
 * to close what it opened before the next one begins. The last test checks what opens a view and
 * what does not.
 */
#include <cstdlib>

#include "platform/CAdManager.h"
#include "platform/CApplicationManager.h"
#include "tests/platform/PlatformTest.h"

namespace varnok {
namespace {

class SdkViews : public PlatformTest {
protected:
    /// With VARNOK_SDK_PICTURES set to a folder, it also draws the view there.
    void ExpectToFit(const std::string& view, const std::string& variant = {}) {
        Settle();
        // On failure it leaves this helper alone, not the walk that called it, so later views are
        // still checked.
        ASSERT_TRUE(screen->IsVisible(view));
        for (const NodeReport& node : screen->Dump()) {
            EXPECT_FALSE(node.overflows) << node.path << ": " << node.text;
        }
        if (const char* folder = std::getenv("VARNOK_SDK_PICTURES")) {
            screen->Screenshot(
                fmt::format("{}/{}-{}{}.png", folder, CApplicationManager::GetLangCode(), view, variant));
        }
    }

    void WalkTheAccountViews() {
        CCorvexManager::ShowSignIn();
        ExpectToFit("SignInView");
        CutOff();
        Tap("guestButton");
        ExpectToFit("SignInView", "-offline");
        CutOff({}, HttpFailure::UntrustedCertificate);
        Tap("guestButton");
        ExpectToFit("SignInView", "-untrusted");
        Reconnect();
        Tap("CORVEX/providerButton");
        // A passphrase of five letters is not accepted, so the account view stays open and can be
        // measured.
        EnterAccount("Mira", "short");
        ExpectToFit("AccountView");
        Back();
        Back();

        Sdk().ShowConflict(48,
                           {{"Name", "<b>Mira</b>"},
                            {"Level", "31"},
                            {"Gem", "820"},
                            {"Martial Medal", "96,400"},
                            {"Coin", "1,234,567"}},
                           {});
        ExpectToFit("ConflictView");
        // The name must come back with its tags as plain text, not as bold type.
        EXPECT_THAT(screen->TextOf("summaryList"), testing::HasSubstr("<b>Mira</b>"));
        Back();

        CCorvexManager::DeleteAccount();
        Tap("okButton");
        ExpectToFit("ReconfirmDeleteAccountPopup");
        Back();
    }

    void WalkTheOtherViews() {
        // All four open the same PageView; the variant keeps their pictures from overwriting each
        // other.
        const std::pair<std::string, Action> pages[] = {
            {"-terms", CCorvexManager::ShowTerms},
            {"-support", CCorvexManager::ShowInquiry},
            {"-profile", CCorvexManager::ShowProfile},
            {"-news", [] { CCorvexManager::ShowPromotion(PromotionType::News, true); }},
        };
        for (const auto& [variant, show] : pages) {
            show();
            ExpectToFit("PageView", variant);
            Back();
        }
        CCorvexManager::ShowExitPopup();
        ExpectToFit("ExitView");
        Back();

        CAdManager::ShowRewardedAd({});
        CCorvexManager::RegisterLocalPush(CCorvexManager::LocalPushId::TimeReward_Gold, 200, 203, 1);
        Step(100);
        ExpectToFit("AdFilmView");
        Back();
    }
};

TEST_F(SdkViews, FitTheirTextsInEveryLanguageAndOnBothPhones) {
    StartAsGuest();
    LogIn();
    for (const LanguageState language : kLanguages) {
        // Korean is walked as an iPhone and the rest as Android, so both platforms are covered
        // without walking any language twice.
        Device::OverridePlatform(language == LanguageState::Korean ? Device::Platform::IPhone
                                                                   : Device::Platform::Android);
        CApplicationManager::SetLanguage(language);
        WalkTheAccountViews();
        WalkTheOtherViews();
    }
}

TEST_F(SdkViews, OpenOnlyForTheStartOfAnEngagementAndNotForAnUnforcedPromotion) {
    StartAsGuest();
    CCorvexManager::SetEngagementReady(false);
    std::optional<PromotionEventType> event;
    CCorvexManager::ShowPromotion(PromotionType::Banner, false, [&](PromotionEventType type) { event = type; });
    Settle();
    // The callback must still fire when nothing is shown, and Close is the answer.
    EXPECT_EQ(event, PromotionEventType::Close);

    TakeCalls();
    // An End opens nothing, so ShowProfile, from the Start below, is the single call expected.
    Sdk().ReportEngagement(EngagementEventType::InquiryView, EngagementEventState::End);
    Sdk().ReportEngagement(EngagementEventType::ProfileView, EngagementEventState::Start);
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("ShowProfile"));
}

} // namespace
} // namespace varnok
