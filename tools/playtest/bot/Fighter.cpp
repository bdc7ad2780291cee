/*
 * Plays battles the way a player would, each outing starting and ending in the lobby. A method
 * first asks the game's rules, through the user data, whether the stage is open to him, then taps
 * his way in, lets Fight watch the battle and leaves through ReturnToLobby. The road, the ladders,
 * the hard road and the rifts share one memory of defeats: NoteOutcome writes it, and DaresAgain
 * reads it to decide between a new try and something easier. The trials and the raid do not
 * consult it. Bag space matters as well, so the normal road and the rifts call MakeRoom before
 * they set out.
 */
#include "tools/playtest/bot/Fighter.h"

#include <fmt/format.h>

#include "battle/CGameManager.h"
#include "data/CDataManager.h"
#include "engine/services/Preferences.h"
#include "rules/CGameUtils.h"
#include "rules/items/MaterialFilter.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/raid/RaidEntry.h"
#include "rules/stages/Ladders.h"
#include "rules/stages/Rifts.h"
#include "rules/stages/Road.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"
#include "tools/playtest/bot/Lessons.h"
#include "tools/playtest/bot/Smith.h"

namespace varnok {
namespace {

// Limits both Fight and the raid's wait for its result, so a battle that never ends fails the
// playtest and does not hang it.
constexpr double kLongestFightSeconds = 600;
constexpr double kGlanceSeconds = 0.5;
// The first fight counts as one of them.
constexpr int kRepeatsPerOuting = 3;
// Strength is a product, so the growth may be spread: a tenth more attack and a tenth more hp give
// 1.1 * 1.1 = 1.21, which is enough.
constexpr double kGrowthBeforeRetry = 1.2;
/// More than an outing can drop: he sells before he sets out with less room than this.
constexpr int kRoomForAnOuting = 10;
constexpr char kRaidTicket[] = "RaidStageTicket";
constexpr std::string_view kLevelUpOk = "LevelUpPopup_Lobby/okButton";

// Never beyond the last stage. Once the road is finished this keeps naming that last stage, which
// is why DaresNextStage also asks whether it is cleared.
int NextStage() {
    return std::min(Road().kind().PossibleStage(CDataManager::userData()), Road().StageCount());
}

// Has no meaning by itself and is only compared with the strength stored at an earlier loss.
// Defense and criticals do not count. The cast comes first, so the whole product is computed in
// floating point.
double Strength() {
    const CharacterStatus hero = CurrentHero();
    return static_cast<double>(hero.attack) * hero.attackSpeed * hero.hp;
}

/// A full bag closes the stages that drop items, though a result still leads on into them.
bool CanStart(int stageId) {
    return HasBagSpace(CDataManager::userData(), Road().Row(stageId).dropBoxCountMax) &&
           !Road().IsBarred(CDataManager::userData(), stageId);
}

// The highest stage that passes, counting the one it starts from. Throws when not even stage 1
// passes, and also when the start is below 1.
template <class Test>
int FindStageDownFrom(int stageId, Test passes) {
    for (; stageId >= 1; --stageId) {
        if (passes(stageId)) {
            return stageId;
        }
    }
    throw PlaytestFailure(fmt::format("the bot is stuck: no stage can be started with {} items in the bag",
                                      CDataManager::userData().liItemDatas.size()));
}

} // namespace

// MakeRoom has to run while he is still in the lobby. It may also change his gear, so whether he
// dares the next stage is judged afterwards, on the strength he then has.
void Fighter::GoOut() {
    MakeRoom();
    hand.Tap("battleButton");
    hand.Tap("normalStageButton");
    ChooseNormalMode();
    DaresNextStage() ? TryNextStage() : RepeatEarlierStage();
}

// The guide's shortcut is used only when it points at the next stage or beyond and he dares to
// fight there; otherwise this is a plain outing. Both are settled before the first tap.
void Fighter::GoOutFor(int guidedStageId) {
    if (guidedStageId < NextStage() || !DaresNextStage()) {
        GoOut();
        return;
    }
    MakeRoom();
    hand.Tap("guideDirectPopupMove");
    ChooseNormalMode();
    TryNextStage();
}

void Fighter::ChooseNormalMode() {
    // The tab opens on the road that was last chosen, which may be the hard one.
    if (game.Wait(kGlanceSeconds); hand.CanTap("normalModeButton")) {
        hand.Tap("normalModeButton");
    }
}

// Uses items up before it sells them: wearing and feeding may free enough room, and the sale is
// the last resort. It does not promise room, so the callers still check the bag against the
// stage's largest drop.
void Fighter::MakeRoom() {
    if (HasBagSpace(CDataManager::userData(), kRoomForAnOuting)) {
        return;
    }
    smith.WearTheBest();
    // With Spare, gold is paid for a level-up only if that reaches the top level and leaves the
    // reserve for skill upgrades.
    smith.Improve(GoldUse::Spare);
    if (HasBagSpace(CDataManager::userData(), kRoomForAnOuting)) {
        return;
    }
    hand.Open("equipmentTab");
    // Every grade gets ticked for the sale, so WearTheBest must have run by now, or a better piece
    // still lying in the bag could go with the rest.
    TickEveryGrade(hand, eMaterialSetting::SellSetting, "");
    hand.Tap("autoSellButton");
    // With nothing to sell, the question does not open.
    if (game.Wait(1); hand.CanTap("AutoSellCheckPopup/okButton")) {
        hand.Tap("AutoSellCheckPopup/okButton");
    }
    hand.Close();
}

// A cleared next stage means that the road is finished, and from then on his outings are repeats.
bool Fighter::DaresNextStage() const {
    return !Road().IsCleared(CDataManager::userData(), NextStage()) && DaresAgain(eStageBattleType::NormalStage);
}

void Fighter::Start(int stageId, const Road& road) {
    // Chapters count from 1 and their buttons from 0. Whether the list shows depends on his
    // progress on the normal road, even when the stage is a hard one; on the hard road the button
    // must also be one that can be tapped.
    const int chapterId = road.Row(stageId).chapterId;
    // The chapter list shows once the normal road has left chapter 1.
    if (const std::string chapter = fmt::format("Chapter[{}]/chapterButton", chapterId - 1);
        Road().Row(NextStage()).chapterId > 1 && (!road.IsHard() || hand.CanTap(chapter))) {
        hand.Tap(chapter);
    }
    // Rows count from 0 within the chapter: if its first stage is 21, stage 23 is StageRow[2].
    // This needs the ids within a chapter to be consecutive.
    hand.Tap(fmt::format("StageRow[{}]/stageButton", stageId - road.ChapterRows(chapterId).front()->stage_TableId));
    hand.Tap("battleStartButton");
}

// If the bag is too full to start the target, he starts lower and goes on from the result window.
// With target 25 and 23 the highest he can start, he fights 23, 24 and 25, and a loss on the way
// ends the climb.
void Fighter::TryNextStage() {
    const int target = NextStage();
    int stageId = FindStageDownFrom(target, CanStart);
    Start(stageId);
    bool isWon = Fight();
    for (; isWon && stageId < target; ++stageId) {
        hand.Tap("nextStageButton");
        isWon = Fight();
    }
    // One outcome for the whole climb: a loss below the target holds him back from the target too.
    NoteOutcome(eStageBattleType::NormalStage, isWon);
    if (isWon) {
        // Passes on the losses since the previous first clear and sets the count back to 0. The
        // seconds are those of the last fight, which was the target's.
        timeline.NoteFirstClear(target, fightSeconds, std::exchange(losses, 0));
    } else {
        ++losses;
    }
    ReturnToLobby();
}

void Fighter::RepeatEarlierStage() {
    // Boss stages are left out, as he is here to gather strength and not to be tested.
    const auto isEasy = [](int stageId) { return CanStart(stageId) && !IsBossStage(Road().Row(stageId)); };
    Start(FindStageDownFrom(NextStage() - 1, isEasy));
    // Fight comes first in the condition, so three wins mean three fights and two taps on the
    // repeat button. A loss ends the outing at once.
    for (int fights = 1; Fight() && fights < kRepeatsPerOuting; ++fights) {
        hand.Tap("currentStageButton");
    }
    ReturnToLobby();
}

bool Fighter::PlayTrials(std::string_view path) {
    const UserData& user = CDataManager::userData();
    // Read once, before any fight: the same number sets the counter, goes into the timeline and
    // limits the fights waited for.
    const int64_t tickets = user.coinData.dailyStageTicket;
    if (StageKindOf(eStageBattleType::DailyWeaponStage).RefuseEntry(CDataManager::userData()) || tickets <= 0) {
        return false;
    }
    // The card lies behind the battle button. Any other path starts from a tab that is already
    // open.
    if (path.starts_with("dailyCard")) {
        hand.Tap("battleButton");
    }
    hand.Open(path);
    // The counter stands at 1, so 3 tickets need two taps.
    for (int64_t runs = 1; runs < tickets; ++runs) {
        hand.TapAgain("rightCountButton");
    }
    hand.Tap("battleStartButton");
    timeline.NoteTrials(static_cast<int>(tickets));
    // Fight does all the work, hence the empty body. The series ends with the first loss, and the
    // method still returns true because he has played.
    for (int64_t run = 0; run < tickets && Fight("DailyWeaponStageClearPopup"); ++run) {
    }
    ReturnToLobby();
    return true;
}

bool Fighter::PlayLadder() {
    using enum eStageBattleType;
    // The order is his preference. He plays one stage of the first ladder that passes the checks
    // and returns true even if he loses it; the loss then makes the next call pass over that
    // ladder until he dares again.
    for (const eStageBattleType type : {WantedStage, ThiefStage, PrisonStage, TripStage}) {
        const StageKind& kind = StageKindOf(type);
        // A ladder climbed to its top has no stage to offer: the trip for good, the others until their reset.
        if (kind.RefuseEntry(CDataManager::userData()) || IsLadderFinished(CDataManager::userData(), type) ||
            !DaresAgain(type)) {
            continue;
        }
        const int stageId = kind.PossibleStage(CDataManager::userData());
        hand.Tap("battleButton");
        hand.Open(fmt::format("{}/cardButton", kind.entrance->cardId));
        if (type == TripStage) {
            // The trip shows its chapters first; the next stop is in the chapter that holds it.
            hand.Tap(fmt::format("TripChapter[{}]/chapterButton",
                                 CDataManager::dicTripStageTable.At(stageId).chapterId - 1));
        }
        hand.Tap("battleStartButton");
        const bool isWon =
            Fight(type == TripStage ? "TripStageClearPopup" : fmt::format("{}StageClearPopup", LadderOf(type).name));
        NoteOutcome(type, isWon);
        if (isWon) {
            timeline.NoteLadderClear(type, stageId);
        }
        ReturnToLobby();
        return true;
    }
    return false;
}

bool Fighter::PlayHardRoad() {
    using enum eStageBattleType;
    const UserData& user = CDataManager::userData();
    const Road hard(HardStage);
    const int stageId = hard.kind().PossibleStage(user);
    // The stage count is checked before the clear, the chapter and the row are looked up, so these
    // never get an id past the road's end. He neither makes room here nor falls back to a lower
    // stage.
    if (!Road::IsHardModeOpen(user) || stageId > hard.StageCount() || hard.IsCleared(user, stageId) ||
        hard.IsChapterLocked(user, hard.Row(stageId).chapterId) ||
        !HasBagSpace(user, hard.Row(stageId).dropBoxCountMax) || !DaresAgain(HardStage)) {
        return false;
    }
    hand.Tap("battleButton");
    hand.Tap("normalStageButton");
    hand.Tap("hardModeButton");
    Start(stageId, hard);
    const bool isWon = Fight();
    NoteOutcome(HardStage, isWon);
    if (isWon) {
        timeline.NoteLadderClear(HardStage, stageId);
    }
    ReturnToLobby();
    return true;
}

bool Fighter::PlayRift(eStageBattleType type) {
    UserData& user = CDataManager::userData();
    const Rift& rift = RiftOf(type);
    const StageKind& kind = Rifts::KindOf(rift);
    if (kind.RefuseEntry(user)) {
        return false;
    }
    // Asked anew each time, since buying a ticket changes the answer.
    const auto tickets = [&] { return Rifts::Tickets(user, rift); };
    const int top = Rifts::PossibleStage(user, rift);
    const bool isClimbing = DaresAgain(type) && top <= Rifts::StageCount(rift);
    // With 30 floors and 12 the next to clear, he climbs 12 if he dares and sweeps 11 if not. With
    // all 30 cleared the next would be 31, and he sweeps 30. A loss on floor 1 leaves floor 0,
    // which the check below turns away.
    const int floor = isClimbing ? top : std::min(top - 1, Rifts::StageCount(rift));
    if (floor < 1 || (tickets() <= 0 && Rifts::RefuseTicketPurchase(user, rift))) {
        return false;
    }
    // A run or a sweep, like a stage, needs room for all that it may drop.
    MakeRoom();
    if (!HasBagSpace(user, Rifts::Row(rift, floor).dropBoxCountMax)) {
        return false;
    }
    hand.Tap("battleButton");
    hand.Open(fmt::format("{}/cardButton", kind.entrance->cardId));
    // Claiming the charge is the whole visit. It returns true without a run, and a later call can
    // go on to play.
    if (!Rifts::RefuseClaim(user) && kind.keepsCharge) {
        hand.Tap("claimButton");
        game.Wait(1);
        hand.Close();
        return true;
    }
    if (tickets() <= 0) {
        hand.Tap("transformButton"); // With demon souls.
    }
    // The taps are counted from the stored selection, or from 1 if there is none, kept within the
    // rift's floors. From 9 to 12 takes three taps to the right, from 12 to 11 one to the left;
    // only one of the two loops ever taps.
    const int shown = std::clamp(Prefs().GetInt(kind.SelectionKey(0), 1), 1, Rifts::StageCount(rift));
    for (int step = shown; step < floor; ++step) {
        hand.TapAgain("rightStageButton");
    }
    for (int step = shown; step > floor; --step) {
        hand.TapAgain("leftStageButton");
    }
    // Read after the purchase, so that a ticket just bought is counted.
    const int64_t runs = tickets();
    // A sweep notes no outcome, so the setback stays until he has grown or a new day begins.
    if (!isClimbing) {
        hand.Tap("fastClearButton");
        constexpr std::string_view kClose = "RiftStageFastClearPopup/closeButton";
        game.WaitFor(kClose, [&] {
            // What the sweep pays may raise his level, whose popup comes over the sweep's.
            if (hand.CanTap(kLevelUpOk)) {
                hand.Tap(kLevelUpOk);
            }
            return hand.CanTap(kClose);
        });
        hand.Tap(kClose);
        hand.Close();
        return true;
    }
    for (int64_t run = 1; run < runs; ++run) {
        hand.TapAgain("rightCountButton");
    }
    hand.Tap("battleStartButton");
    bool isWon = true;
    // Stops at the first loss, which then counts as the outcome of the whole series.
    for (int64_t run = 0; run < runs && isWon; ++run) {
        isWon = Fight(fmt::format("{}StageClearPopup", rift.name));
    }
    NoteOutcome(type, isWon);
    // Noted after a loss as well: the floor below the one now open, so 12 when 13 is next.
    timeline.NoteLadderClear(type, Rifts::PossibleStage(user, rift) - 1);
    ReturnToLobby();
    return true;
}

bool Fighter::PlayRaid() {
    UserData& user = CDataManager::userData();
    const StageKind& kind = DescriptionOf(eStageBattleType::RaidStage);
    // The party is led by his own style, which he puts first once.
    const std::vector<std::string>& order = user.raidCharacterOrderData.liRaidChracterOrder;
    // The emptiness test must come first, as an empty order has no front. Without his style in the
    // lead, the start is not judged yet, because the party is about to change.
    const bool hasLeader = !order.empty() && order.front() == user.GetWeaponSubType();
    if (kind.RefuseEntry(user) || user.coinData[kRaidTicket] <= 0 ||
        (hasLeader && FindRaidStartRefusal(user, 1, false))) {
        return false;
    }
    hand.Tap("battleButton");
    hand.Open(fmt::format("{}/cardButton", kind.entrance->cardId));
    if (!hasLeader) {
        // The position of his style in kWeaponTypes is also the number of its button.
        const auto style = std::ranges::find(kWeaponTypes, user.GetWeaponSubType()) - kWeaponTypes.begin();
        hand.Tap("orderButton");
        hand.Tap("raidCharacterOrderView0/selectButton");
        hand.Tap(fmt::format("raidCharacterOrderView0/weaponTypeButton{}", style));
        hand.Tap("closeOrderButton");
        // Setting the order counts as having done something, hence true without a fight. Once the
        // order holds his style, a later call returns false for as long as the start is refused.
        if (FindRaidStartRefusal(user, 1, false)) {
            hand.Close();
            return true;
        }
    }
    const int stageId = kind.PossibleStage(user);
    hand.Tap("battleStartButton");
    // The raid does not go through Fight: he uses no skills and waits for this one popup. Whether
    // he won is read from the possible stage, which must therefore be noted before the start.
    game.Until("RaidStageClearPopup", kLongestFightSeconds);
    if (kind.PossibleStage(user) > stageId) {
        timeline.NoteRaidClear(stageId);
    }
    ReturnToLobby();
    return true;
}

// Beaten at strength 1000 on day 4, he tries again at 1200 or on day 5, whichever comes first.
bool Fighter::DaresAgain(eStageBattleType type) const {
    // Late on the road a fifth more strength takes days of play, and a loss may have been bad luck.
    const auto lost = setbacks.find(type);
    return lost == setbacks.end() || Strength() >= lost->second.strength * kGrowthBeforeRetry ||
           timeline.Today() > lost->second.day;
}

void Fighter::NoteOutcome(eStageBattleType type, bool isWon) {
    if (isWon) {
        setbacks.erase(type);
    } else {
        // A new loss replaces the old one, so the bar rises with him: beaten again at 1300, he
        // waits for 1560 or the next day.
        setbacks[type] = {Strength(), timeline.Today()};
    }
}

// The popup's name must be the one that this kind of stage shows for a win, or the wait for the
// result cannot end well.
bool Fighter::Fight(std::string_view clearPopup) {
    const CGameManager& battle = CGameManager::Instance();
    const auto isRaging = [&] {
        return battle.player && battle.isGameStart && !battle.isGameFinish && !battle.isGameOver;
    };
    // Without this wait the loop below could be over before the battle has begun.
    game.WaitFor("the fight", isRaging);
    const double start = timeline.Seconds();
    while (isRaging()) {
        // Renewed at each glance, so it ends up as the length of the fight to within about one
        // glance.
        fightSeconds = timeline.Seconds() - start;
        if (fightSeconds > kLongestFightSeconds) {
            throw PlaytestFailure("the bot is stuck in a fight that does not end, " + game.DescribeScreen());
        }
        UseSkills();
        game.Wait(kGlanceSeconds);
    }
    const bool isWon = battle.isGameFinish;
    game.WaitFor("the result", [&] {
        // A story may open before the result and cover it, so it is skipped inside the wait.
        hand.SkipStory();
        return game.Screen().IsVisible(isWon ? clearPopup : "StageFailPopup");
    });
    timeline.Update();
    return isWon;
}

void Fighter::UseSkills() {
    // Once auto-battle is on there is nothing left to tap. Until then each glance presses the auto
    // button if it is unlocked, or else the first skill.
    if (Prefs().GetInt(PreferenceKey::kAutoBattle) != 0) {
        return;
    }
    const bool hasAuto = CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_Level_AutoBattle, false);
    if (const char* button = hasAuto ? "autoButton" : "ForceActiveSkillViewer[0]/skillButton"; hand.CanTap(button)) {
        // Goes past Hand::Tap, whose pause for aiming could outlast the fight and leave it waiting
        // for a button that is gone.
        game.Tap(button);
    }
}

void Fighter::ReturnToLobby() {
    hand.Tap("lobbyButton");
    game.Enter();
}

} // namespace varnok
