#include "tools/playtest/bench/RaidRun.h"

#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "raid/RaidScene.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr double kFightSeconds = 20;
constexpr double kLongestWaitSeconds = 60;
constexpr int kTickets = 100;
constexpr double kEndlessHealth = 1e15;

const RaidScene* FindRaidScene() {
    return Engine::Instance().Scene().FindChild<RaidScene>();
}

/// A boss who outlasts every attempt and strikes softly, so that each attempt is a whole busy fight.
void EvenTheOdds() {
    RaidStageTable& boss = CDataManager::dicRaidStageTable.At(1);
    boss.stageClearLimitTime = kFightSeconds;
    boss.liDamageValues.assign(boss.liDamageValues.size(), 1);
    boss.enemyHp = kEndlessHealth;
    UserData& user = CDataManager::userData();
    user.raidData.currentEnemyHp = boss.enemyHp;
    user.stageData.raidPossibleStageType1 = 1;
    user.coinData.SetCurrentCoin("RaidStageTicket", kTickets);
}

} // namespace

RaidRun::RaidRun(Playtest& game) : game(game) {
    EvenTheOdds();
    game.TapWhenReady("battleButton");
    game.TapWhenReady("raidCard/cardButton");
    game.TapWhenReady("battleStartButton");
}

void RaidRun::AwaitFight() {
    // After an attempt, its result opens a frame later; the next attempt is a retry from there.
    if (const RaidScene* scene = FindRaidScene(); scene && scene->raidManager.outcome()) {
        AwaitResult();
        EvenTheOdds();
        game.TapWhenReady("RaidStageClearPopup/currentStageButton");
    }
    game.WaitFor(
        "the raid's fight", [this] { return IsFighting(); }, kLongestWaitSeconds);
}

bool RaidRun::IsFighting() const {
    const RaidScene* scene = FindRaidScene();
    return scene && scene->raidManager.isGameStart && !scene->raidManager.outcome();
}

void RaidRun::AwaitResult() {
    game.WaitFor(
        "the raid's result", [this] { return game.Screen().IsVisible("RaidStageClearPopup"); }, kLongestWaitSeconds);
}

void RaidRun::Leave() {
    AwaitResult();
    game.TapWhenReady("RaidStageClearPopup/lobbyButton");
    game.Enter();
}

} // namespace varnok
