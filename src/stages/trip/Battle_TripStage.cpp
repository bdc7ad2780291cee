/*
 * Shows the trip in steps: a tab of chapters, a popup with one chapter's stops, and the details of
 * the stop chosen there. The tab gives each chapter its number and state, and a tapped chapter
 * looks up its rows and opens the popup. Each stop reports a tap through a callback to
 * UpdateStageState, which fills the details and remembers the row that the start button will use.
 * User data and table rows are held by pointer, so they must outlive these views.
 */
#include "stages/trip/Battle_TripStage.h"

#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/stages/Ladders.h"
#include "stages/entry/BattleStart.h"
#include "stages/entry/StageLooks.h"
#include "stages/ladder/Battle_LadderStage.h"
#include "state/UserData.h"

namespace varnok {

void TripChapter::SetChapter(const UserData& user, int chapter, eTripState state) {
    userData = &user;
    chapterId = chapter;
    tripChapterState = state;
    const std::vector<const TripStageTable*> rows = Trips::ChapterRows(chapter);
    // A chapter without rows gets an empty name, as front() needs at least one row.
    chapterNameText.SetText(rows.empty() ? "" : ChapterNameOf(*rows.front()));
    chapterNumberText.SetText(ToText(chapter));
    clearObj.SetActive(state == eTripState::Clear);
    lockObj.SetActive(state == eTripState::Lock);
}

void TripChapter::OnClickChapter() {
    PlaySound(eSound::Common_Normal_Touch);
    // Rows and the current flag are looked up at the tap, so the popup follows the progress of
    // that moment and not of the last SetChapter.
    OpenPopup<TripChapterPopup>().SetPopup(*userData, Trips::ChapterRows(chapterId),
                                           Trips::IsCurrentChapter(*userData, chapterId));
}

void Battle_TripStage::SetBattle_TripStage(const UserData& user) {
    userData = &user;
    SetTripChaters();
}

void Battle_TripStage::SetTripChaters() {
    // Only the chapters still lacking are spawned, so a second call refreshes the same widgets.
    while (std::ssize(tripChapters) < Trips::ChapterCount()) {
        tripChapters.push_back(&Spawn<TripChapter>(chapterList.Content()));
    }
    for (size_t slot = 0; slot < tripChapters.size(); ++slot) {
        // Slots count from 0 and chapters from 1, so slot 0 shows chapter 1.
        const int chapter = static_cast<int>(slot) + 1;
        tripChapters[slot]->SetChapter(*userData, chapter, Trips::ChapterState(*userData, chapter));
    }
}

void TripStage::SetStage(eTripState state, const TripStageTable& row, int index, std::function<void(bool, int)> onTap) {
    tripStageState = state;
    tripStageTable = &row;
    stageIndex = index;
    actUpdatePopup = std::move(onTap);
    stageNumberText.SetText(ToText(row.stage_TableId));
    if (const std::optional<std::string> sprite = LookOf({row.rewardType, row.rewardValue}).sprite) {
        rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(*sprite));
    }
    clearObj.SetActive(state == eTripState::Clear);
    lockObj.SetActive(state == eTripState::Lock);
}

void TripStage::OnClickStage() {
    if (actUpdatePopup) {
        PlaySound(eSound::Common_Normal_Touch);
        // Calling a local copy keeps the function object alive until the call ends, even if the
        // member is assigned meanwhile.
        const auto update = actUpdatePopup; // It fills this slot anew.
        update(false, stageIndex);
    }
}

void TripChapterPopup::SetPopup(const UserData& user, std::vector<const TripStageTable*> rows, bool isCurrent) {
    userData = &user;
    liTripStageTableInChapter = std::move(rows);
    isCurrentChapter = isCurrent;
    SetTripStage();
}

void TripChapterPopup::SetTripStage() {
    while (tripStages.size() < liTripStageTableInChapter.size()) {
        tripStages.push_back(&Spawn<TripStage>(stageList.Content()));
    }
    // The callback captures the popup by pointer, so a stop must not be tapped once the popup is
    // gone.
    const auto update = [this](bool isInit, int index) { UpdateStageState(isInit, index); };
    for (size_t index = 0; index < liTripStageTableInChapter.size(); ++index) {
        const TripStageTable& row = *liTripStageTableInChapter[index];
        tripStages[index]->SetStage(Trips::StageState(*userData, row), row, static_cast<int>(index), update);
    }
    // The first view is chosen by Trips::FirstShown; the index 0 is ignored when isInit is true.
    UpdateStageState(true, 0);
}

void TripChapterPopup::UpdateStageState(bool isInit, int stageIndex) {
    if (!isInit) {
        currentStageIndex = stageIndex;
    }
    const TripStageTable& row = isInit ? Trips::FirstShown(*userData, liTripStageTableInChapter, isCurrentChapter)
                                       : *liTripStageTableInChapter.at(stageIndex);
    // OnClickBattleStart takes its stage id from here, so the battle is the one whose details are
    // on screen.
    currentTripStageTable = &row;
    conceptDescText.SetText(CDataManager::GetStrTableLocale(row.conceptDescId));
    stageNameText_Sub.SetText(StageNameOf(row));
    stageAttributeImage.SetSprite(CSpriteManager::GetDynamicSprites(row.stageAttribute));
    prizeCell->SetPrize({row.rewardType, row.rewardValue});
    // Decided anew for the shown row, so tapping another stop can show or hide the start button.
    battleStartButtonObj.SetActive(Trips::OffersStart(*userData, row, isCurrentChapter));
}

void TripChapterPopup::OnClickForceEquipmentTab() {
    // Borrows the action held by the ladder's tab, which must have been set before this button is
    // used.
    Battle_LadderStage::actOpenForceEquipment();
}

void TripChapterPopup::OnClickBattleStart() {
    // The start is tested at the tap, with the time manager passed in, and a refusal shows its
    // reason and leaves the popup as it is.
    if (const std::optional<Refusal> refusal =
            RefuseLadderStart(*userData, CTimeManager::Instance(), eStageBattleType::TripStage)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    BattleStart{.type = eStageBattleType::TripStage, .stageId = currentTripStageTable->stage_TableId}.Run();
}

} // namespace varnok
