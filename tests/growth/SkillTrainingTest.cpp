/*
 * Trains forces and buffs through their screens: steps are bought with training points, a full row
 * starts a timed upgrade, and that ends by waiting, by gems or by videos. What holds for both
 * kinds is tested once per kind through TrainableSkill, which gives the two records the same
 * members. Frames and the clock are moved separately, so a test can let an hour pass without
 * running a frame. Saves are checked, in their order, against the list that TakeWrites returns and
 * empties.
 */
#include "core/define/Names.h"
#include "core/popups/CommonTextPopup.h"
#include "engine/Time.h"
#include "growth/training/SkillScreens.h"
#include "growth/training/TimedUpgrade.h"
#include "platform/CAdManager.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stats/WornItems.h"
#include "sdk/SdkBridge.h"
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/PassiveSkill.h"

namespace varnok {
namespace {

using testing::HasSubstr;
using Writes = std::vector<std::string>;

// At level 1 the first force and the first buff both have 20 steps of 5 points, and take 200 gold and 20 s to upgrade.
constexpr int kFirstForce = 101;
constexpr int kFirstBuff = 1000;
const std::string kSaveWallet = "DB_UPDATE CoinData";
const std::string kSaveVideos = "DB_UPDATE RewardAdsData";

class TrainingTest : public PlayerScreenTest {
protected:
    static CoinData& Wallet() { return user().coinData; }
    static ForceStatData& Force(int id = kFirstForce) { return user().dicForceStatDatas.At(id); }
    static BuffStatData& Buff(int id = kFirstBuff) { return user().dicBuffStatDatas.At(id); }
    static std::string Toast() { return CommonTextPopup::Instances().at(0)->text(); }

    void Wait(float seconds) { Step(ToSteps(seconds)); }
    // Moves the clock and runs no frame, so an open popup shows the new time only after the next
    // Step.
    void PassTime(double seconds) { SetNow(Now().AddSeconds(seconds)); }

    CGuideMissionManager& guide = engine.Kept().Add<CGuideMissionManager>();
};

/// What holds for forces and buffs alike.
class EitherSkill : public TrainingTest, public testing::WithParamInterface<eSkillType> {
protected:
    static bool IsForce() { return GetParam() == eSkillType::ForceActiveSkill; }
    // Makes a new handle on each call. Its members refer to the player's record, so an assignment
    // such as Skill().step = 20 changes the record although the handle itself is a temporary.
    static TrainableSkill Skill() { return IsForce() ? TrainableSkill(Force()) : TrainableSkill(Buff()); }

    void TapRow(const std::string& id) { screen.Tap(row + id); }

    /// An upgrade that ends in an hour, with its popup open.
    static void OpenLongUpgrade() {
        Skill().step = 20;
        Skill().isActivating = true;
        Skill().upgradeEndTime = Now().AddSeconds(3600);
        OpenRunningUpgrade(Skill());
    }

    // The bridge is added before the ad kit is initialized, and the kit gets 20 frames before a
    // video is requested. The last 20 frames give the video time to load before a test taps its
    // button.
    void LoadVideo() {
        engine.Kept().Add<SdkBridge>(SdkOptions{});
        CAdManager::InitializeAdKit();
        Step(20);
        engine.Kept().Add<CAdManager>().LoadRewardVideo();
        Step(20);
    }

    /// The game asks for the time when it comes back from a video.
    void WatchToTheEnd() {
        Wait(6);
        AwaitReplies();
        // The time request is not a save. Left in the list, it would show up among the writes that
        // the tests compare.
        std::erase_if(requests, [](const Request& request) { return request.command == "DB_GET_SERVERTIME"; });
    }

    // GetParam is already valid while the fixture is constructed, so the row path and the expected
    // save can be chosen here.
    const std::string row = IsForce() ? "ForceStatInfo[0]/" : "BuffStatInfo[0]/";
    const std::string saveRecords = IsForce() ? "DB_UPDATE ForceStatData" : "DB_UPDATE BuffStatData";
};

// The name function goes by index, so its order has to match the values: index 0 is the force. The
// names it returns must differ from each other.
INSTANTIATE_TEST_SUITE_P(, EitherSkill, testing::Values(eSkillType::ForceActiveSkill, eSkillType::BuffActiveSkill),
                         [](const auto& test) { return test.index == 0 ? "Force" : "Buff"; });

TEST_P(EitherSkill, TenStepsNeedTheirFullPriceButOnlyThoseLeftAreCharged) {
    // Two single steps take 11 to 13 and the points from 59 to 49. That is one short of the 50
    // that ten steps cost, so the first tap on x10Button buys nothing.
    Skill().step = 11;
    Wallet().trainingPoint = 59;
    OpenTrainingScreen(GetParam());
    TapRow("x1Button");
    EXPECT_FALSE(screen.IsVisible(row + "x10Button"));
    TapRow("x1Button");
    TapRow("x10Button");
    EXPECT_EQ(screen.TextOf(row + "stepBar"), "13/20");

    Wallet().trainingPoint = 50;
    TapRow("x10Button");
    // Seven steps were left up to 20, so 7 * 5 = 35 of the 50 points are taken and 15 remain.
    EXPECT_EQ(screen.TextOf("trainingPointText"), "15");
    EXPECT_EQ(screen.TextOf(row + "levelText"), "Lv. 1 → 2");
    EXPECT_EQ(TakeWrites(), Writes{});

    screen.Tap("closeButton");
    EXPECT_EQ(TakeWrites(), (Writes{kSaveWallet, saveRecords}));
}

TEST_P(EitherSkill, StepsAreSavedEvenIfSomethingElseHasSavedTheWallet) {
    Wallet().trainingPoint = 5;
    OpenTrainingScreen(GetParam());
    // A visit without a purchase leaves nothing to save.
    screen.Tap("closeButton");
    Step();
    EXPECT_EQ(TakeWrites(), Writes{});

    OpenTrainingScreen(GetParam());
    TapRow("x1Button");
    user().SetCoinData(true);
    screen.Tap("closeButton");
    // The wallet entry comes from SetCoinData above and the records from the close. A second
    // wallet entry would mean that the close saved it again.
    EXPECT_EQ(TakeWrites(), (Writes{kSaveWallet, saveRecords}));
}

TEST_P(EitherSkill, AnUpgradeIsPaidAtItsStartAndRunsWhileTheGameIsClosed) {
    Skill().step = 20;
    Wallet().gold = 199;
    OpenTrainingScreen(GetParam());
    TapRow("upgradeButton");
    // At 199 of 200 gold the tap opens no offer; the toast names the missing coin.
    EXPECT_EQ(Toast(), Define::GetPriceTypeLackDescription("Gold"));
    Wait(1);

    Wallet().gold = 230;
    TapRow("upgradeButton");
    screen.Tap("trainingButton");
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
    // The log of the level step travels with the first request. It is read before TakeWrites
    // empties the list.
    EXPECT_THAT(requests.at(0).data.Dump(), HasSubstr("Lv. 1 → 2"));
    EXPECT_EQ(TakeWrites(), (Writes{kSaveWallet, saveRecords}));
    Step();

    // The upgrade takes 20 s, so after 25 s it is 5 s overdue, which GetRemainingSeconds reports
    // as -5 instead of stopping at zero.
    PassTime(25);
    ASSERT_TRUE(LoadPlayer());
    requests.clear();
    EXPECT_EQ(Wallet().gold, 30);
    const TrainableSkill due = FindRunningUpgrade(GetParam()).value();
    EXPECT_EQ(GetRemainingSeconds(due), -5);
    CompleteUpgrade(due);
    // The second call finds no running upgrade and does nothing: one save, one level gained, and
    // the steps back at 0.
    CompleteUpgrade(due);
    EXPECT_EQ(TakeWrites(), Writes{saveRecords});
    EXPECT_EQ(std::pair(due.level, due.step), std::pair(2, 0));
    EXPECT_FALSE(FindRunningUpgrade(GetParam()));
}

TEST_P(EitherSkill, TheCountdownFollowsTheClockAndLeavesTheCompletionToTheLobby) {
    OpenLongUpgrade();
    EXPECT_EQ(screen.TextOf("upgradeTimeText"), "01:00:00");
    // Leaves 3600 - 3594.3 = 5.7 s, shown as 5 because the fraction is dropped.
    PassTime(3594.3);
    Step();
    EXPECT_EQ(screen.TextOf("upgradeTimeText"), "00:00:05");
    // About 0.7 s are left, which is zero in whole seconds, so the popup closes. It neither
    // completes the upgrade nor saves; the record stays active.
    PassTime(5);
    Step();
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
    EXPECT_TRUE(Skill().isActivating);
    EXPECT_EQ(TakeWrites(), Writes{});
}

TEST_P(EitherSkill, GemsFinishAnUpgradeAtThePriceOfTheMomentOfTheAnswer) {
    // An hour costs 76 gems, so 75 are one too few.
    Wallet().gem = 75;
    OpenLongUpgrade();
    screen.Tap("gemButton");
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
    Step(2);
    EXPECT_EQ(Toast(), "Not enough gems.");
    Wait(1);

    Wallet().gem = 76;
    OpenLongUpgrade();
    screen.Tap("gemButton");
    PassTime(3000); // In the background, where no frame runs.
    screen.Tap("ReconfirmTextPopup/okButton");
    Step();
    // The question was asked at 76 gems, but 600 s were left when it was answered, and those cost
    // 27. The price must therefore be worked out again at the answer.
    EXPECT_EQ(Wallet().gem, 76 - 27);
    EXPECT_EQ(TakeWrites(), (Writes{kSaveWallet, saveRecords}));
    EXPECT_EQ(screen.TextOf("levelText"), "Lv. 2");
    screen.Tap("okButton");
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
}

TEST_P(EitherSkill, AVideoCutsHalfAnHourAndThenRests) {
    LoadVideo();
    OpenLongUpgrade();
    screen.Tap("videoButton");
    WatchToTheEnd();
    // The shortened end time is saved first, then the video's rest.
    EXPECT_EQ(TakeWrites(), (Writes{saveRecords, kSaveVideos}));
    EXPECT_EQ(screen.TextOf("upgradeTimeText"), "00:30:00");
    EXPECT_EQ(screen.TextOf("rewardAdsRemainTimeText"), "00:10:00");
    Inspect("upgrade-resting");

    PassTime(600);
    Step(2);
    // The end of the ten minutes of rest is saved as well, before the next video is watched.
    EXPECT_EQ(TakeWrites(), Writes{kSaveVideos});
    screen.Tap("videoButton");
    WatchToTheEnd();
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
    // Of 3600 s, two videos take 1800 s each and the clock took 600 s, so the end lies 600 s in
    // the past. The popup closes by itself.
    EXPECT_EQ(GetRemainingSeconds(Skill()), -600);
    EXPECT_FALSE(CIndicatorManager::Instance().isActivatingIndicator());
}

TEST_P(EitherSkill, AVideoThatOutlastsTheUpgradeLeavesTheRecordAlone) {
    LoadVideo();
    OpenLongUpgrade();
    screen.Tap("videoButton");
    PassTime(3600);
    Step(2);
    // Completes the upgrade while the video is still running, as its hour has passed.
    CompleteUpgrade(Skill());
    WatchToTheEnd();
    // The records are saved once, by the completion. The reward adds only the video's own save and
    // must not give the finished upgrade an end time again.
    EXPECT_EQ(TakeWrites(), (Writes{saveRecords, kSaveVideos}));
    EXPECT_TRUE(Skill().upgradeEndTime.IsNone());
    EXPECT_FALSE(CIndicatorManager::Instance().isActivatingIndicator());
}

TEST_F(TrainingTest, ASecondCostsFewerGemsTheLongerTheWait) {
    // The price grows more slowly than the time: 600 s cost 27 gems, three times as long costs 52
    // and six times as long 76.
    for (const auto& [seconds, gems] : {std::pair{0, 0}, {1, 1}, {20, 2}, {600, 27}, {1800, 52}, {3600, 76}}) {
        EXPECT_EQ(GetGemPrice(seconds), gems) << seconds;
    }
}

TEST_F(TrainingTest, APriceBeyond32BitsDoesNotWrap) {
    ForceStatTable& level = CDataManager::dicForceStatTable.At(kFirstForce).front();
    const ForceStatTable original = level;
    // A hundred steps cost 3,000,000,000, more than a signed 32-bit number holds. Wrapped, the
    // price would be negative and would pass a check against the wallet.
    level.traningPoint_Value = 30'000'000;
    level.maxTraningCount = 200;
    // Pays for two single steps and one hundred, 3,060,000,000 in all. The 7 points left over make
    // the second tap on x100Button fail.
    Wallet().trainingPoint = 3'060'000'007;
    OpenTrainingScreen(eSkillType::ForceActiveSkill);
    for (const char* button : {"x1Button", "x1Button", "x100Button", "x100Button"}) {
        screen.Tap(std::string("ForceStatInfo[0]/") + button);
    }
    EXPECT_EQ(Wallet().trainingPoint, 7);
    EXPECT_EQ(Force().forceStep, 102);
    // The chart is shared with other tests, so the row is put back. The checks above are EXPECTs,
    // which let the test run on to this line.
    level = original;
}

TEST_F(TrainingTest, AForceNeedsWeaponPointsFromItsFourthLevel) {
    Force().forceLevel = 4;
    // Gold is plentiful, so the weapon points are the coin that is missing.
    Wallet().gold = 1'000'000;
    Wallet().swordPoint = 4;
    EXPECT_EQ(FindMissingUpgradeCoin(TrainableSkill(Force())), "Sword");
    Wallet().swordPoint = 6;
    EXPECT_EQ(FindMissingUpgradeCoin(TrainableSkill(Force())), std::nullopt);
    StartUpgrade(TrainableSkill(Force()));
    // The upgrade takes 5 points, which is why 4 were too few and 6 leave 1.
    EXPECT_EQ(Wallet().swordPoint, 1);
}

TEST_F(TrainingTest, TheGuidesLessonAllowsOnlyItsTenStepsOfItsForce) {
    user().guideMissionData.guideMissionNumber = 5;
    Wallet().trainingPoint = 1000;
    OpenTrainingScreen(eSkillType::ForceActiveSkill);
    screen.Tap("ForceStatInfo[1]/x1Button");
    // Twelve taps buy ten steps at 5 points each, so 1000 falls to 950. The last two taps, and the
    // one on the other force, are free because they are refused.
    for (int tap = 0; tap < 12; ++tap) {
        screen.Tap("ForceStatInfo[0]/x1Button");
    }
    EXPECT_TRUE(guide.IsCompleteGuideMission());
    EXPECT_EQ(Wallet().trainingPoint, 950);
}

TEST_F(TrainingTest, TheFiltersCombineAndStartOnTheWeaponInHandOnceTheGuideAllows) {
    user().guideMissionData.guideMissionNumber = 9;
    OpenTrainingScreen(eSkillType::ForceActiveSkill);
    // The weapon filter leaves six rows, 0 to 5. The attribute filter then narrows those, and
    // opening both again shows at least 24.
    EXPECT_TRUE(screen.IsVisible("ForceStatInfo[5]"));
    EXPECT_FALSE(screen.IsVisible("ForceStatInfo[6]"));
    screen.Tap("attributeRock");
    EXPECT_EQ(screen.TextOf("ForceStatInfo[0]/nameText"), TrainableSkill(Force(102)).Name());
    screen.Tap("weaponAll");
    screen.Tap("attributeAll");
    EXPECT_TRUE(screen.IsVisible("ForceStatInfo[23]"));
}

TEST_F(TrainingTest, ASetStepShowsWhatLimitUpsAddOnlyWhileItsPiecesAreWorn) {
    user().liItemDatas.clear();
    EquipmentStatTable set;
    for (const auto& [id, grades] : CDataManager::dicEquipmentStatTable) {
        const EquipmentStatTable* piece = FindGradeRow(id, 9); // Three limit-ups.
        // The first piece found decides the set; pieces of other sets are skipped from then on.
        if (piece && piece->setGroupId != 0 && (set.setGroupId == 0 || set.setGroupId == piece->setGroupId)) {
            set = *piece;
            user().liItemDatas.push_back(MakeItem({.itemId = id, .grade = 9, .equipmentState = "Sword"}));
        }
    }
    // The chart row was copied into set, so these values change nothing for other tests.
    set.dicSetPassivePartsLimitCounts = {{2, 5}, {3, 10}};
    set.dicSetPassivePartsLimitValues = {{2, {0.5f, 2}}};

    auto& row = Spawn<PassiveSkill>(Node::Of(Layer::Scene));
    // Two pieces bring 6 limit-ups, which reach the count of 5 but not 10, so 0.5 is added to 2.5.
    // One piece brings 3 and reaches neither. The larger number has to come first, because resize
    // can only drop pieces here; growing the list would add empty ones.
    for (const auto& [worn, text] : {std::pair{2, "Attack +3(▲0.5)"}, {1, "Attack +2.5"}}) {
        user().liItemDatas.resize(worn);
        row.SetItemSetPassiveSkill(set, worn, 2, {"Attack_Up_Val", 0, 2.5f}, true);
        EXPECT_EQ(screen.TextOf("passiveActivateLevelText"), "2 pieces");
        EXPECT_EQ(screen.TextOf("passiveInfoText"), text);
    }
}

TEST_F(TrainingTest, EveryScreenFitsInEveryLanguage) {
    user().playerData.level = 10;
    Wallet().gold = 12'480'300;
    Wallet().trainingPoint = 4'420;
    Wallet().swordPoint = 1'240;
    const std::vector<TrainableSkill> forces = TrainableSkill::All(eSkillType::ForceActiveSkill);
    for (const auto& [index, level, step] : {std::tuple{0, 20, 200}, {1, 6, 999}, {2, 5, 42}, {3, 2, 8}}) {
        forces[index].level = level;
        forces[index].step = step;
    }
    Buff().buffStep = 20;
    // The handle is const, but its members refer to the record, so the assignments below still
    // change the player's data.
    const TrainableSkill& running = forces[1];
    running.isActivating = true;
    running.upgradeEndTime = Now().AddSeconds(95);

    for (const LanguageState language : kLanguages) {
        SetCurrentLanguage(language);
        const auto look = [&](const std::string& name) {
            Inspect(name + "-" + std::string(LanguageCode(language)));
            // Closes what the picture showed and runs a frame, so the next screen opens on its
            // own.
            CPopupManager::Instance().CloseAllPopups();
            Step();
        };
        OpenTrainingScreen(eSkillType::ForceActiveSkill);
        // Two purchases bring out the larger steps, so the picture includes them.
        screen.Tap("ForceStatInfo[2]/x1Button");
        screen.Tap("ForceStatInfo[2]/x1Button");
        look("forces");
        OpenTrainingScreen(eSkillType::ForceActiveSkill);
        screen.Tap("ForceStatInfo[1]/infoButton");
        look("force-details");
        OpenTrainingScreen(eSkillType::BuffActiveSkill);
        look("buffs");
        OpenUpgradeOffer(running, {});
        look("offer");
        OpenRunningUpgrade(running);
        look("running");
        OpenCompletedUpgrade(TrainableSkill(Buff()));
        look("complete");
    }
}

} // namespace
} // namespace varnok
