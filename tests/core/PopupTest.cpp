/*
 * Drives popups, toasts and the waiting indicator through the managers of the scene, tapping
 * buttons by path and asking the inspector what can still be tapped. Closing acts on the popup
 * stack at once, but the popup object goes only with the frame, so tests call Step before they
 * check that it is gone.
 */
#include "core/popups/CommonTextPopup.h"
#include "core/popups/LoadingPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "tests/core/SceneTest.h"

namespace varnok {
namespace {

class Popups : public SceneTest {
protected:
    ReconfirmTextPopup& Ask(Action onOk = {}, Action onCancel = {}) {
        return OpenPopup<ReconfirmTextPopup>().SetReconfirmText("Sure?", std::move(onOk), std::move(onCancel));
    }
};

TEST_F(Popups, AClosedPopupLeavesTheStackAtOnceButServesUntilTheFrameEnds) {
    Weak<ReconfirmTextPopup> question;
    // The callback captures the variable itself, so it sees the popup assigned after Ask returns.
    // The reference is weak, so it turns empty once the popup is destroyed.
    question = Ask([&] {
        // The popup has left the stack before its action runs. That is why the loading popup
        // opened here does not count as lying over it and survives the close.
        EXPECT_FALSE(popups.isOpenPopup());
        question->SetButtonText("still", "here");
        OpenPopup<LoadingPopup>().SetLoadingText("Next");
    });
    screen.Tap("ReconfirmTextPopup/okButton");
    Step();
    EXPECT_FALSE(question);
    EXPECT_TRUE(screen.IsVisible("LoadingPopup"));
}

TEST_F(Popups, ClosingOneTakesThoseOpenedOverIt) {
    ReconfirmTextPopup& lower = Ask();
    OpenPopup<LoadingPopup>();
    ShowToast("Hello");
    // The search is by type and reaches below the top, where the loading popup lies.
    EXPECT_EQ(popups.GetPopup<ReconfirmTextPopup>(), &lower);
    lower.CloseThis();
    Step();
    EXPECT_FALSE(popups.isOpenPopup());
    EXPECT_TRUE(CommonTextPopup::Instances().empty());
}

TEST_F(Popups, TheBackKeyCancelsTheTopOneUnlessThatIgnoresIt) {
    EXPECT_FALSE(popups.OnBackButton());
    int cancels = 0;
    Ask({}, [&] { ++cancels; });
    LoadingPopup& loading = OpenPopup<LoadingPopup>();
    // False here means that the loading popup ignored the key; above it meant that nothing was
    // open. The question underneath is not cancelled in its place.
    EXPECT_FALSE(popups.OnBackButton());
    loading.CloseThis();
    EXPECT_TRUE(popups.OnBackButton());
    EXPECT_FALSE(popups.isOpenPopup());
    EXPECT_EQ(cancels, 1);
}

TEST_F(Popups, ALockingToastHoldsBackTapsForItsTimeAndATenth) {
    Ask();
    ShowToast("Passing", 2, eCommonTextPopupType::ClickUnlockType_SizeSmall);
    EXPECT_EQ(screen.WhyNotTappable("okButton"), std::nullopt);
    ShowToast("Blocking");
    // At 60 frames a second the lock lasts 48 frames, or 0.8 seconds: it must still hold after 47
    // and be gone one frame later.
    Step(47);
    EXPECT_NE(screen.WhyNotTappable("okButton"), std::nullopt);
    Step();
    EXPECT_EQ(screen.WhyNotTappable("okButton"), std::nullopt);
}

TEST_F(Popups, NestedWaitsBlockEverythingButAServerNotice) {
    Ask();
    indicator.OpenLoading(true);
    // Waits are counted, so two opens need two closes, and the first close below still leaves the
    // button blocked.
    indicator.OpenLoading(true);
    CGameUtils::ShowServerErrPopup("<color=#FF0000>raw</color>", ServerErrorAction::DoNothing);
    EXPECT_EQ(screen.TextOf("serverEventText"), "<color=#FF0000>raw</color>");
    screen.Tap("ServerEventPopup/okButton");
    Step();
    EXPECT_FALSE(popups.IsOpenServerPopup());

    indicator.CloseLoading();
    EXPECT_NE(screen.WhyNotTappable("okButton"), std::nullopt);
    indicator.CloseLoading();
    EXPECT_EQ(screen.WhyNotTappable("okButton"), std::nullopt);
}

TEST_F(Popups, AFatalNoticeStopsTheGameAndItsButtonQuits) {
    CGameUtils::ShowServerErrPopup("Gone", ServerErrorAction::Quit);
    EXPECT_EQ(engine.TimeScale(), 0);
    // A time scale of 0 stops game time but not frames, so the button still answers.
    screen.Tap("ServerEventPopup/okButton");
    Step();
    EXPECT_TRUE(engine.HasQuit());
}

} // namespace
} // namespace varnok
