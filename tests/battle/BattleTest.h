#pragma once

#include "base/Rand.h"
#include "battle/CGameManager.h"
#include "battle/StageScene.h"
#include "engine/Time.h"
#include "rules/missions/CMissionManager.h"
#include "rules/stages/StageKinds.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {

/// The real stage scene, with no start banner, and with a record in place of the result popups.
class BattleTest : public PlayerScreenTest {
protected:
    enum class Result { None, Won, Lost };

    /// One foe of a stage that a test lays out itself.
    struct Foe {
        int distance;
        int64_t hp = 1;
        int64_t damage = 1;
    };

    BattleTest() {
        engine.Kept().Add<CMissionManager>();
        engine.Kept().Add<CVarnokTitleManager>();
        engine.RegisterScene(ToDesc(eScene::StageScene), StageScene::Build);
        for (const StageKind& kind : StageKinds()) {
            kind.screens().openResult.Set(*this, [this](float) { result = Result::Won; });
        }
        StageScene::actOpenFailPopup.Set(*this, [this] { result = Result::Lost; });
    }

    /// Loads the scene and runs its first frame.
    void Enter(eStageBattleType type = eStageBattleType::NormalStage, int stageId = 1) {
        BattleSelection::Instance().stageBattleType = type;
        BattleSelection::Instance().currentStage = stageId;
        engine.LoadScene(ToDesc(eScene::StageScene));
        Step();
        result = Result::None;
        Step();
    }

    /// Replaces the foes of a row, and leaves it without jump-runs, experience or a story.
    static StageTable& LayOut(const std::vector<Foe>& foes, StageTable& row = CDataManager::dicStageTable.At(1)) {
        row.liEnemyIds.assign(foes.size(), row.liEnemyIds.front());
        row.liEnemyHpLines.assign(foes.size(), 1);
        row.liEnemyHps = row.liEnemyDamages = {};
        row.liEnemyDistances = row.liFlyMoveWaveMonsterIndexs = {};
        row.rewardExp = 0;
        row.stageCutSceneId = "None";
        for (const Foe& foe : foes) {
            row.liEnemyDistances.push_back(foe.distance);
            row.liEnemyHps.push_back(foe.hp);
            row.liEnemyDamages.push_back(foe.damage);
        }
        return row;
    }

    /// The steps that it took. Fails the test when it takes longer than `seconds`.
    int StepUntil(const std::function<bool()>& condition, int seconds = 120) {
        int steps = 0;
        for (; !condition() && steps < seconds * kStepsPerSecond; ++steps) {
            Step();
        }
        EXPECT_TRUE(condition()) << "after " << seconds << " s";
        return steps;
    }

    Result Fight(int seconds = 120) {
        StepUntil([this] { return result != Result::None; }, seconds);
        return result;
    }

    static void Seed(uint64_t seed) {
        RandomSource::Shared().Seed(seed);
        Rand::Refill(RandomSource::Shared());
    }

    StageScene& scene() { return *engine.Scene().FindChild<StageScene>(); }
    Player& hero() { return *game.player; }
    CStageManager& field() { return *game.stageManager; }

    CGameManager& game = engine.Scene().Add<CGameManager>();
    Result result = Result::None;
};

} // namespace varnok
