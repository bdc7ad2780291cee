/*
 * Plays normal stages through the game's own buttons, with the fight's numbers rewritten in the
 * hero's favour. The constructor stores its settings before it taps its way in. AwaitFight() has
 * to run for each fight, since it renews the boss allowance and fits the hero's strength to the
 * current stage. Both waits for a fight go through WatchUntil() and ask IsFighting(), which throws
 * once the hero has lost.
 */
#include "tools/playtest/bench/StageRun.h"

#include <numeric>

#include "battle/CGameManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "engine/Time.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr double kLongestFightSeconds = 180;

void AllowBossFight() {
    StageKindOf(eStageBattleType::NormalStage).Limit(CDataManager::userData()).currentCount = 2;
}

/// Mana for every skill, no wound worth the name, and foes who take a few seconds each whatever the stage.
void EvenTheOdds(CGameManager& battle) {
    constexpr int kManaFactor = 100;
    constexpr float kDefensePerDamage = 2;
    constexpr double kFoeHealthPerAttack = 4000;
    auto& hero = battle.player->currentPlayerInfo;
    // A start of 50 becomes 5,000, and currentMp takes the same product.
    hero.currentMp = hero.startMp *= kManaFactor;
    battle.characterStatus.defense =
        static_cast<float>(std::ranges::max(CurrentStageRow().liEnemyDamages)) * kDefensePerDamage;
    // Foes with 1,000,000 health in all give an attack of 250. Rounding up keeps it at 1 or more
    // as long as their sum is above zero.
    const std::vector<int64_t>& healths = CurrentStageRow().liEnemyHps;
    const double attack = std::ceil(std::accumulate(healths.begin(), healths.end(), 0.0) / kFoeHealthPerAttack);
    for (CharacterStatus* status : {&battle.characterStatus, &battle.attackPetUseStatus}) {
        status->attack = status->rewardBuffAddAttack = static_cast<float>(attack);
    }
}

} // namespace

StageRun::StageRun(Playtest& game, int firstStage, eRepeatStageState afterEach) : game(game) {
    Prefs().SetInt(PreferenceKey::kAutoBattle, 1);
    Prefs().SetInt(PreferenceKey::kSelectedNormalStage, firstStage);
    SetRepeatStageState(afterEach);
    AllowBossFight();
    for (const char* button : {"battleButton", "normalStageButton", "battleStartButton"}) {
        game.TapWhenReady(button);
    }
}

void StageRun::AwaitFight() {
    WatchUntil("the next fight", [this] { return IsFighting(); });
    AllowBossFight();
    EvenTheOdds(CGameManager::Instance());
}

bool StageRun::IsFighting() const {
    const CGameManager& battle = CGameManager::Instance();
    // A loss throws here, so that WinFight() cannot take it for the end of a won fight.
    if (battle.isGameOver) {
        throw PlaytestFailure(fmt::format("the hero lost stage {}", BattleSelection::Instance().currentStage));
    }
    return battle.player && battle.isGameStart && !battle.isGameFinish;
}

void StageRun::WinFight() {
    AwaitFight();
    WatchUntil("the fight's end", [this] { return !IsFighting(); });
}

void StageRun::Leave() {
    game.TapWhenReady("StageClearPopup/lobbyButton");
    game.Enter();
}

void StageRun::WatchUntil(std::string_view what, const std::function<bool()>& condition) {
    constexpr int kStepsBetweenFrames = kStepsPerSecond;
    int steps = 0;
    const auto watch = [&] {
        if (++steps % kStepsBetweenFrames == 0) {
            game.Screen().DrawFrame();
        }
        return condition();
    };
    // The limit holds for the wait between two fights as well as for a fight itself.
    game.WaitFor(what, watch, kLongestFightSeconds);
}

} // namespace varnok
