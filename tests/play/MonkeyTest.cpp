/*
 * Tests the tools behind the automatic player: the comparison of a player's tables with the
 * server's rows, the ledger that notices lost progress at login, and the monkey's search for a way
 * back to the lobby. The first fixture works on a veteran's data, the second on a monkey watching
 * taps made by the test, and the last ones let the monkey search by itself. Several tests wrap the
 * game's interceptor or step hook, calling the one already there first so that the monkey keeps
 * seeing what happens.
 */
#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "lobby/rewards/LevelUpPopup_Lobby.h"
#include "stages/rift/RiftStageClearPopup.h"
#include "state/tables/UserTable.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/monkey/Monkey.h"
#include "tools/playtest/monkey/ProgressLedger.h"
#include "tools/playtest/monkey/ServerRows.h"

namespace varnok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A veteran, whom every table describes, saved whole.
class MonkeyChecks : public PlayTest {
protected:
    void SetUp() override {
        game.Enter();
        game.BecomeVeteran();
        usn = CDataManager::usn();
    }

    int64_t usn = 0;
};

TEST_F(MonkeyChecks, EveryTableIsHeldAgainstTheServersRowAndAPlantedFaultInAnyOfThemIsNamed) {
    ASSERT_THAT(ServerRows::FindDifferences(user(), usn), IsEmpty());

    // No row exists under the next number, so each table must yield exactly one message, in the
    // order of the table names.
    const std::vector<std::string> ofAStranger = ServerRows::FindDifferences(user(), usn + 1);
    ASSERT_EQ(ofAStranger.size(), kUserDataTableNames.size());
    for (size_t i = 0; i < kUserDataTableNames.size(); ++i) {
        EXPECT_EQ(ofAStranger[i], std::string(kUserDataTableNames[i]) + ": the server keeps no row");
    }

    for (const std::string_view table : kUserDataTableNames) {
        if (table.starts_with("Rank_")) {
            continue; // Nothing is read from them, so only their presence counts.
        }
        // The row is copied before it is spoilt and put back at the end of the round. Otherwise
        // the next table's check would find two differences and ElementsAre, which expects one,
        // would fail.
        const std::string kept = *ServerRows::Find(usn, table);
        const Json written = FindUserTable(table)->write(user()).GetParam();
        ASSERT_FALSE(written.Members().empty()) << table;
        Json planted = Json::Parse(kept);
        // The first field that the table writes is replaced, so the fault lies in a field that the
        // comparison is bound to read.
        planted.Set(written.Members().front().first, "planted");
        ServerRows::Put(usn, table, planted.Dump());
        EXPECT_THAT(ServerRows::FindDifferences(user(), usn),
                    ElementsAre(AllOf(StartsWith(std::string(table) + ": "), HasSubstr("\"planted\" on the server"))));
        ServerRows::Put(usn, table, kept);
    }
}

TEST_F(MonkeyChecks, ALoginThatLostASavedFigureIsCaught) {
    ProgressLedger ledger;
    ledger.NoteSave("CoinData");
    ledger.NoteSave("StageData");
    EXPECT_NO_THROW(ledger.CheckLogin());
    // One stage less than at the save is enough. CoinData stays unchanged, so the message has to
    // name StageData.
    user().stageData.normalPossibleStage -= 1;
    try {
        ledger.CheckLogin();
        ADD_FAILURE() << "a lost stage passed";
    } catch (const PlaytestFailure& failure) {
        EXPECT_THAT(failure.what(), StartsWith("StageData was saved as"));
    }
}

TEST_F(MonkeyChecks, AClearWhoseOtherTableIsLostMayBeUndoneUntilThatTableReachesTheServer) {
    ProgressLedger ledger;
    // With a stage of 50, the clear makes it 51 and StageData is saved at that, but the
    // first-clear save is lost. A login that returns to 50 is therefore accepted.
    user().stageData.normalPossibleStage += 1;
    ledger.NoteLostSave("StageFirstClearData");
    ledger.NoteSave("StageData");
    user().stageData.normalPossibleStage -= 1;
    EXPECT_NO_THROW(ledger.CheckLogin()) << "the login undid the half-saved clear";

    // Now both tables reach the server at 50, so the allowance is over and a fall to 49 must be
    // reported.
    ledger.NoteSave("StageFirstClearData");
    ledger.NoteSave("StageData");
    user().stageData.normalPossibleStage -= 1;
    EXPECT_THAT([&] { ledger.CheckLogin(); },
                testing::ThrowsMessage<PlaytestFailure>(StartsWith("StageData was saved as")));
}

/// The veteran whom the monkey plays, in the lobby, watched by a monkey that has made no move yet.
class MonkeysVeteran : public PlayTest {
protected:
    void SetUp() override {
        game.Enter();
        MakeMonkeysVeteran(game);
    }

    // As a member it is built before SetUp runs, so it is already watching when the game is
    // entered.
    Monkey monkey{game, 1};
};

TEST_F(MonkeysVeteran, ASweepPlacedInItsTabCountsAsOpenedOnceItShowsAndTheGuildFormNever) {
    const std::string sweep = "popups/stages/daily/DailyStageFastClearPopup";
    game.TapWhenReady("battleButton");
    game.Tap("dailyCard/cardButton");
    game.Tap("StageRow[0]/stageButton");
    // The sweep sits inside the daily tab, so showing the tab alone must not count as opening it.
    EXPECT_THAT(monkey.UnopenedPopups(), Contains(sweep)) << "the tab that holds it is not the sweep";

    game.Tap("fastClearButton");
    ASSERT_TRUE(Shows("dailyStageFastClearPopup/closeButton"));
    const std::vector<std::string> unopened = monkey.UnopenedPopups();
    EXPECT_THAT(unopened, Not(Contains(sweep)));
    // The guild form has not been shown here, yet it must not be listed as something still to
    // open.
    EXPECT_THAT(unopened, Not(Contains("popups/chat/GuildCreatePanel")));
}

TEST_F(MonkeysVeteran, GradesUpWhatHeWearsLimitsUpHisSwordAndWinsTheDeepRiftsFirstFloorByTaps) {
    game.TapWhenReady("equipmentTab");
    game.Tap("styleButtons/weaponSword");
    game.Tap("equipSlot0/slotButton");
    game.Tap("itemInfoPopup/limitUpButton");
    game.Back();
    game.Tap("styleButtons/weaponSpear");
    game.Tap("equipSlot1/slotButton");
    game.Tap("itemInfoPopup/gradeUpButton");
    game.Tap("GradeUpgradePopup/itemSlotRoot/ItemSlot[0]/slotButton");
    game.Tap("addFinalMaterialButton");
    // Stops as soon as no popup is left, because one more Back in the bare lobby would raise the
    // exit popup. The bound of four keeps a popup that will not close from looping forever.
    for (int popups = 0; popups < 4 && !TopPopup().empty(); ++popups) {
        game.Back();
    }

    game.TapWhenReady("battleButton");
    game.Tap("riftHardCard/cardButton");
    game.Tap("battleStartButton");
    constexpr double kLongestBattleSeconds = 330;
    // The battle is won without further taps; the limit belongs to this wait alone and fails the
    // test if no win comes.
    game.WaitFor(
        "the deep rift's win", [] { return CPopupManager::Instance().IsOpenPopup<RiftStageClearPopup>(); },
        kLongestBattleSeconds);

    const std::vector<std::string> unopened = monkey.UnopenedPopups();
    for (const std::string_view popup :
         {"growth/limit/LimitUpgradePopup", "growth/equipment/GradeAddMaterialCompletePopup",
          "stages/rift/RiftHardStageClearPopup"}) {
        EXPECT_THAT(unopened, Not(Contains("popups/" + std::string(popup))));
    }
}

TEST_F(MonkeysVeteran, AMaterialChosenDrawsTheFingerToTheButtonBesideTheBarItFills) {
    game.TapWhenReady("equipmentTab");
    game.Tap("styleButtons/weaponSpear");
    game.Tap("equipSlot1/slotButton");
    game.Tap("itemInfoPopup/gradeUpButton");
    const std::string cell = "GradeUpgradePopup/itemSlotRoot/ItemSlot[0]/slotButton";
    // The screen is recorded before the tap, because WhereTapChanged finds the place by comparing
    // the two states. The full path of the tapped cell is kept from the first one.
    const std::vector<NodeReport> before = game.Screen().Dump();
    const auto found = std::ranges::find_if(before, [&](const NodeReport& node) { return node.path.ends_with(cell); });
    ASSERT_NE(found, before.end());
    const std::string tapped = found->path;
    game.Tap(cell);
    const std::string near = WhereTapChanged(tapped, before, game.Screen().Dump());
    EXPECT_THAT(near, testing::EndsWith("GradeUpgradePopup/materialAddPopup"));

    std::vector<std::string> beside;
    for (const NodeReport& node : game.Screen().Dump()) {
        // The added slash limits the search to nodes inside the popup; without it, a neighbour
        // whose name merely begins the same would match too.
        if (node.tappable && node.path.starts_with(near + '/')) {
            beside.push_back(node.path);
        }
    }
    EXPECT_THAT(beside, ElementsAre(testing::EndsWith("addFinalMaterialButton")));
    // Two equal states give an empty path, which is how a tap without effect is told from one that
    // changed something.
    EXPECT_EQ(WhereTapChanged(tapped, before, before), "") << "nothing changed";
}

using MonkeysWayOut = PlayTest;

TEST_F(MonkeysWayOut, AServerThatNoLongerAnswersLeavesNoWayIntoTheGame) {
    game.Enter();
    Monkey monkey(game, 1);
    // The interceptor in place is copied into the new one and still called, but its answer is
    // dropped: the reply is lost each time, so the load cannot finish.
    game.interceptor = [monkeysOwn = game.interceptor](const HttpRequest& request) {
        monkeysOwn(request);
        return HttpInterception::LoseReply();
    };
    game.Relaunch();
    EXPECT_THAT([&] { monkey.FindWayOut(); },
                testing::ThrowsMessage<PlaytestFailure>(HasSubstr("there is no way out in the scene HomeScene")));
}

TEST_F(MonkeysWayOut, EveryUnpaidLevelIsAStepOutNotAMoveLost) {
    // A player back after weeks away is paid level by level, one popup each, and more of them than one search allows.
    game.Enter();
    // The highest level with nothing paid leaves a reward due for each level, and claiming one
    // opens the next.
    user().playerData.level = CDataManager::dicLevelTable.Count();
    user().playerData.gainRewardGemLevel = 0;
    user().SetDataInfo("PlayerData", true);
    ASSERT_TRUE(LevelUpPopup_Lobby::OpenIfDue());
    Monkey monkey(game, 1);
    monkey.FindWayOut();
    EXPECT_EQ(user().playerData.gainRewardGemLevel, user().playerData.level);
}

/// A search for the lobby that begins at the settings, where its first move raises the hero to the last level, as a tap
/// on the developer menu's top level does, and the claims of the levels open over the settings one by one.
class MonkeysWayOutOfAChain : public PlayTest {
protected:
    void SetUp() override {
        game.Enter();
        game.Tap("menuButton");
        game.TapWhenReady("settingButton");
        game.Wait(1);
        // The hook is set once the settings are open, so the chain starts at the monkey's first
        // step. openedOver holds a value from then on and keeps the level from being raised again
        // when the settings reappear.
        game.afterStep = [this, monkeysOwn = game.afterStep] {
            monkeysOwn();
            if (!openedOver && TopPopup() == "SettingPopup") {
                openedOver = "SettingPopup";
                user().playerData.level = CDataManager::dicLevelTable.Count();
                LevelUpPopup_Lobby::OpenIfDue();
            }
        };
    }

    /// Its first move leaves the settings open.
    Monkey monkey{game, 3};
    /// Where the chain began.
    std::optional<std::string> openedOver;
};

TEST_F(MonkeysWayOutOfAChain, EachLevelPaidOverThePopupThatTheSearchFacesIsAStepOut) {
    monkey.FindWayOut();
    // Without this check the test could pass without a chain, as a search that left the settings
    // early would have no level to pay.
    ASSERT_EQ(openedOver, "SettingPopup") << "the search left the settings before the chain opened";
    EXPECT_EQ(user().playerData.gainRewardGemLevel, user().playerData.level);
}

TEST_F(MonkeysWayOutOfAChain, AChainThatNeverEndsIsStillNoWayOut) {
    // Each claim pays the same level again, as if the save of the last had never been.
    game.afterStep = [this, chainsOwn = game.afterStep] {
        chainsOwn();
        // A claim that moves the paid level from 1 to 2 is set back to 1 after the step, so the
        // popup keeps coming. The search must then give up and name it.
        user().playerData.gainRewardGemLevel = std::min(user().playerData.gainRewardGemLevel, 1);
    };
    EXPECT_THAT([&] { monkey.FindWayOut(); },
                testing::ThrowsMessage<PlaytestFailure>(
                    HasSubstr("there is no way out in the scene LobbyScene under LevelUpPopup_Lobby")));
    EXPECT_EQ(openedOver, "SettingPopup");
}

TEST_F(MonkeysWayOut, AfterALostReplyToAnyRequestOfTheLoadTheLobbyCanStillBeReached) {
    game.Enter();
    Monkey monkey(game, 1);
    std::set<std::string> lostBefore;
    std::string losing;
    int toLose = 0;
    game.interceptor = [&, monkeysOwn = game.interceptor](const HttpRequest& request) {
        monkeysOwn(request);
        const std::optional<Json> data = Json::TryParse(request.Field("data"));
        const std::string command = request.Field("request") + (data ? " " + SafeGetString(*data, "table", "") : "");
        // Replies are lost during the load alone. In the lobby, and for requests without a
        // command, nothing is touched.
        if (request.Field("request").empty() || CSceneManager::eNowScene() == eScene::LobbyScene) {
            return HttpInterception();
        }
        // The first command not yet tried becomes the one to lose. While it is set, the left side
        // is false and insert is not run, so other new commands wait for a later relaunch.
        if (losing.empty() && lostBefore.insert(command).second) {
            losing = command;
            toLose = 2; // The link asks once more before it gives up.
        }
        if (command == losing && toLose > 0) {
            --toLose;
            return HttpInterception::LoseReply();
        }
        return HttpInterception();
    };
    // Each round tries one more command. When a relaunch meets none that is new, losing stays
    // empty and the loop ends, after one last search without lost replies.
    do {
        losing.clear();
        game.Relaunch();
        EXPECT_NO_THROW(monkey.FindWayOut()) << "after the lost replies to " << losing;
    } while (!losing.empty());
    EXPECT_GT(lostBefore.size(), kUserDataTableNames.size());
}

} // namespace
} // namespace varnok
