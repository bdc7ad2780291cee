/*
 * Works the settings popup as a player would and checks its labels, its switches, its toasts and
 * the links it opens. Tests reach the popup through OpenSettings, then compare the switches that
 * RowsOn finds lit and the messages that ToastsOfTap collects. Country, platform and link opener
 * are replaced where a test needs them. The platform and the opener live outside the fixture's own
 * game object, so they have to be put back or replaced before a test ends.
 */
#include <algorithm>

#include "core/popups/CommonTextPopup.h"
#include "engine/Engine.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "engine/view/Display.h"
#include "protocol/ServerPaths.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsScreen : public PlayTest {
protected:
    // The override is static and would reach the next test. In the destructor it is lifted even
    // when a test stops early.
    ~SettingsScreen() override { Device::OverridePlatform(std::nullopt); }

    void OpenSettings() {
        game.Enter();
        // The button may already be showing; the menu is opened only when it is not.
        if (!Shows("settingButton")) {
            game.Tap("menuButton");
        }
        game.TapWhenReady("settingButton");
        game.Wait(0.3);
    }

    /// The ids of the rows that show a switch turned on.
    std::vector<std::string> RowsOn(const std::vector<std::string>& rows) {
        // One dump serves all rows. A row counts as on when a node whose path contains its name
        // shows the lit sprite. The result keeps the order of `rows`, so tests can compare it with
        // the list itself.
        const std::vector<NodeReport> nodes = game.Screen().Dump();
        std::vector<std::string> on;
        std::ranges::copy_if(rows, std::back_inserter(on), [&](const std::string& row) {
            return std::ranges::any_of(nodes, [&](const NodeReport& node) {
                return node.path.find(row) != std::string::npos && node.sprite == "Setting_Set_Btn_On_0";
            });
        });
        return on;
    }

    /// The toasts that a tap brings, which are then waited out.
    std::vector<std::string> ToastsOfTap(std::string_view path) {
        game.Tap(path);
        std::vector<std::string> texts;
        // The texts are copied before the wait, since the toasts are gone after it. Waiting them
        // out keeps them from being counted for the next tap.
        for (const CommonTextPopup* toast : CommonTextPopup::Instances()) {
            texts.push_back(toast->text());
        }
        game.Wait(2.5);
        return texts;
    }

    const std::vector<std::string> pushRows{"pushAllButton", "pushGameButton", "pushNoticeButton", "pushNightButton"};
};

TEST_F(SettingsScreen, EveryLabelFollowsTheLanguage) {
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const NodeReport& node : game.Screen().Dump()) {
            // Checked inside the helper, so every language whose texts are read is also tested for
            // labels that do not fit.
            EXPECT_FALSE(node.overflows) << node.path;
            shown.push_back(node.text);
        }
        return shown;
    };
    // In UTF-8 the Hangul syllables begin with the bytes EA to ED, while common Chinese characters
    // begin with E4 to E9: 설 is EC 84 A4, but 設 is E8 A8 AD. Later bytes lie between 80 and BF, so
    // they cannot match by accident.
    const auto hasHangul = [](const std::string& text) { return text.find_first_of("\xEA\xEB\xEC\xED") != text.npos; };
    // Needs the settings open, and opens them again afterwards because the change of language
    // leaves them.
    const auto choose = [&](std::string_view button) {
        game.Tap("languageButton");
        game.TapWhenReady(button);
        OpenSettings();
    };
    OpenSettings();
    Photograph("SettingPopup-en");

    choose("langKOButton");
    Photograph("SettingPopup-ko");
    EXPECT_EQ(TextOf("SettingPopup/titleText"), "설정");
    game.Expect("sunButton", "태양 계정");
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::ContainsRegex("Battle|Music|account"))));

    // Korean was chosen before these, so a label that fails to follow the language shows up as
    // leftover Hangul.
    for (const auto& [button, title] :
         {std::pair{"langCNButton", "设置"}, {"langTWButton", "設定"}, {"langENButton", "Settings"}}) {
        choose(button);
        EXPECT_EQ(TextOf("SettingPopup/titleText"), title);
        EXPECT_THAT(texts(), testing::Each(testing::Not(testing::Truly(hasHangul))));
    }
}

TEST_F(SettingsScreen, TheDeviceSwitchesHoldAfterARelaunch) {
    const std::vector<std::string> rows{"bgmButton", "effectSoundButton", "vibrationButton", "varnokTitleButton"};
    OpenSettings();
    EXPECT_EQ(RowsOn(rows), rows);
    for (const std::string& row : rows) {
        game.Tap(row);
    }
    EXPECT_THAT(RowsOn(rows), IsEmpty());
    // One switch goes back on, so the stored state is neither the default nor all off, and a
    // relaunch that lost it would be noticed.
    game.Tap("effectSoundButton");
    game.Tap("SettingPopup/closeButton");

    game.Relaunch();
    OpenSettings();
    EXPECT_THAT(RowsOn(rows), ElementsAre("effectSoundButton"));
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs().GetInt("BGM", -1), 0);
}

TEST_F(SettingsScreen, OutsideKoreaThereIsNoNightRowAndNoConsentToast) {
    OpenSettings();
    EXPECT_FALSE(Shows("pushNightButton"));
    EXPECT_THAT(ToastsOfTap("pushAllButton"), IsEmpty());
    EXPECT_THAT(RowsOn(pushRows), IsEmpty());
    // Turning on one kind alone must not light the switch for all.
    game.Tap("pushGameButton");
    EXPECT_THAT(RowsOn(pushRows), ElementsAre("pushGameButton"));
    EXPECT_THAT(ToastsOfTap("copyButton"), ElementsAre("Your support code has been copied."));
}

TEST_F(SettingsScreen, InKoreaEachConsentIsConfirmedAndTheNightGoesWithTheNotices) {
    game.interceptor = [](const HttpRequest& request) {
        return request.url.ends_with(ServerPaths::kTimezone)
                   ? HttpInterception::Answer(R"({"result_message": "Success", "timezone": {"country_code": "KR"}})")
                   : HttpInterception();
    };
    // The country is asked for during the start, so the game has to start again with the
    // interceptor already in place.
    game.Relaunch();
    OpenSettings();
    EXPECT_EQ(RowsOn(pushRows), pushRows);

    // The clock starts at noon UTC on the 4th, which is already the 5th in zones twelve or more
    // hours ahead, so both days are accepted.
    EXPECT_THAT(ToastsOfTap("pushNoticeButton"),
                ElementsAre(testing::MatchesRegex(R"(2026\.03\.0[45]: you declined to receive news\.)")));
    // Declining the notices also turns off the night and the switch for all; only the game's own
    // pushes stay on.
    EXPECT_THAT(RowsOn(pushRows), ElementsAre("pushGameButton"));
    EXPECT_TRUE(game.Screen().WhyNotTappable("pushNightButton"));
    Photograph("SettingPopup-korea");

    // This brings the notices back but not the night, which asks for a consent of its own in the
    // next step.
    EXPECT_THAT(ToastsOfTap("pushAllButton"), ElementsAre(testing::EndsWith("you agreed to receive news.")));
    EXPECT_THAT(ToastsOfTap("pushNightButton"), ElementsAre(testing::EndsWith("agreed to receive news at night.")));
    EXPECT_EQ(RowsOn(pushRows), pushRows);
}

TEST_F(SettingsScreen, AnIPhoneHasItsOwnProvidersAndNoSwitchForAll) {
    game.Enter();
    // Set before the popup opens, so that its rows are laid out for this platform.
    Device::OverridePlatform(Device::Platform::IPhone);
    OpenSettings();
    Photograph("SettingPopup-ios");
    EXPECT_TRUE(Shows("leafButton"));
    EXPECT_TRUE(Shows("leafGamesButton"));
    EXPECT_FALSE(Shows("sunButton"));
    EXPECT_FALSE(Shows("pushAllButton"));
}

TEST_F(SettingsScreen, AnAddressThatNothingCanOpenIsSaidToBeSo) {
    game.Enter();
    std::vector<std::string> asked;
    Display& display = Engine::Instance().GetDisplay();
    display.headlessOpener = [&](std::string_view url) {
        asked.emplace_back(url);
        return false;
    };
    game.Back();
    EXPECT_THAT(ToastsOfTap("GameExitPopup/moreGamesButton"), ElementsAre("The page could not be opened."));
    OpenSettings();
    for (const std::string_view button : {"homePageButton", "fontLicenseButton", "libraryLicenseButton"}) {
        EXPECT_THAT(ToastsOfTap(button), ElementsAre("The page could not be opened.")) << button;
    }
    // One from the exit popup and three from the settings: each tap really asked for its page.
    EXPECT_EQ(asked.size(), 4);

    // Also drops the closure that refers to the local `asked`, which the display would otherwise
    // keep beyond this test.
    display.headlessOpener = [](std::string_view) { return true; };
    EXPECT_THAT(ToastsOfTap("homePageButton"), IsEmpty());
}

} // namespace
} // namespace varnok
