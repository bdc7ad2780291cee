/*
 * Runs the tab that picks, starts and sweeps stages of the normal and hard road. SetBattleStage
 * builds the widgets on its first call. SetStage then replaces the road, publishes its type in
 * BattleSelection, picks the row to show and redraws chapters, rows and the fight button.
 * SetScroll comes after it, because it looks up the row that SetStage has picked. The click
 * handlers read selectedStageModeTable unchecked, so SetBattleStage has to run before any of them.
 */
#include "stages/normal/Battle_NormalStage.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "platform/CAdManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/CGameUtils.h"
#include "rules/preferences/PreferenceKeys.h"
#include "stages/entry/BattleStart.h"
#include "stages/entry/StageLooks.h"
#include "stages/normal/NormalStageEfficiencyPopup.h"
#include "state/UserData.h"
#include "widgets/coins/ReconfirmCoinPopup.h"

namespace varnok {
namespace {

template <class... Arguments>
std::string Text(int id, const Arguments&... arguments) {
    return Format(CDataManager::GetStrExTableLocale(id), arguments...);
}

} // namespace

void Battle_NormalStage::SetBattleStage(eStageBattleType type, int normalStageId) {
    // Only noted here; SetStage uses it up when it next shows the normal road.
    stageNumber = normalStageId;
    // An empty list means that no widget has been built yet; later openings reuse the same ones.
    if (liStages.empty()) {
        InitStage();
    }
    SetStage(type);
    SetScroll();
}

void Battle_NormalStage::OnClickStageMode(eStageBattleType type) {
    // Refused before the preference is written, so a locked hard mode is neither remembered nor
    // shown.
    if (type == eStageBattleType::HardStage && !Road::IsHardModeOpen(CDataManager::userData())) {
        ShowToast(Text(TextId::ClearNormalChapter, ChapterNameOf(Road().Row(1))));
        return;
    }
    Prefs().SetString(PreferenceKey::kStageModeType, ToText(type));
    SetStage(type);
    SetScroll();
}

void Battle_NormalStage::OnClickChapter(int chapterId) {
    // Chapter ids start at 1 and the vector at 0, so chapter 3 is chapters[2]; at() throws for an
    // id outside the list.
    const Chapter& chapter = *chapters.at(chapterId - 1);
    // Null when no stage of the chapter is open. A locked chapter then gets the plain text without
    // a name, and an unlocked one leaves the selection as it was.
    const StageTable* furthest = chapter.GetMaximumStage();
    if (chapter.isLock()) {
        ShowToast(furthest ? Text(TextId::ClearNormalChapter, ChapterNameOf(*furthest))
                           : Text(TextId::ChapterNotReached));
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    if (furthest) {
        // The choice has to be stored first: SetStage replaces road and asks the new one for its
        // selected stage.
        road.SelectStage(furthest->stage_TableId);
        SetStage(road.type());
        SetScroll();
    }
}

void Battle_NormalStage::OnClickBattleStart() {
    const int stageId = selectedStageModeTable->stage_TableId;
    // Checked against the most boxes the stage can drop, before any question of repeats comes up.
    if (!CGameUtils::IsEnoughBagSpace(selectedStageModeTable->dropBoxCountMax)) {
        return;
    }
    // A barred stage leads to the refill question instead of a battle.
    if (road.IsBarred(CDataManager::userData(), stageId)) {
        OfferBossRefill();
    } else {
        BattleStart{road.type(), stageId, "Field_Stage_Start"}.Run();
    }
}

void Battle_NormalStage::OnClickFastClear() {
    const StageTable& row = *selectedStageModeTable;
    // A second tap while the sweep popup is open does nothing.
    if (normalStageBossFastClearPopup->IsActiveSelf() || !CGameUtils::IsEnoughBagSpace(row.dropBoxCountMax)) {
        return;
    }
    // Tested before the clear, so a stage that is both used up and not cleared reports the missing
    // repeats.
    if (road.IsUsedUp(CDataManager::userData(), row.stage_TableId)) {
        ShowToast(Text(TextId::NoSweepLeft));
    } else if (!road.IsCleared(CDataManager::userData(), row.stage_TableId)) {
        ShowToast(Text(TextId::SweepNeedsClear));
    } else {
        normalStageBossFastClearPopup->SetOpenFastClearPopup([this] { UpdateStageRewardInfo(); }, row);
    }
}

void Battle_NormalStage::OnClickCheckStageEfficiency() {
    // The popup prints the best time, so a stage without one must not reach it.
    if (road.HasBestTime(CDataManager::userData(), selectedStageModeTable->stage_TableId)) {
        OpenPopup<NormalStageEfficiencyPopup>().SetNormalStageEfficiencyPopup(*selectedStageModeTable, road.type());
    } else {
        ShowToast(Text(TextId::YieldNeedsClear));
    }
}

void Battle_NormalStage::OnClickGainItemSetting() {
    if (!HasAutoSell(CDataManager::userData())) {
        ShowToast(Text(TextId::AutoSellNeedsPet));
        return;
    }
    materialSettingPopup->SetMaterialSettingPopup(eMaterialSetting::InGameAutoSellSetting, 0);
    materialSettingPopup->SetActive(true);
}

void Battle_NormalStage::SetBossStageReward() {
    // Counted again although OfferBossRefill has done so: the method is public, and the player may
    // confirm the question much later.
    if (road.kind().Limit(CDataManager::userData()).purchaseCount <= 0) {
        return;
    }
    const Action refill = WhileAlive([this] {
        InGameLogAnalytics::Analytics::SendSingleEvent(road.IsHard() ? "Contents_Boss_HardStage_Limit_Count"
                                                                     : "Contents_Boss_Stage_Limit_Count");
        // The refill comes before the redraw, which reads the repeats left for the button's
        // caption and icon.
        road.RefillBossRepeat(CDataManager::userData());
        UpdateStageRewardInfo();
        ShowToast(Text(TextId::Refilled));
    });
    // A boss refill costs no video: with AdFree the refill runs at once, and only a lost connection holds it back.
    CAdManager::ShowRewardedAd(eRewardAdsRemoveType::AdFree, refill);
}

void Battle_NormalStage::InitStage() {
    // Both modes share these chapter widgets; one without stages on the road shown hides itself in
    // Chapter::SetChapter.
    for (int chapterId = 1; chapterId <= Road().ChapterCount(); ++chapterId) {
        chapters.push_back(&Spawn<Chapter>(chapterList.Content()));
        // The id is captured by value, because the loop variable is gone by the time of a tap.
        chapters.back()->chapterButton.OnClick([this, chapterId] { OnClickChapter(chapterId); });
    }
    while (std::ssize(liStages) < MAX_STAGE_COUNT) {
        liStages.push_back(&Spawn<StageRow>(stageList.Content()));
    }
}

void Battle_NormalStage::SetStage(eStageBattleType type) {
    road = Road(type);
    // The sweep popup builds its own road from this value, so it has to follow each change of
    // mode.
    BattleSelection::Instance().stageBattleType = road.type();
    const bool isGuided = !road.IsHard() && stageNumber != kRememberedStage;
    // The exchange makes a guided stage show once. After SetBattleStage(NormalStage, 12), Row(12)
    // is shown and stageNumber is back at -1, so the next call reads the remembered stage. On the
    // hard road the number is left waiting until the normal road is shown.
    selectedStageModeTable = &road.Row(isGuided ? std::exchange(stageNumber, kRememberedStage)
                                                : road.SelectedStage(CDataManager::userData()));

    normalModeButton.SetSelected(!road.IsHard());
    hardModeButton.SetSelected(road.IsHard());
    hardModeLock->SetContsLock(!Road::IsHardModeOpen(CDataManager::userData()));
    autoSellLock.SetActive(!HasAutoSell(CDataManager::userData()));
    fastClearButton.SetActive(IsBossStage(*selectedStageModeTable));
    SetChapter();
    UpdateStageRewardInfo();
}

void Battle_NormalStage::SetChapter() {
    const int selectedChapter = selectedStageModeTable->chapterId;
    for (int chapterId = 1; chapterId <= std::ssize(chapters); ++chapterId) {
        const bool isSelected = chapterId == selectedChapter;
        // The selected chapter is drawn unlocked whatever the road says about it.
        const bool isLock = !isSelected && road.IsChapterLocked(CDataManager::userData(), chapterId);
        chapters[chapterId - 1]->SetChapter(isSelected, isLock, road.ChapterRows(chapterId), road);
    }
    const std::vector<const StageTable*> rows = road.ChapterRows(selectedChapter);
    // A tap on a row redraws without SetScroll, so the list isn't moved under the player's finger.
    const Action redraw = [this] { SetStage(road.type()); };
    for (size_t index = 0; index < liStages.size(); ++index) {
        liStages[index]->SetActive(index < rows.size());
        if (index < rows.size()) {
            // Rows are compared by address, so Row() and ChapterRows() must point into the same
            // table.
            liStages[index]->SetStage(*rows[index], road, redraw, rows[index] == selectedStageModeTable);
        }
    }
}

void Battle_NormalStage::SetScroll() {
    const std::vector<const StageTable*> rows = road.ChapterRows(selectedStageModeTable->chapterId);
    // A zero-based place: the third stage of the chapter gives 2. A row that isn't found would
    // give rows.size().
    const auto place = static_cast<size_t>(std::ranges::find(rows, selectedStageModeTable) - rows.begin());
    stageList.SetScrollFraction(StageScrollFraction(place, rows.size()));
}

void Battle_NormalStage::UpdateStageRewardInfo() {
    stagePreview->SetStagePreview(road, *selectedStageModeTable);

    const bool isBoss = IsBossStage(*selectedStageModeTable);
    // With 0 repeats left a boss stage shows the refill caption and the Reward_Ads icon; with 2
    // left it shows the boss caption and the battle icon. An ordinary stage keeps the plain
    // caption even at 0.
    const int repeatsLeft = road.kind().Limit(CDataManager::userData()).currentCount;
    const bool needsRefill = isBoss && repeatsLeft == 0;
    const int caption = needsRefill ? TextId::RefillBoss : isBoss ? TextId::FightBoss : TextId::Fight;
    battleStartButton.SetText(Text(caption, repeatsLeft, LimitTable().limitCount));
    battleStartButton.SetString("icon", needsRefill ? "Reward_Ads" : "Icon_Battle");
}

void Battle_NormalStage::OfferBossRefill() {
    const int refillsLeft = road.kind().Limit(CDataManager::userData()).purchaseCount;
    if (refillsLeft <= 0) {
        ShowToast(Text(TextId::NoRefillLeft));
    } else if (!CPopupManager::Instance().IsOpenPopup<ReconfirmCoinPopup>()) {
        const ContentsLimitTable& limit = LimitTable();
        OpenPopup<ReconfirmCoinPopup>().SetReconfirmCoin(
            Text(TextId::RefillQuestion, refillsLeft, limit.purchaseLimitCount),
            WhileAlive([this] { SetBossStageReward(); }), limit.purchaseLimitPriceType, limit.purchaseLimitPriceValue);
    }
}

// The road's kind supplies the key, so the limits follow the mode that is shown.
const ContentsLimitTable& Battle_NormalStage::LimitTable() const {
    return CDataManager::dicContentsLimitTable.At(std::string(road.kind().limitKey));
}

} // namespace varnok
