/*
 * Drives the game through scripted tours that each bring the player's record into a chosen state,
 * walk the screens by tapping named widgets, and take named pictures on the way. The usual course
 * is to enter the game, write into the record or the tables, rebuild the lobby where it has to
 * show the change, and then walk. In a walk, an Open leaves its screen up for the steps after it,
 * while a Visit is followed by steps on the screen before it, so the order of the stops decides
 * which widgets can be found. AllTours gathers these tours and those defined elsewhere into one
 * list of functions.
 */
#include "base/Paths.h"
#include "chat/GuildCreatePanel.h"
#include "collections/BookPopup.h"
#include "collections/CollectionInsertPopup.h"
#include "collections/CollectionPopup.h"
#include "collections/VarnokLegacyPopup.h"
#include "collections/VarnokTitlePopup.h"
#include "core/define/Grades.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "growth/training/SkillScreens.h"
#include "platform/CAdManager.h"
#include "platform/CCorvexManager.h"
#include "rules/items/MaterialFilter.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "rules/upgrades/Potentials.h"
#include "sdk/standin/StandInSdk.h"
#include "server/Operator.h"
#include "stages/entry/BattleStart.h"
#include "state/BattleSelection.h"
#include "state/UserData.h"
#include "tools/playtest/Veteran.h"
#include "tools/playtest/gallery/Gallery.h"
#include "widgets/StatusInfo.h"
#include "widgets/draws/SelectedGachaPopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

/// Makes the lobby show what was changed in the player.
void RebuildLobby(Playtest& game) {
    // The lobby is changed to anew even when it is already showing, and Enter then brings the game
    // back to it. Callers write to the player first and call this afterwards; a change made after
    // it needs another call to be sure of showing in the lobby.
    CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
    game.Wait(2);
    game.Enter();
}

// A new player's way from the title to his first lobby. It starts on the title itself, so Enter is
// not called until the nickname is asked for, and each picture depends on the step before it
// having been passed.
void FirstMinutes(Tour& tour) {
    Playtest& game = tour.game;
    game.Until("gameStartButton");
    tour.Look("title");
    // With nothing opened over the title, going back brings up the question pictured as
    // title-exit. The end of the tour does the same from the lobby.
    game.Back();
    tour.LookAndLeave("title-exit");
    tour.Walk({
        stop::Open("gameStartButton", "sign-in"),
        stop::Visit("CORVEX/providerButton", "sign-in-account"),
        stop::Tap("guestButton"),
    });
    // The loading popup goes by itself, so its visibility is polled and the picture taken at once,
    // before the tour moves on to the story.
    game.WaitFor("the loading popup", [&] { return game.Screen().IsVisible("LoadingPopup"); });
    tour.Shot("loading");
    game.Until("CutScenePopup");
    tour.Look("story-title");
    tour.Visit("CutScenePopup/nextButton", "story");
    game.Wait(1);
    tour.Look("nickname");
    game.Enter();
    game.Wait(2);
    tour.Shot("lobby-new");
    tour.Walk({
        stop::Tap("battleButton"),
        stop::Open("normalStageButton", "stages-new"),
        stop::Back(),
        stop::Back(),
        stop::Open("forceButton", "lobby-refusal"),
    });
    game.Wait(2);
    game.Back();
    tour.LookAndLeave("exit");
}

/// The number of the first step of the guide that asks for this.
int FirstStepOfType(std::string_view missionType) {
    // The key of the first matching row is returned, in the table's own order of iteration.
    // Looking the step up by what it asks for keeps the tour right when steps are added to the
    // guide or renumbered.
    for (const auto& [step, row] : CDataManager::dicGuideMissionTable) {
        if (row.mission_Type == missionType) {
            return step;
        }
    }
    // A mission type that no row has stops the tour here, instead of letting it picture the guide
    // at some unrelated step.
    throw std::runtime_error(fmt::format("no step of the guide asks for {}", missionType));
}

/// The guide points at the Buff Shrine, the step at which it opens; at the bottom bar's force and buff tabs, whose
/// hands stand over the chat's bar below the locked forge's sign, with their captions beside them, clear of it; and at
/// the pet tab, whose hand rises to just below the hero's title; there the pets' menu opens with nothing chosen.
void GuideAtTheShrine(Tour& tour) {
    tour.game.Enter();
    // The step is read from the game's constants, not written out, and has to be set before the
    // rebuild, since the hand is pictured in the lobby that the rebuild makes.
    TourPlayer().guideMissionData.guideMissionNumber = CDataManager::GetConst("Unlock_Lobby_Buff");
    RebuildLobby(tour.game);
    tour.game.Wait(2);
    tour.Shot("lobby-guide-buff");
    // Only the first entry is spelled as a std::pair; the bare braces after it take their type
    // from it. Both halves become plain character pointers, so literals of different lengths fit
    // the one list.
    for (const auto& [missionType, shot] : {std::pair{"Force_Menu_Equiped_Force", "lobby-guide-force-tab"},
                                            {"Lobby_Buff_Menu", "lobby-guide-buff-tab"},
                                            {"Pet_Menu_Level_Up", "lobby-guide-pet-tab"}}) {
        TourPlayer().guideMissionData.guideMissionNumber = FirstStepOfType(missionType);
        RebuildLobby(tour.game);
        tour.game.Wait(2);
        tour.Shot(shot);
    }
    // He owns no pet yet, so none is chosen.
    tour.Visit("petTab", "pets-none");
}

void Return(Tour& tour) {
    // Five hours, which comes to 18,000 seconds, handed to Relaunch as the time spent away.
    constexpr double kSecondsAway = 5 * 60 * 60;
    tour.game.Enter();
    TourPlayer().playerData.level = 2;
    TourPlayer().SetPlayerData(true);
    // The level is set before this, so that it is part of what the player comes back to. After the
    // relaunch the game stands at its title again, which is why the start button is tapped next.
    tour.game.Relaunch(kSecondsAway);
    tour.game.TapWhenReady("gameStartButton");
    tour.game.Until("OfflineRewardPopup");
    tour.Look("offline-reward");
    tour.game.TapWhenReady("rewardGainButton");
    // The level's reward shows only once the popup with the offline gains is confirmed, so the two
    // are taken in this order.
    tour.Open("ContentsGainPopup/okButton", "level-reward");
}

void Lobby(Tour& tour) {
    EnterAsVeteran(tour.game);
    tour.game.Wait(2);
    tour.Shot("lobby");
    tour.Walk({
        stop::Visit("profileButton", "status"),
        stop::Visit("mindButton", "mind"),
        stop::Visit("buffTab", "buff-equip"),
        stop::Visit("varnokMissionIcon", "progress-missions"),
        stop::Open("equipmentTab", "bag"),
        stop::Visit("detailStatusButton", "bag-status"),
        stop::Open("ItemSlot[0]/slotButton", "bag-item"),
        stop::Visit("potentialButton", "potentials"),
        stop::Open("itemDetailInfoButton", "item-detail"),
        stop::Visit("LimitUpPassivePreView[0]/rateButton", "potential-rates"),
        stop::Back(),
    });
    // One loop serves both axes: each number from 1 up to and including kTopGrade is ticked as a
    // rarity and as a count of stars. The ticks go straight into the sell setting, before the sale
    // is opened and pictured.
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Rarity, grade, true);
        MaterialFilter{eMaterialSetting::SellSetting}.SetTicked(MaterialFilter::Axis::Stars, grade, true);
    }
    tour.Walk({
        stop::Visit("autoSellButton", "bag-sale"),
        stop::Lobby(),
        stop::Open("forceTab", "force-equip"),
        stop::Open("ForceSlot[3]/slotButton", "force-equip-details"),
        stop::Open("equipmentButton", "force-equip-slots"),
        stop::Lobby(),
        stop::Open("menuButton", "menu"),
        stop::Visit("missionButton", "missions"),
        stop::Visit("coinBagButton", "coin-bag"),
        stop::Visit("cutSceneButton", "stories"),
        stop::Open("settingButton", "settings"),
        stop::Visit("languageButton", "languages"),
    });
#ifdef VARNOK_DEVTOOLS
    // This goes on from the settings, which the walk above left open; the languages were only
    // visited. A stop added at the end of that walk would change where this one begins.
    tour.Walk({
        stop::Open("developerButton", "developer-menu"),
        stop::Visit("DeveloperMenuPopup/couponButton", "coupon"),
    });
    tour.game.Tap("DeveloperMenuPopup/damageTestButton");
    // Once the post's banner has gone and the first blows have landed.
    constexpr double kBlowsLanded = 5;
    Await(tour, "Ui_DPSTest/damageText", "damage-test", kBlowsLanded);
#endif
}

/// The forge: a main type's boxes, a draw's result, the rates and both compositions.
void Forge(Tour& tour) {
    EnterAsVeteran(tour.game);
    tour.Walk({
        stop::Open("forgeButton", "forge"),
        stop::Open("weaponButton", "forge-boxes"),
        stop::Visit("commonBox/rateInfoButton", "forge-rates"),
        stop::Open("commonBox/price2Button", "forge-box"),
        stop::Tap("openBoxButton"),
    });
    // Once every piece of the draw has come out of the box.
    constexpr double kDrawOut = 3;
    tour.game.Wait(kDrawOut);
    tour.Shot("forge-result");
    // The rare box gives one piece, and then cools with its button grey.
    tour.Walk({
        stop::Back(),
        stop::Tap("rareBox/price1Button"),
        stop::Tap("openBoxButton"),
    });
    tour.game.Wait(kDrawOut);
    tour.Shot("forge-result-one");
    // One step back from the result leads to the boxes, where the rare one is now cooling. The
    // Back that starts the next walk leaves the boxes for the forge, where the compositions are
    // chosen.
    tour.game.Back();
    tour.Look("forge-boxes-cooling");
    tour.Walk({
        stop::Back(),
        stop::Open("compositeButton", "forge-compose-choice"),
        stop::Open("selectCompositeButton", "forge-compose"),
        stop::Lobby(),
    });
    // The select box is opened from code, with a callback that does nothing, because the tour
    // wants its picture and not the choice.
    OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup(
        "Legend_Weapon", CDataManager::GetStrExTableLocale(TextId::LegendSelectTitle), [] {});
    tour.game.Wait(1);
    tour.Look("select-box");
    // The popup was opened by hand on top of the lobby, so it is cleared away here and the tour
    // ends with none open.
    CPopupManager::Instance().CloseAllPopups();
}

/// A sword of a set at grade 7 and its full level, its first potential open, with a copy of it to limit it up with.
void LimitUp(Tour& tour) {
    constexpr int kSetSword = 1501;
    constexpr int kTopLevel = 100;
    EnterAsVeteran(tour.game);
    // With the veteran's own items gone, the bag holds just the two swords added below, and the
    // slot numbers in the walk are predictable: slot 0 of the bag is the sword, and slot 0 of the
    // limit-up popup is its copy.
    TourPlayer().liItemDatas.clear();
    ItemPtr sword = MakeItem({.itemId = kSetSword, .grade = 7, .itemLevel = kTopLevel});
    // Nothing is rolled: the sword's part 0 names a group of potentials, and the group's first
    // candidate is taken. The pictures therefore stay the same from run to run. The sword must
    // have that part, and its group at least one candidate.
    const EquipmentLimitTable& potential =
        Potentials::FindCandidates(Potentials::FindParts(*sword, 0)->limitUpPassiveGroupId).front();
    // The kind of the potential and its value sit in two parallel lists, so index 0 has to be
    // written in both. The value is the highest that the candidate allows.
    sword->liLimitUpPassiveType[0] = potential.limitPassiveSkillId;
    sword->liLimitUpPassiveValues[0] = static_cast<float>(potential.limitPassiveSkill_MaxValue);
    TourPlayer().AddItemData(sword);
    // The copy at the lowest grade that the set's sword comes in.
    TourPlayer().AddItemData(
        MakeItem({.itemId = kSetSword, .grade = CDataManager::dicEquipmentStatTable.At(kSetSword).front().minGrade}));
    tour.Walk({
        stop::Open("equipmentTab", "bag-limit-up-item"),
        stop::Open("ItemSlot[0]/slotButton", "bag-limit-up-panel"),
        stop::Visit("itemDetailInfoButton", "item-detail-set"),
        stop::Open("limitUpButton", "limit-up"),
        stop::Visit("LimitUpgradePopup/ItemSlot[0]/slotButton", "limit-up-material"),
    });
}

/// The operators have sent a veteran coins, an item, a box and a select box.
void Mailbox(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    // The mails are stamped with the game's own clock, carried over as Unix milliseconds in UTC,
    // so that sender and player agree on the time whatever the machine's clock says.
    const server::Time now(std::chrono::milliseconds(game.GetClock().UtcNow().ToUnixMilliseconds()));
    const server::Operator operators(Paths::Data() / "server");
    // The order of these four mails matters to the walk. Counted from 0, the box is Mail[2] and
    // the select box Mail[3]; once the box has been received and its mail is gone, the select box
    // moves up, so the second tap on Mail[2] opens it.
    operators.Mail(std::nullopt, {server::CoinGift{"Gem", 500}}, now);
    operators.Mail(std::nullopt, {server::ItemGift{110001}, "Mail_Gift", std::chrono::days(30)}, now);
    operators.Mail(std::nullopt, {server::GachaGift{"CommonBoxWeapon_10", 10}}, now);
    operators.Mail(std::nullopt, {server::RewardListGift{{{"Selected_Gacha", "Legend", 1}}, "LegendBox"}}, now);
    RebuildLobby(game);
    tour.Walk({
        stop::Open("mailButton", "mail"),
        stop::Open("Mail[2]/receiveButton", "draw-box"),
        stop::Open("ItemGachaOpenPopup/openBoxButton", "draw-result"),
    });
    game.Wait(3);
    tour.Shot("draw-result-open");
    game.Back();
    tour.Open("Mail[2]/receiveButton", "select-box");
}

/// A veteran part of the way through each login calendar, his stores of the time reward and today's play.
void Calendars(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    // Four days lie behind him and the flag is unset, so the next reward is the fifth day's. The
    // days are counted from 0, which makes it AttendanceDay[4] in the walk below.
    TourPlayer().beginnerAttendanceData = {4, false};
    TourPlayer().monthlyAttendanceData = {10, false};
    TourPlayer().seasonAttendanceData = {{40, false}, 0};
    RebuildLobby(game);
    tour.Walk({
        stop::Visit("timeRewardIcon", "time-reward"),
        stop::Visit("playTimeIcon", "play-time"),
        stop::Open("beginnerAttendanceIcon", "attendance-beginner"),
        stop::Open("BeginnerAttendancePopup/AttendanceDay[4]/button", "attendance-reward"),
        stop::Back(),
        stop::Back(),
        stop::Open("menuButton", "menu-badges"),
        stop::Visit("monthlyButton", "attendance-monthly"),
        stop::Visit("seasonButton", "attendance-season"),
    });
}

/// The veteran's first force and first buff are being upgraded.
void Training(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    // The widget and picture names are built from the kind: "force" gives forceButton,
    // ForceStatInfo[0]/x1Button and force-upgrade-running. A renamed widget therefore breaks the
    // pass of its own kind only.
    for (const std::string kind : {"force", "buff"}) {
        const std::string building = kind + "Button";
        const std::string row = kind == "force" ? "ForceStatInfo" : "BuffStatInfo";
        const TrainableSkill skill =
            TrainableSkill::All(kind == "force" ? eSkillType::ForceActiveSkill : eSkillType::BuffActiveSkill).front();
        // The upgrade already running is finished with gems first, through the question and its
        // confirmation. The training further down uses the same building after that.
        tour.Open(building, kind + "-upgrade-running");
        tour.Open("gemButton", kind + "-upgrade-question");
        tour.Open("ReconfirmTextPopup/okButton", kind + "-upgrade-done");
        game.Enter();
        // The offer is opened from code for the first skill of the kind, once Enter has left the
        // building's screen.
        OpenUpgradeOffer(skill, {});
        tour.LookAndLeave(kind + "-upgrade-offer");
        game.TapWhenReady(building);
        // The first training is done without a picture; the second tap on the same button is the
        // one that is pictured.
        game.TapWhenReady(row + "[0]/x1Button");
        tour.Open(row + "[0]/x1Button", kind + "-training");
        if (kind == "force") {
            tour.Visit(row + "[1]/infoButton", "force-details");
        }
        // The next kind's building is reached from the lobby, so each pass has to end there.
        game.Enter();
    }
}

void StageChoice(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    tour.Walk({
        stop::Open("battleButton", "battle-entry"),
        stop::Open("normalStageButton", "stages"),
        stop::Tap("hardModeButton"),
        stop::Tap("Chapter[0]/chapterButton"),
        stop::Open("StageRow[19]/stageButton", "stages-hard"),
        stop::Visit("efficiencyButton", "stage-yield"),
        stop::Visit("autoSellButton", "auto-sell"),
    });
    // The binding is a reference, so the counts are changed in the record itself. With every count
    // at 1, the sweep takes the last entry, and the start button after it leads to the refill
    // instead of a battle.
    for (auto& [id, limit] : TourPlayer().dicContentsLimitDatas) {
        limit.currentCount = 1;
    }
    tour.Walk({stop::Sweep("fastClearButton", "stage-sweep"), stop::Visit("battleStartButton", "stage-refill")});
}

// Expects the lobby and ends with the tap that starts the battle, without waiting for the battle
// to appear; the caller awaits what it needs. Chapter and row are counted from 0, so 0 and 9 mean
// the tenth row of the first chapter.
void StartStage(Playtest& game, int chapter, int row) {
    game.TapWhenReady("battleButton");
    game.TapWhenReady("normalStageButton");
    game.TapWhenReady(fmt::format("Chapter[{}]/chapterButton", chapter));
    game.TapWhenReady(fmt::format("StageRow[{}]/stageButton", row));
    game.TapWhenReady("battleStartButton");
}

void Victory(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    // One point short of what his level asks: if the table says 900, he has 899. The next
    // experience he gains then lifts him a level, and the in-game level-up popup that the walk
    // awaits can appear.
    TourPlayer().playerData.exp = CDataManager::dicLevelTable.At(TourPlayer().playerData.level).exp - 1;
    StartStage(game, 0, 9);
    tour.Walk({
        stop::Await("StageStartFadePopup", "battle-banner"),
        stop::Tap("autoButton"),
        stop::Await("MonsterHpBar", "battle"),
        stop::Open("returnButton", "battle-menu"),
        stop::Tap("resumeButton"),
        stop::Await("AppearBossDirectionPopup", "battle-boss"),
        stop::Await("LevelUpPopup_InGame", "battle-level-up"),
        stop::Await("StageClearPopup", "battle-victory"),
    });
}

void DailyTrials(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    game.TapWhenReady("battleButton");
    // The daily trials are tied to a step of the guide, so the step is set before their card is
    // tapped.
    TourPlayer().guideMissionData.guideMissionNumber =
        CDataManager::GetConst(ContentsUnlockKey::Unlock_Field_DailyStage);
    tour.Walk({
        stop::Open("dailyCard/cardButton", "daily-trials"),
        stop::Tap("StageRow[0]/stageButton"),
        stop::Sweep("fastClearButton", "daily-sweep"),
    });
    // The balance is set after the sweep, so it is exactly 1 whatever the sweep has left. The
    // ticket's picture then shows a known count, and there is a ticket for the battle on the
    // second row.
    TourPlayer().coinData.SetCurrentCoin("DailyStageTicket", 1);
    tour.Walk({
        stop::Visit("rightCountButton", "daily-ticket"),
        stop::Tap("StageRow[1]/stageButton"),
        stop::Tap("battleStartButton"),
        stop::Await("DailyWeaponStageClearPopup", "daily-victory"),
    });
}

void Ladders(Tour& tour) {
    Playtest& game = tour.game;
    EnterAsVeteran(game);
    PassEveryStep();
    TourPlayer().purchaseData.inventoryBagCount += 1; // Room for a box's piece.
    // The deeper ladders are laid out to be won by the veteran, so that their results can be pictured.
    MakeWinnable(CDataManager::dicPrisonStageTable.At(TourPlayer().stageData.prisonPossibleStage));
    MakeWinnable(CDataManager::dicTripStageTable.At(TourPlayer().stageData.tripPossibleStage));
    // Each name yields all that a pass needs: "Thief" gives the picture ladder-Thief, the card
    // thiefCard and the result ThiefStageClearPopup. Any name other than the first two falls
    // through to the prison's card, so a further ladder needs a branch of its own. The pass ends
    // in the lobby, where the next one finds its battle button.
    for (const std::string name : {"Wanted", "Thief", "Prison"}) {
        const std::string shot = fmt::format("ladder-{}", name);
        game.TapWhenReady("battleButton");
        tour.Open(fmt::format("{}Card/cardButton", name == "Thief"    ? "thief"
                                                   : name == "Wanted" ? "wanted"
                                                                      : "prison"),
                  shot);
        const std::string result = name + "StageClearPopup";
        tour.Walk({
            stop::Visit("rewardListButton", shot + "-prizes"),
            stop::Tap("battleStartButton"),
            stop::Await(result, shot + "-victory"),
            stop::Tap("lobbyButton"),
            stop::Lobby(),
        });
    }
    // The trip's own tab is still to come.
    BattleStart{.type = eStageBattleType::TripStage, .stageId = TourPlayer().stageData.tripPossibleStage}.Run();
    // This battle was started from code on the same trip stage that was made winnable above, so
    // its result can be awaited without any tab.
    Await(tour, "TripStageClearPopup", "trip-victory");
}

void Defeat(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    veteran::Progress(TourPlayer());
    // The whole of the player data is replaced, not just the level: every field that is not named
    // here falls back to its default. He keeps the progress set above but fights at level 10.
    TourPlayer().playerData = {.level = 10};
    RebuildLobby(game);
    // The ninth row of the third chapter, opened to him by the veteran's progress, is too much for
    // level 10, and the tour counts on his losing.
    StartStage(game, 2, 8);
    tour.Walk({
        stop::Tap("buffSkill/skillButton"),
        stop::Await("DynamicBuffViewer", "battle-beginner"),
        stop::Await("StageFailPopup", "battle-defeat"),
        stop::Tap("currentStageButton"),
        stop::Open("screenSaverButton", "battle-screen-saver"),
    });
}

void Platform(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    CCorvexManager::ShowTerms();
    tour.LookAndLeave("terms");
    CCorvexManager::ShowInquiry();
    tour.LookAndLeave("support");
    // The label is given as a text number and looked up in the current language; the value is
    // shown just as it is written here.
    const auto line = [](int labelText, const char* value) {
        return ConflictLine{CDataManager::GetStrExTableLocale(labelText), value};
    };
    CCorvexManager::PluginInstance()->FindChild<StandInSdk>()->ShowConflict(
        48, {line(44, "820"), line(45, "96,400"), line(46, "1,234,567")}, {});
    tour.LookAndLeave("account-conflict");
    CCorvexManager::DeleteAccount();
    tour.Visit("okButton", "account-deletion");
    // The video and the reminder are set off together, because one picture is meant to show both.
    CAdManager::ShowRewardedAd({});
    CCorvexManager::RegisterLocalPush(CCorvexManager::LocalPushId::TimeReward_Gold, 200, 203, 1);
    game.Wait(1);
    tour.LookAndLeave("video-and-reminder");
    game.Wait(5);
    // From here on every request is answered with a piece of HTML instead of a proper reply, and
    // writing the coins is what sends one. The interceptor is not taken out again, so this has to
    // stay the tour's last step.
    game.interceptor = [](const HttpRequest&) { return HttpInterception::Answer("<html>"); };
    TourPlayer().SetCoinData(true);
    Await(tour, "ServerEventPopup", "server-notice");
}

/// What no button leads to yet.
void Unlinked(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    // One entry for each kind of gain, so that a single popup shows how coins, items, pets,
    // costumes and titles are drawn. The title is simply the first in its table.
    OpenPopup<ContentsGainPopup>().SetContentsProductGain({
        {CoinGain{"Gem", 1'200}},
        {ItemData{.itemId = 1100, .grade = 3}},
        {PetData{.petId = PetData::KeyPetPanda}},
        {CostumeData{.costumeId = 1200}},
        {VarnokTitleData{.varnokTitleId = CDataManager::dicVarnokTitleTable.begin()->first}},
    });
    tour.LookAndLeave("rewards");
    // The long-term books open only at later steps of the guide than a tour reaches.
    OpenPopup<VarnokTitlePopup>().SetVarnokTitlePopup();
    tour.LookAndLeave("titles");
    OpenPopup<BookPopup>().SetBookPopup();
    tour.LookAndLeave("item-book");
    OpenPopup<CollectionPopup>().SetCollectionPopup();
    tour.Look("collection");
    tour.Open("CollectionSlot[0]/slotButton", "collection-item");
    // The collection and its item were opened and left standing, so the game is brought back to
    // the lobby before the next popup is opened from code.
    game.Enter();
    OpenPopup<CollectionInsertPopup>().SetCollectionInsertPopup(CDataManager::dicCollectionTable.begin()->second, 0);
    tour.LookAndLeave("collection-insert");
    // A wallet after weeks of play, whose counters take the room that they need.
    TourPlayer().coinData.SetCurrentCoin("Gold", 1'000'000);
    TourPlayer().coinData.SetCurrentCoin("TrainingPoint", 12'864'200);
    TourPlayer().coinData.SetCurrentCoin("Gem", 31'500);
    TourPlayer().coinData.SetCurrentCoin("RiftPoint", 124'000);
    OpenPopup<VarnokLegacyPopup>().SetVarnokLegacyPopup();
    tour.Look("legacies");
    tour.Walk({
        stop::Open("VarnokLegacyInfo[1]/explainButton", "legacy-explain"),
        stop::Visit("rateButton", "legacy-chances"),
        stop::Visit("purchaseOneButton", "legacy-draw"),
        stop::Lobby(),
    });

    // These widgets are put straight onto the popup layer and belong to no popup, so their places
    // are given by hand. Nothing here removes them, which is why they come last.
    const Node layer = Node::Of(Layer::Popups);
    const std::string caption = CDataManager::GetStrExTableLocale(TextId::Gem);
    Spawn<GuildCreatePanel>(layer).Root().SetPosition({440, 290});
    StatusInfo& stat = Spawn<StatusInfo>(layer);
    stat.SetStatusInfo(caption, "45", false);
    stat.Root().SetPosition({490, 385});
    Spawn<Widget>(layer, "UITextSideAttacher");
    tour.Look("spare-parts");
}

} // namespace

// Stands outside the unnamed namespace because tours in other files begin with it too. Gold,
// training points, level and experience get fixed values, so pictures of them do not vary.
void EnterAsVeteran(Playtest& game) {
    game.Enter();
    game.BecomeVeteran();
    // Every coin in the table gets the same balance first. Gold and training points are set after
    // the loop, since it would otherwise overwrite them.
    for (const auto& [coinType, coin] : CDataManager::dicCoinsTable) {
        TourPlayer().coinData.SetCurrentCoin(coinType, 3'150);
    }
    TourPlayer().coinData.SetCurrentCoin("Gold", 12'480'300);
    TourPlayer().coinData.SetCurrentCoin("TrainingPoint", 86'420);
    TourPlayer().playerData.level = 45;
    // The product is taken first: 900 becomes 1,800 and then 600. Written with 2 / 3 in front,
    // whole-number division would make it 0.
    TourPlayer().playerData.exp = CDataManager::dicLevelTable.At(45).exp * 2 / 3;
    RebuildLobby(game);
}

/// A sword one level short of its highest, levelled with another, then graded up with two more.
void EquipmentUpgrades(Tour& tour) {
    constexpr int kCommonSword = 1100;
    EnterAsVeteran(tour.game);
    TourPlayer().coinData.SetCurrentCoin("Gold", 1'000'000);
    TourPlayer().coinData.SetCurrentCoin("TrainingPoint", 100'000);
    TourPlayer().liItemDatas.clear();
    // The sword at level 19 is the one that is upgraded, and the other three are spent on it. One
    // lifts it to level 20, its highest; the two that remain are chosen as slots 0 and 1 of the
    // grade-up, which is then full.
    const auto add = [](ItemData item) { TourPlayer().AddItemData(MakeItem(std::move(item))); };
    add({.itemId = kCommonSword, .grade = 1, .itemLevel = 1});
    add({.itemId = kCommonSword, .grade = 1, .itemLevel = 1});
    add({.itemId = kCommonSword, .grade = 1, .itemLevel = 20});
    add({.itemId = kCommonSword, .grade = 1, .itemLevel = 19, .isLock = true});
    tour.game.Wait(1);
    tour.Walk({
        stop::Open("equipmentTab", "upgrade-bag"),
        stop::Open("ItemSlot[0]/slotButton", "upgrade-item"),
        stop::Open("levelUpgradeButton", "level-up"),
        stop::Open("LevelUpgradePopup/ItemSlot[0]/slotButton", "level-up-chosen"),
        stop::Open("LevelUpgradePopup/levelUpgradeButton", "level-up-result"),
    });
    // The result of the levelling is given three seconds before its close button is tapped, as the
    // grade-up is reached through that button.
    tour.game.Wait(3);
    tour.Walk({
        stop::Open("LevelUpgradeCompletePopup/closeButton", "grade-up"),
        stop::Visit("GradeUpgradePopup/materialSettingButton", "grade-up-filter"),
        stop::Open("GradeUpgradePopup/ItemSlot[0]/slotButton", "grade-up-chosen"),
        stop::Open("GradeUpgradePopup/ItemSlot[1]/slotButton", "grade-up-full"),
        stop::Open("addFinalMaterialButton", "grade-up-fill"),
    });
    tour.game.Wait(2);
    tour.Open("GradeAddMaterialCompletePopup/closeButton", "grade-up-ready");
}

/// The veteran owns a costume with a rolled potential, and a pet.
void Wardrobe(Tour& tour) {
    EnterAsVeteran(tour.game);
    constexpr int kFirstCostume = 100;
    constexpr float kRolled = 4;
    // Both changes come after the lobby was rebuilt and need no further rebuild, because they are
    // pictured on the costume and pet screens, which are opened later.
    TourPlayer().dicCostumeDatas.At(kFirstCostume).potentialValue = kRolled;
    TourPlayer().dicPetDatas.At(PetData::KeyPetDusty).isPurchase = true;
    tour.Walk({
        stop::Open("costumeTab", "costumes"),
        stop::Open("CostumePopup/potentialRateButton", "costume-rates"),
        stop::Back(),
        stop::Visit("CostumePopup/setButton", "costume-sets"),
        stop::Lobby(),
        stop::Visit("petTab", "pets"),
    });
}

// These tours are defined in files of their own and declared here just so that the list below can
// name them. A changed name or signature there must be matched here, or the program does not link.
void Raid(Tour& tour); // RaidTours.cpp
void Passes(Tour& tour);
void ShopTour(Tour& tour); // ShopTours.cpp
void Rankings(Tour& tour);
void Rifts(Tour& tour);
void Trip(Tour& tour);
void Chat(Tour& tour); // In ChatTours.cpp.

// The tours are plain functions without state of their own; all they work on comes in through the
// Tour. A new tour has to be added to this list as well as written, or whoever runs the list never
// sees it.
std::vector<void (*)(Tour&)> AllTours() {
    return {FirstMinutes, Lobby,    Mailbox,  Calendars,   Forge,    GuideAtTheShrine, EquipmentUpgrades,
            LimitUp,      Return,   Training, StageChoice, Victory,  DailyTrials,      Ladders,
            Defeat,       Platform, Unlinked, Raid,        Wardrobe, ShopTour,         Passes,
            Rankings,     Rifts,    Trip,     Chat};
}

} // namespace varnok
