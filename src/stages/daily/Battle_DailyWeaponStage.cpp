/*
 * Runs the weapon trials' tab: choosing a chapter and a stage, starting a series, sweeping, and
 * buying tickets. The current choice is selectedDailyStageTable, while DailyStages remembers
 * choices as well. A click on a chapter or a stage ends in UpdateBattle_DailyWeaponStage, which
 * stores the row and redraws with SetStage, SetChapter and UpdateStageRewardInfo. SetStage has to
 * come first, as it reads the weekday and spawns the widgets that SetChapter fills. Table rows are
 * kept as pointers and compared by address, so they must stay in place while the tab uses them.
 */
#include "stages/daily/Battle_DailyWeaponStage.h"

#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/stages/DailyStages.h"
#include "rules/stages/StageKinds.h"
#include "stages/entry/BattleStart.h"
#include "stages/entry/StageLooks.h"
#include "state/UserData.h"
#include "widgets/coins/ReconfirmCoinPopup.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

constexpr float kSweepToastSeconds = 0.4f;

void Refuse(const Refusal& refusal, float seconds = kToastSeconds) {
    ShowToast(refusal.GetMessage(), seconds, ClickLockType_SizeBig);
}

} // namespace

// The first row stands for the whole chapter: its picture, number, title and weekdays are the ones
// shown. A chapter without rows is hidden, and the early return keeps front() from being called on
// an empty vector.
void DailyChapter_WeaponPoint::SetDailyChapter_WeaponPoint(bool isSelected, bool isLock,
                                                           std::vector<const DailyStageTable*> rows) {
    m_isLock = isLock;
    m_liDailyStageTables = std::move(rows);
    SetActive(!m_liDailyStageTables.empty());
    if (m_liDailyStageTables.empty()) {
        return;
    }
    const DailyStageTable& first = *m_liDailyStageTables.front();
    chapterButton.SetSelected(isSelected);
    lockImage.SetActive(isLock);
    mapImage.SetSprite(MapPreviewOf(first));
    chapterNumberText.SetText(ToText(DailyStages::ChapterOf(first.stage_TableId)));
    chapterTitleText.SetText(ChapterNameOf(first));
    possibeDayText.SetText(DailyStages::DaysText(first));
}

// Changes only the flag and the lock picture. The next SetChapter works the lock out again from
// the weekday and the selection.
void DailyChapter_WeaponPoint::Unlock() {
    m_isLock = false;
    lockImage.SetActive(false);
}

// Walks the rows from the back and returns the first open one, so "furthest" relies on the rows
// being in ascending order. With five rows of which the first three are open, it returns the
// third.
const DailyStageTable* DailyChapter_WeaponPoint::GetMaximumDailyWeapoStage(const UserData& user) const {
    for (auto row = m_liDailyStageTables.rbegin(); row != m_liDailyStageTables.rend(); ++row) {
        if (DailyStages::IsOpen(user.stageData, **row)) {
            return *row;
        }
    }
    return nullptr;
}

void DailyStage_WeaponPoint::SetDailyStage_WeaponPoint(const UserData& user, const DailyStageTable& row,
                                                       std::function<void(const DailyStageTable&)> onSelected) {
    // Only the addresses are kept for later clicks, so the user and the row must outlive this
    // setup.
    userData = &user;
    dailyStageTable = &row;
    actUpdateBattleView = std::move(onSelected);

    const bool isOpen = DailyStages::IsOpen(user.stageData, row);
    const DailyStageTable* remembered = DailyStages::FindSelected(row);
    // The row is highlighted only if it is the very object that DailyStages remembers, and a
    // locked row is not highlighted even then.
    stageButton.SetSelected(isOpen && remembered == &row);
    lockState.SetActive(!isOpen);
    bossState.SetActive(IsBossStage(row));
    portraitImage.SetSprite(LeaderPortraitOf(row));
    attributeImage.SetSprite(CSpriteManager::GetDynamicSprites(row.stageAttribute));
    stageNameText.SetText(StageNameOf(row));
}

void DailyStage_WeaponPoint::OnClickDailyStage() {
    if (!DailyStages::IsOpen(userData->stageData, *dailyStageTable)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::StageNotOpen), kToastSeconds, ClickLockType_SizeBig);
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // Must come before the redraw, which asks FindSelected which row to highlight.
    DailyStages::Select(*dailyStageTable);
    // The redraw reaches SetDailyStage_WeaponPoint, which assigns actUpdateBattleView. Calling the
    // member directly would replace the function while it is still running.
    const auto update = actUpdateBattleView; // It fills this button anew.
    update(*dailyStageTable);
}

// SetScroll comes after SetStage, which may pick the default stage that it scrolls to. The
// stepper's own request for a ticket passes false, so it asks even if a question is already open.
void Battle_DailyWeaponStage::SetBattle_DailyWeaponStage(UserData& user) {
    userData = &user;
    runCount->SetRunCountStepper(user, DailyStages::kTicket, DailyStages::kLimitKey, [this] { OfferTicket(false); });
    SetStage();
    SetChapter();
    UpdateStageRewardInfo();
    SetScroll();
}

DailyChapter_WeaponPoint* Battle_DailyWeaponStage::FindChapter(int chapterInfoIndex) {
    return chapterInfoIndex >= 1 && chapterInfoIndex <= std::ssize(chapters) ? chapters[chapterInfoIndex - 1] : nullptr;
}

// Takes the index counted from 1; at() throws for one outside the list. A locked chapter gets a
// toast, and one with no open stage leaves the selection alone.
void Battle_DailyWeaponStage::OnClickChapter(int chapterInfoIndex) {
    const DailyChapter_WeaponPoint& chapter = *chapters.at(chapterInfoIndex - 1);
    if (chapter.isLock()) {
        Refuse(Refusal{TextId::TrialClosedToday});
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    const DailyStageTable* furthest = chapter.GetMaximumDailyWeapoStage(*userData);
    if (!furthest) {
        return;
    }
    const DailyStageTable* remembered = DailyStages::FindSelected(*furthest);
    if (!remembered) {
        // With nothing remembered, the furthest stage is stored as the choice; otherwise the
        // redraw would show its rewards but highlight no row for it.
        DailyStages::Select(*furthest);
    }
    UpdateBattle_DailyWeaponStage(remembered ? *remembered : *furthest);
    // The list scrolls on a chapter click, while a click on a stage leaves it where the player has
    // it.
    SetScroll();
}

void Battle_DailyWeaponStage::UpdateBattle_DailyWeaponStage(const DailyStageTable& row) {
    // Set before the redraw: SetStage picks a default only while this is null, and the other steps
    // read it.
    selectedDailyStageTable = &row;
    BattleSelection::Instance().dailyStageBattleCount = 0;
    SetStage();
    SetChapter();
    UpdateStageRewardInfo();
}

void Battle_DailyWeaponStage::OnClickBattleStart() {
    if (!selectedDailyStageTable) {
        return;
    }
    // The whole series must be covered by tickets: with 3 tickets, a count of 3 starts and a count
    // of 4 brings up the purchase question instead.
    if (runCount->Count() > DailyStages::Tickets(*userData)) {
        OfferTicket(true);
        return;
    }
    // Each clear uses its ticket; the start uses none.
    BattleStart{.type = eStageBattleType::DailyWeaponStage,
                .stageId = selectedDailyStageTable->stage_TableId,
                .guideMission = "Field_Daily_Dungeon_Start",
                .guideObjectId = 0,
                .repeatCount = runCount->Count()}
        .Run();
}

void Battle_DailyWeaponStage::OnClickFastClear() {
    // A second press while the sweep popup is already showing does nothing.
    if (!selectedDailyStageTable || dailyStageFastClearPopup->IsActiveSelf()) {
        return;
    }
    if (const std::optional<Refusal> refusal = DailyStages::RefuseSweep(*userData, *selectedDailyStageTable)) {
        Refuse(*refusal, kSweepToastSeconds);
        return;
    }
    dailyStageFastClearPopup->SetOpenFastClearPopup(WhileAlive([this] { runCount->Reset(); }),
                                                    *selectedDailyStageTable);
}

void Battle_DailyWeaponStage::SetAddPurchaseBatteCount() {
    // Checked again here, because the question may have been open for a while before its OK.
    if (const std::optional<Refusal> refusal = DailyStages::RefuseTicketPurchase(*userData)) {
        Refuse(*refusal);
        return;
    }
    DailyStages::BuyTicket(*userData);
    CPopupManager::Instance().UpdateGameBasicCoins();
    // The stepper is refreshed after the purchase, so that it counts the new ticket.
    runCount->SetCurrentBattleCount();
    ShowToast(CDataManager::GetStrExTableLocale(TextId::Refilled), kToastSeconds, ClickLockType_SizeBig);
}

void Battle_DailyWeaponStage::SetStage() {
    // Read on each redraw, so a tab left open past midnight locks its chapters by the new weekday.
    todayOfWeek = Define::GetTodayOfTheWeek();
    if (!selectedDailyStageTable) {
        // The default is the choice remembered for the first trial open today. If no trial is
        // open, the selection stays null and the later steps must cope with that.
        if (const DailyStageTable* first = DailyStages::FirstOpenOn(todayOfWeek)) {
            selectedDailyStageTable = DailyStages::FindSelected(*first);
        }
    }
    // Both lists are spawned once and reused by later redraws. The stage rows are made up to
    // MAX_STAGE_COUNT, whatever the chapter needs.
    if (liDailyStages.empty()) {
        for (int chapter = 1; chapter <= DailyStages::ChapterCount(); ++chapter) {
            chapters.push_back(&Spawn<DailyChapter_WeaponPoint>(chapterList.Content(), "Chapter"));
            chapters.back()->chapterButton.OnClick([this, chapter] { OnClickChapter(chapter); });
        }
        while (std::ssize(liDailyStages) < MAX_STAGE_COUNT) {
            liDailyStages.push_back(&Spawn<DailyStage_WeaponPoint>(stageList.Content(), "StageRow"));
        }
    }
}

void Battle_DailyWeaponStage::SetChapter() {
    // 0 stands for no selection and matches no chapter, since they count from 1.
    const int selected = selectedDailyStageTable ? DailyStages::ChapterOf(selectedDailyStageTable->stage_TableId) : 0;
    for (int chapter = 1; chapter <= std::ssize(chapters); ++chapter) {
        std::vector<const DailyStageTable*> rows = DailyStages::ChapterRows(chapter);
        const bool isSelected = chapter == selected;
        // The selected chapter is never locked, so one opened by Unlock stays open once chosen.
        // The test for empty rows guards front(), and the lock must be worked out before the rows
        // are moved away below.
        const bool isLock = !isSelected && !rows.empty() && !DailyStages::IsOpenOn(*rows.front(), todayOfWeek);
        chapters[chapter - 1]->SetDailyChapter_WeaponPoint(isSelected, isLock, std::move(rows));
    }
    const std::vector<const DailyStageTable*> rows =
        selected > 0 ? DailyStages::ChapterRows(selected) : std::vector<const DailyStageTable*>{};
    const auto redraw = [this](const DailyStageTable& row) { UpdateBattle_DailyWeaponStage(row); };
    for (size_t index = 0; index < liDailyStages.size(); ++index) {
        // Spare rows are hidden: a chapter of 12 stages fills the first 12 and hides the other 88.
        liDailyStages[index]->SetActive(index < rows.size());
        if (index < rows.size()) {
            liDailyStages[index]->SetDailyStage_WeaponPoint(*userData, *rows[index], redraw);
        }
    }
}

void Battle_DailyWeaponStage::SetScroll() {
    if (!selectedDailyStageTable) {
        return;
    }
    const std::vector<const DailyStageTable*> rows =
        DailyStages::ChapterRows(DailyStages::ChapterOf(selectedDailyStageTable->stage_TableId));
    // The place counts from 0, so the third row gives 2. A row that is not in the list gives
    // rows.size().
    const auto place = static_cast<size_t>(std::ranges::find(rows, selectedDailyStageTable) - rows.begin());
    stageList.SetScrollFraction(StageScrollFraction(place, rows.size()));
}

void Battle_DailyWeaponStage::UpdateStageRewardInfo() {
    const DailyStageTable* row = selectedDailyStageTable;
    Root().SetFlag("hasStage", row != nullptr);
    if (!row) {
        return;
    }
    mapImage.SetSprite(MapPreviewOf(*row));
    attributeImage.SetSprite(CSpriteManager::GetDynamicSprites(row->stageAttribute));
    stageNameText.SetText(StageNameOf(*row));
    trainingPointReward.SetText(Define::GetThousandCutValue(row->rewardTrainingPoint));
    // Shows the row's minimum; the payout gets its gold from RollGold.
    goldReward.SetText(Define::GetThousandCutValue(int64_t{row->rewardGoldMin}));
    weaponPointReward.SetText(Define::GetThousandCutValue(row->rewardWeaponPointValue));
    weaponPointReward.SetString("name", Define::GetPriceTypeName(row->rewardWeaponPointType));
    // The type plus "Point" is also the coin name that RollDailyCoins pays.
    weaponPointReward.SetString("icon", CSpriteManager::GetDynamicSprites(row->rewardWeaponPointType + "Point"));
}

// Asks before buying; the purchase itself is left to SetAddPurchaseBatteCount. With
// `unlessAsking`, pressing start again does not stack a second question on an open one.
void Battle_DailyWeaponStage::OfferTicket(bool unlessAsking) {
    const int purchasesLeft = DailyStages::PurchasesLeft(*userData);
    if (purchasesLeft <= 0) {
        Refuse(Refusal{TextId::NoRefillLeft});
        return;
    }
    if (unlessAsking && CPopupManager::Instance().IsOpenPopup<ReconfirmCoinPopup>()) {
        return;
    }
    const ContentsLimitTable& limit = DailyStages::LimitTable();
    OpenPopup<ReconfirmCoinPopup>().SetReconfirmCoin(
        Format(CDataManager::GetStrExTableLocale(TextId::BuyTicketQuestion), purchasesLeft, limit.purchaseLimitCount),
        WhileAlive([this] { SetAddPurchaseBatteCount(); }), limit.purchaseLimitPriceType,
        limit.purchaseLimitPriceValue);
}

} // namespace varnok
