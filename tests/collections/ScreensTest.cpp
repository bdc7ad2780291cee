#include "collections/VarnokMissionPopup.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/CPopupManager.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

class CollectionScreens : public PlayerScreenTest {
protected:
    /// The last toast's text. The toasts are then dismissed, since they hold back taps.
    std::string Toast() {
        const std::string text =
            CommonTextPopup::Instances().empty() ? "" : CommonTextPopup::Instances().back()->text();
        for (CommonTextPopup* toast : std::vector(CommonTextPopup::Instances())) {
            toast->Destroy();
        }
        Step();
        return text;
    }
};

// The chain opens on ten normal stages for 100 gems, then twenty for a suit of armour, then a daily trial.
TEST_F(CollectionScreens, ProgressMissionsAreClaimedInOrderAndTheirGoTosSayWhyNot) {
    user().stageData.normalPossibleStage = 11;
    OpenPopup<VarnokMissionPopup>().SetVarnokMissionPopup();
    Inspect("varnok_missions");
    EXPECT_TRUE(screen.IsVisible("VarnokMissionInfo[0]/rewardReceiveButton"));
    EXPECT_FALSE(screen.IsVisible("VarnokMissionInfo[1]/directMoveContentsButton"));

    screen.Tap("VarnokMissionInfo[0]/rewardReceiveButton");
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE GuideMissionData"}));
    screen.Tap("ContentsGainPopup/okButton");
    Step();
    EXPECT_TRUE(screen.IsVisible("VarnokMissionInfo[0]/completeRoot"));
    EXPECT_TRUE(screen.IsVisible("VarnokMissionInfo[1]/directMoveContentsButton"));
    EXPECT_FALSE(screen.IsVisible("VarnokMissionInfo[1]/rewardReceiveButton")) << "twenty stages are not cleared";

    user().ClearEquipmentItem("Weapon");
    screen.Tap("VarnokMissionInfo[1]/directMoveContentsButton");
    EXPECT_EQ(Toast(), "Equip a weapon first.");
    EXPECT_EQ(TakeWrites(), Writes{});

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().guideMissionData.varnokMissionNumber, 1);
}

} // namespace
} // namespace varnok
