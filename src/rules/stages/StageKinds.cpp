#include "rules/stages/StageKinds.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "rules/define/Formulas.h"
#include "rules/stages/InGameEvents.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eStageBattleType;
using enum StageKind::Experience;

template <auto& registry>
constexpr StageKind::Chart ChartOf() {
    const auto find = [](int stageId) -> const StageTable* { return registry.Find(stageId); };
    const auto ids = [] {
        std::vector<int> stageIds;
        for (const auto& [stageId, row] : registry) {
            stageIds.push_back(stageId);
        }
        return stageIds;
    };
    return {find, ids};
}

/// Five minutes against a dummy that cannot be felled.
StageTable MakeDamageTestRow() {
    StageTable row;
    row.stage_TableId = 1;
    row.mapName = "RiftHardMap_1";
    row.stageType = "Boss";
    row.stageClearLimitTime = 300;
    row.stageNameDescId = row.bossNameId = row.bossDescId = "RiftHardStage_Sub_Desc_60";
    row.stageAttribute = "None";
    row.liEnemyIds = {999'999};
    row.liEnemyHps = {9'000'000'000'000'000'000};
    row.liEnemyHpLines = {2250};
    row.liEnemyDamages = {1};
    row.liEnemyDistances = {10};
    row.liFlyMoveWaveMonsterIndexs = {1};
    return row;
}

const StageTable* FindDamageTestRow(int /*stageId*/) {
    static const StageTable row = MakeDamageTestRow();
    return &row;
}

constexpr StageKind kStageKinds[] = {
    {.type = NormalStage,
     .chart = ChartOf<CDataManager::dicStageTable>(),
     .keepsSelection = true,
     .experience = Boosted,
     .progress = &StageData::normalPossibleStage,
     .limitKey = "NormalStage_Boss"},
    {.type = HardStage,
     .chart = ChartOf<CDataManager::dicHardStageTable>(),
     .keepsSelection = true,
     .experience = Boosted,
     .progress = &StageData::hardPossibleStage,
     .limitKey = "HardStage_Boss"},
    {.type = DailyWeaponStage,
     .chart = ChartOf<CDataManager::dicDailyStageTable>(),
     .music = eSound::DailyStage_BGM_Default,
     .keepsSelection = true,
     .startMission = "Daily_DailyStage_Start",
     .ticket = "DailyStageTicket",
     .repeatCount = &BattleSelection::dailyStageBattleCount},
    {.type = RiftStage,
     .chart = ChartOf<CDataManager::dicRiftStageTable>(),
     .music = eSound::RiftStage_BGM_Default,
     .keepsSelection = true,
     .experience = Plain,
     .progress = &StageData::riftPossibleStage,
     .ticket = "RiftStageTicket",
     .repeatCount = &BattleSelection::riftStageBattleCount},
    {.type = WantedStage,
     .chart = ChartOf<CDataManager::dicWantedStageTable>(),
     .music = eSound::WantedStage_BGM_Default,
     .resultWaitsForBoss = false,
     .progress = &StageData::wantedPossibleStage},
    {.type = ThiefStage,
     .chart = ChartOf<CDataManager::dicThiefStageTable>(),
     .music = eSound::Stage_BGM_Default_2,
     .resultWaitsForBoss = false,
     .progress = &StageData::thiefPossibleStage},
    {.type = RiftHardStage,
     .chart = ChartOf<CDataManager::dicRiftHardStageTable>(),
     .music = eSound::Stage_BGM_Default_3,
     .keepsSelection = true,
     .experience = Plain,
     .progress = &StageData::riftHardPossibeStage,
     .ticket = "RiftHardStageTicket",
     .repeatCount = &BattleSelection::riftHardStageBattleCount},
    {.type = TripStage,
     .chart = ChartOf<CDataManager::dicTripStageTable>(),
     .music = eSound::Stage_BGM_Default_2,
     .progress = &StageData::tripPossibleStage},
    {.type = PrisonStage,
     .chart = ChartOf<CDataManager::dicPrisonStageTable>(),
     .music = eSound::DailyStage_BGM_Default,
     .announcesBoss = false,
     .resultWaitsForBoss = false,
     .progress = &StageData::prisonPossibleStage},
    {.type = DPSTestStage,
     .chart = {FindDamageTestRow, [] { return std::vector{1}; }},
     .music = eSound::Stage_BGM_Default_3},
};

eSound ChapterMusic(const StageTable& row) {
    constexpr std::array kByChapter = {eSound::None,
                                       eSound::Stage_BGM_Default_1,
                                       eSound::Stage_BGM_Default_2,
                                       eSound::Stage_BGM_Default_3,
                                       eSound::Stage_BGM_Default_2,
                                       eSound::Stage_BGM_Default_3,
                                       eSound::Stage_BGM_Default_3};
    if (IsBossStage(row)) {
        return eSound::Stage_BGM_Boss;
    }
    const auto chapter = static_cast<size_t>(row.chapterId);
    return chapter < kByChapter.size() ? kByChapter[chapter] : eSound::None;
}

} // namespace

const StageTable& StageKind::Row(int stageId) const {
    const StageTable* row = FindRow(stageId);
    if (!row) {
        throw std::out_of_range(Format("There is no {0} {1}", type, stageId));
    }
    return *row;
}

std::string StageKind::ChapterAttribute(int stageId) const {
    return type == DailyWeaponStage ? CDataManager::dicDailyStageTable.At(stageId).chapterAttribute : "";
}

std::string StageKind::SelectionKey(int stageId) const {
    if (!keepsSelection) {
        return {};
    }
    return "Selected_" + (type == DailyWeaponStage ? ChapterAttribute(stageId) : ToText(type));
}

eSound StageKind::Music(int stageId) const {
    return music != eSound::None ? music : ChapterMusic(Row(stageId));
}

int StageKind::TimeLimit(int stageId) const {
    const StageTable& row = Row(stageId);
    return IsBossStage(row) ? CutToInt(row.stageClearLimitTime) : kNoTimeLimit;
}

int64_t StageKind::ClearExperience(int stageId) const {
    const int64_t rewardExp = experience == None ? 0 : Row(stageId).rewardExp;
    if (experience != Boosted) {
        return rewardExp;
    }
    const int64_t forBeginner = CutToLong(static_cast<float>(rewardExp) * Define::GetBeginnerEXPRate());
    // The hard road has no experience event of its own: it pays under the normal stage's.
    return SaturatingMultiply(forBeginner, GetInGameEventValue(eInGameEventType::Exp, NormalStage));
}

int& StageKind::PossibleStage() const {
    return CDataManager::userData().stageData.*progress;
}

ContentsLimitData& StageKind::Limit() const {
    return CDataManager::userData().dicContentsLimitDatas.At(std::string(limitKey));
}

bool StageKind::IsOutOfTickets() const {
    return !ticket.empty() && CDataManager::userData().coinData[ticket] <= 0;
}

const StageKind* FindStageKind(eStageBattleType type) {
    const auto found = std::ranges::find(kStageKinds, type, &StageKind::type);
    return found != std::end(kStageKinds) ? found : nullptr;
}

const StageKind& StageKindOf(eStageBattleType type) {
    const StageKind* kind = FindStageKind(type);
    if (!kind) {
        throw std::out_of_range(Format("{0} is not fought on the stage field", type));
    }
    return *kind;
}

const StageKind& CurrentStageKind() {
    return StageKindOf(BattleSelection::Instance().stageBattleType);
}

const StageTable& CurrentStageRow() {
    return CurrentStageKind().Row(BattleSelection::Instance().currentStage);
}

} // namespace varnok
