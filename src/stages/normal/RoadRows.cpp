/*
 * Fills the chapter and stage widgets of the stage tab and answers taps on a stage. Each widget
 * keeps its own copy of the road it was drawn for, and asks that copy which stages are open. A tap
 * stores the selection and then runs the tab's callback, which comes back to SetStage to redraw
 * the row.
 */
#include "stages/normal/RoadRows.h"

#include <ranges>

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "stages/entry/StageLooks.h"

namespace varnok {
namespace {

constexpr Color kBossNameColor = Color::Rgb(0xFF5A46);

} // namespace

void Chapter::SetChapter(bool isSelected, bool isLock, std::vector<const StageTable*> liStageTables, const Road& road) {
    m_road = road;
    m_isLock = isLock;
    m_liStageTables = std::move(liStageTables);
    SetActive(!m_liStageTables.empty());
    // front() below needs at least one row. The members are already set, so GetMaximumStage gives
    // null for a hidden chapter.
    if (m_liStageTables.empty()) {
        return;
    }
    const StageTable& first = *m_liStageTables.front();
    chapterButton.SetSelected(isSelected && !isLock);
    lockImage.SetActive(isLock);
    mapImage.SetSprite(MapPreviewOf(first));
    chapterNumberText.SetText(ToText(first.chapterId));
    chapterTitleText.SetText(ChapterNameOf(first));
}

const StageTable* Chapter::GetMaximumStage() const {
    // Walks from the back, so the rows must be in ascending order. With stages 21 to 30 of which
    // 21 to 24 are open, it passes six locked ones and returns 24.
    for (const StageTable* row : m_liStageTables | std::views::reverse) {
        if (m_road.IsOpen(CDataManager::userData(), row->stage_TableId)) {
            return row;
        }
    }
    return nullptr;
}

void StageRow::SetStage(const StageTable& stageTable, const Road& stageRoad, Action onSelected, bool isSelected) {
    road = stageRoad;
    stageId = stageTable.stage_TableId;
    actUpdateBattleView = std::move(onSelected);

    // A selected stage that isn't open is drawn without the highlight.
    stageButton.SetSelected(isSelected && road.IsOpen(CDataManager::userData(), stageId));
    lockState.SetActive(!road.IsOpen(CDataManager::userData(), stageId));
    clearState.SetActive(road.IsCleared(CDataManager::userData(), stageId));
    bossState.SetActive(IsBossStage(stageTable));
    portraitImage.SetSprite(LeaderPortraitOf(stageTable));
    attributeImage.SetSprite(CSpriteManager::GetDynamicSprites(stageTable.stageAttribute));
    stageNameText.SetText(StageNameOf(stageTable));
    stageNameText.SetColor(IsBossStage(stageTable) ? kBossNameColor : kWhite);
}

void StageRow::OnClickStage() {
    PlaySound(eSound::Common_Normal_Touch);
    // Asked anew at the tap and not taken from the drawn lock.
    if (!road.IsOpen(CDataManager::userData(), stageId)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::StageNotOpen));
        return;
    }
    road.SelectStage(stageId);
    // The copy keeps the callback alive while it runs, because the redraw assigns a new one to
    // actUpdateBattleView.
    const Action update = actUpdateBattleView; // It fills this row anew.
    update();
}

} // namespace varnok
