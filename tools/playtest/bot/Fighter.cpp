#include "tools/playtest/bot/Fighter.h"

#include <fmt/format.h>

#include "battle/CGameManager.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "engine/services/Preferences.h"
#include "rules/CGameUtils.h"
#include "rules/items/MaterialFilter.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/stages/Ladders.h"
#include "rules/stages/Road.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"
#include "tools/playtest/bot/Lessons.h"

namespace varnok {
namespace {

constexpr double kLongestFightSeconds = 600;
constexpr double kGlanceSeconds = 0.5;
constexpr int kRepeatsPerOuting = 3;
constexpr double kGrowthBeforeRetry = 1.2;
/// More than an outing can drop: he sells before he sets out with less room than this.
constexpr int kRoomForAnOuting = 10;

int NextStage() {
    return std::min(Road().kind().PossibleStage(CDataManager::userData()), Road().StageCount());
}

double Strength() {
    const CharacterStatus hero = CurrentHero();
    return static_cast<double>(hero.attack) * hero.attackSpeed * hero.hp;
}

/// A full bag closes the stages that drop items, though a result still leads on into them.
bool CanStart(int stageId) {
    return HasBagSpace(CDataManager::userData(), Road().Row(stageId).dropBoxCountMax) &&
           !Road().IsBarred(CDataManager::userData(), stageId);
}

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

void Fighter::GoOut() {
    MakeRoom();
    hand.Tap("battleButton");
    hand.Tap("normalStageButton");
    DaresNextStage() ? TryNextStage() : RepeatEarlierStage();
}

void Fighter::GoOutFor(int guidedStageId) {
    if (guidedStageId < NextStage() || !DaresNextStage()) {
        GoOut();
        return;
    }
    MakeRoom();
    hand.Tap("guideDirectPopupMove");
    TryNextStage();
}

void Fighter::MakeRoom() {
    if (HasBagSpace(CDataManager::userData(), kRoomForAnOuting)) {
        return;
    }
    hand.Open("equipmentTab");
    hand.Tap("materialSettingButton");
    const MaterialFilter filter{eMaterialSetting::SellSetting};
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        if (!filter.IsTicked(MaterialFilter::Axis::Rarity, grade)) {
            hand.Tap(fmt::format("minGradeCheck{}", grade - 1));
        }
        if (!filter.IsTicked(MaterialFilter::Axis::Stars, grade)) {
            hand.Tap(fmt::format("gradeCheck{}", grade - 1));
        }
    }
    hand.Tap("materialSettingPopup/closeButton");
    hand.Tap("autoSellButton");
    hand.Tap("AutoSellCheckPopup/okButton");
    hand.Close();
}

bool Fighter::DaresNextStage() const {
    return !Road().IsCleared(CDataManager::userData(), NextStage()) &&
           (losses == 0 || Strength() >= strengthAtLoss * kGrowthBeforeRetry);
}

void Fighter::Start(int stageId) {
    const Road road;
    const int chapterId = road.Row(stageId).chapterId;
    if (road.Row(NextStage()).chapterId > 1) {
        hand.Tap(fmt::format("Chapter[{}]/chapterButton", chapterId - 1));
    }
    hand.Tap(fmt::format("StageRow[{}]/stageButton", stageId - road.ChapterRows(chapterId).front()->stage_TableId));
    hand.Tap("battleStartButton");
}

void Fighter::TryNextStage() {
    const int target = NextStage();
    int stageId = FindStageDownFrom(target, CanStart);
    Start(stageId);
    bool isWon = Fight();
    for (; isWon && stageId < target; ++stageId) {
        hand.Tap("nextStageButton");
        isWon = Fight();
    }
    if (isWon) {
        timeline.NoteFirstClear(target, fightSeconds, std::exchange(losses, 0));
    } else {
        ++losses;
        strengthAtLoss = Strength();
    }
    ReturnToLobby();
}

void Fighter::RepeatEarlierStage() {
    const auto isEasy = [](int stageId) { return CanStart(stageId) && !IsBossStage(Road().Row(stageId)); };
    Start(FindStageDownFrom(NextStage() - 1, isEasy));
    for (int fights = 1; Fight() && fights < kRepeatsPerOuting; ++fights) {
        hand.Tap("currentStageButton");
    }
    ReturnToLobby();
}

bool Fighter::PlayTrials(std::string_view path) {
    const UserData& user = CDataManager::userData();
    const int64_t tickets = user.coinData.dailyStageTicket;
    if (StageKindOf(eStageBattleType::DailyWeaponStage).RefuseEntry(CDataManager::userData()) || tickets <= 0) {
        return false;
    }
    if (path.starts_with("dailyCard")) {
        hand.Tap("battleButton");
    }
    hand.Open(path);
    for (int64_t runs = 1; runs < tickets; ++runs) {
        hand.TapAgain("rightCountButton");
    }
    hand.Tap("battleStartButton");
    timeline.NoteTrials(static_cast<int>(tickets));
    for (int64_t run = 0; run < tickets && Fight("DailyWeaponStageClearPopup"); ++run) {
    }
    ReturnToLobby();
    return true;
}

bool Fighter::PlayLadder() {
    using enum eStageBattleType;
    for (const eStageBattleType type : {WantedStage, ThiefStage, PrisonStage}) {
        const StageKind& kind = StageKindOf(type);
        const auto lost = ladderStrengthAtLoss.find(type);
        if (kind.RefuseEntry(CDataManager::userData()) ||
            (lost != ladderStrengthAtLoss.end() && Strength() < lost->second * kGrowthBeforeRetry)) {
            continue;
        }
        const int stageId = kind.PossibleStage(CDataManager::userData());
        hand.Tap("battleButton");
        hand.Open(fmt::format("{}/cardButton", kind.entrance->cardId));
        hand.Tap("battleStartButton");
        if (Fight(fmt::format("{}StageClearPopup", LadderOf(type).name))) {
            timeline.NoteLadderClear(type, stageId);
            ladderStrengthAtLoss.erase(type);
        } else {
            ladderStrengthAtLoss[type] = Strength();
        }
        ReturnToLobby();
        return true;
    }
    return false;
}

bool Fighter::Fight(std::string_view clearPopup) {
    const CGameManager& battle = CGameManager::Instance();
    const auto isRaging = [&] {
        return battle.player && battle.isGameStart && !battle.isGameFinish && !battle.isGameOver;
    };
    game.WaitFor("the fight", isRaging);
    const double start = timeline.Seconds();
    while (isRaging()) {
        fightSeconds = timeline.Seconds() - start;
        if (fightSeconds > kLongestFightSeconds) {
            throw PlaytestFailure("the bot is stuck in a fight that does not end, " + game.DescribeScreen());
        }
        UseSkills();
        game.Wait(kGlanceSeconds);
    }
    const bool isWon = battle.isGameFinish;
    game.WaitFor("the result", [&] {
        hand.SkipStory();
        return game.Screen().IsVisible(isWon ? clearPopup : "StageFailPopup");
    });
    timeline.Update();
    return isWon;
}

void Fighter::UseSkills() {
    if (Prefs().GetInt(PreferenceKey::kAutoBattle) != 0) {
        return;
    }
    const bool hasAuto = CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_Level_AutoBattle, false);
    if (const char* button = hasAuto ? "autoButton" : "ForceActiveSkillViewer[0]/skillButton"; hand.CanTap(button)) {
        game.Tap(button);
    }
}

void Fighter::ReturnToLobby() {
    hand.Tap("lobbyButton");
    game.Enter();
}

} // namespace varnok
