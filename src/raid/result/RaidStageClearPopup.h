#pragma once

#include <array>

#include "raid/RaidDamageCalculatorViewer.h"
#include "rules/raid/RaidResult.h"
#include "stages/results/StageClearBase.h"

namespace varnok {

struct CharacterStatus;
struct RaidStageTable;

/// The end of a raid attempt, won or lost. It settles and saves the attempt as it opens, shows what each member dealt,
/// and goes on to the next boss, another try at this one, or the lobby.
class RaidStageClearPopup : public StageClearBase {
public:
    using StageClearBase::StageClearBase;

    static constexpr int kPositions = RaidMeters::kPositions;

    void SetStageClearPopup(const RaidOutcome& outcome, const RaidMeters& meters, const CharacterStatus& leader);

    void OnClickCurrentStage() override;
    void OnClickNextStage() override;

private:
    void SetDamageCalculator(const RaidMeters& meters);
    void SetAutoStartCheck(bool isClear);
    /// Another attempt needs a ticket. Without one it says so.
    bool HasTicket() const;
    bool IsLastStage() const;

    static void Discard();

    Label remainEnemyHpText{this, "remainEnemyHpText"};
    Node clearEffectRoot{this, "clearEffectRoot"};
    Node failEffectRoot{this, "failEffectRoot"};
    std::array<Child<RaidDamageCalculatorViewer>, kPositions> raidDamageCalculatorViewers{
        {{this, "raidDamageCalculatorViewer0"},
         {this, "raidDamageCalculatorViewer1"},
         {this, "raidDamageCalculatorViewer2"},
         {this, "raidDamageCalculatorViewer3"}}};
    Child<RaidDamageCalculatorViewer> whiteTigerCalculatorViewer{this, "whiteTigerCalculatorViewer"};

    const RaidStageTable* raidStageTable = nullptr;
};

} // namespace varnok
