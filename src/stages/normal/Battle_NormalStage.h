/*
 * Declares the stage tab, whose buttons lead to the public click handlers. These share road and
 * selectedStageModeTable, which SetStage sets together, so neither should be changed alone.
 */
#pragma once

#include "core/popups/CPopupBase.h"
#include "stages/normal/NormalStageBossFastClearPopup.h"
#include "stages/normal/RoadRows.h"
#include "stages/normal/StagePreview.h"
#include "widgets/ContentsLock.h"
#include "widgets/GameBasicCoins.h"
#include "widgets/panels/MaterialSettingPopup.h"

namespace varnok {

struct ContentsLimitTable;

/// The tab in which the player picks a normal or hard stage, and fights or sweeps it.
class Battle_NormalStage : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    // The row widgets are built once to this number and reused for every chapter, so it must cover
    // the longest one.
    static constexpr int MAX_STAGE_COUNT = 60; ///< Of one chapter.
    // Means that no stage is waiting to be shown; stage ids start at 1, so it can't be mistaken
    // for one.
    static constexpr int kRememberedStage = -1;

    /// `normalStageId` is shown once in place of the remembered normal stage.
    void SetBattleStage(eStageBattleType type, int normalStageId = kRememberedStage);

    void OnClickStageMode(eStageBattleType type);
    void OnClickChapter(int chapterId);
    void OnClickBattleStart();
    void OnClickFastClear();
    void OnClickCheckStageEfficiency();
    void OnClickGainItemSetting();

    /// Gives back one boss repeat, for one of the day's refills.
    void SetBossStageReward();

private:
    // Appends to both lists, so a second run would double the chapters; SetBattleStage guards it.
    void InitStage();
    void SetStage(eStageBattleType type);
    void SetChapter();
    // Kept apart from SetStage so that a row can redraw the tab without moving the list.
    void SetScroll();
    void UpdateStageRewardInfo();
    void OfferBossRefill();
    const ContentsLimitTable& LimitTable() const;

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Child<StagePreview> stagePreview{this, "stagePreview"};
    Child<ContentsLock> hardModeLock{this, "hardModeLock"};
    Child<NormalStageBossFastClearPopup> normalStageBossFastClearPopup{this, "normalStageBossFastClearPopup"};
    Child<MaterialSettingPopup> materialSettingPopup{this, "materialSettingPopup"};
    List chapterList{this, "chapterList"};
    List stageList{this, "stageList"};
    Node autoSellLock{this, "autoSellLock"};
    // The mode buttons save their choice as a preference, which SetBattleStage doesn't do with its
    // type.
    Button normalModeButton{this, "normalModeButton", [this] { OnClickStageMode(eStageBattleType::NormalStage); }};
    Button hardModeButton{this, "hardModeButton", [this] { OnClickStageMode(eStageBattleType::HardStage); }};
    Button battleStartButton{this, "battleStartButton", [this] { OnClickBattleStart(); }};
    Button fastClearButton{this, "fastClearButton", [this] { OnClickFastClear(); }};
    Button efficiencyButton{this, "efficiencyButton", [this] { OnClickCheckStageEfficiency(); }};
    Button autoSellButton{this, "autoSellButton", [this] { OnClickGainItemSetting(); }};

    Road road;
    int stageNumber = kRememberedStage;
    // Null until the first SetStage; it points to a table row that the tab doesn't own.
    const StageTable* selectedStageModeTable = nullptr;
    // Ordered by chapter id, with chapter 1 at index 0.
    std::vector<Chapter*> chapters;
    std::vector<StageRow*> liStages;
};

} // namespace varnok
