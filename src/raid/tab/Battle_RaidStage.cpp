/*
 * Shows the raid tab from the user's data and the stage table, and starts the battle from it.
 * Opening stores the user and fills the stage, the party and the run count, then starts the
 * countdown to the ranking reset. The order panel, the ranking panel and the reward list each hide
 * the party's figures while they are up and bring them back on closing. A start is checked against
 * the entry rules before control passes to the battle.
 */
#include "raid/tab/Battle_RaidStage.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/raid/RaidEntry.h"
#include "rules/ranking/CRankManager.h"
#include "stages/entry/BattleStart.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

constexpr char kRaidTicket[] = "RaidStageTicket";
constexpr char kRaidLimit[] = "RaidStage";
constexpr char kRaidPoint[] = "RaidPoint";
constexpr float kCountdownStep = 0.1f;
constexpr double kFullPercent = 100;

// Shared by the tab and the reward list. Clearing first lets the same list be filled again without
// doubled cells.
void AddRewardCells(const List& list, const RaidStageTable& row) {
    list.Clear();
    // Types and values are parallel lists; the loop ends with the shorter, so 3 types with 2
    // values give 2 cells.
    for (size_t i = 0; i < row.liRewardTypes.size() && i < row.liRewardValues.size(); ++i) {
        Spawn<RaidRewardCell>(list.Content()).SetReward(row.liRewardTypes[i], row.liRewardValues[i]);
    }
}

} // namespace

// Both panels start hidden, whatever state the layout gives them, because the back button reads
// that state to decide what to close.
Battle_RaidStage::Battle_RaidStage(const WidgetSource& source) : CPopupBase(source) {
    raidOrderSettingPopup->SetActive(false);
    rankRewardPanel.SetActive(false);
}

void Battle_RaidStage::Open() {
    OpenPopup<Battle_RaidStage>().SetBattle_RaidStage(CDataManager::userData());
}

// The user is stored first, since the two fill methods below read it through the member.
void Battle_RaidStage::SetBattle_RaidStage(UserData& user) {
    userData = &user;
    SetStageInfo();
    SetCharacterInfo();
    runCountStepper->SetRunCountStepper(user, kRaidTicket, kRaidLimit, {});
    Start(RankInitializeRemainTimeAsync());
}

void Battle_RaidStage::SetStageInfo() {
    raidStageTable = &CDataManager::dicRaidStageTable.At(userData->stageData.raidPossibleStageType1);
    const RaidStageTable& row = *raidStageTable;
    raidStageBackground.SetSprite(Format("Map/{0}/Preview", row.mapName));
    stageNameText_Main.SetText(CDataManager::GetStrTableLocale(row.stageNameDescId));
    stageNameText_Sub.SetText(CDataManager::GetStrTableLocale(row.stageNameDescId));
    AddRewardCells(rewardList, row);

    // The share left runs from 0 to 1 for the bar and is multiplied by 100 for the text: a quarter
    // left fills 0.25 and reads 25. A row without health gives 0 instead of a division by zero.
    const double left = row.enemyHp > 0 ? userData->raidData.currentEnemyHp / row.enemyHp : 0;
    remainEnemyHpText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::RaidBossHpLeft), left * kFullPercent));
    remainEnemyHpFill.SetFill(static_cast<float>(left));
    debuffInfoRoot->SetDebuff(&row);

    // The best is unpacked from the single ranking score; a stage id of 0 means there is none yet,
    // and a plain text takes the place of the numbers.
    const RaidBest best = ReadRaidBest(userData->rankData.rankRaidStage.score);
    myBestText.SetText(best.raidStageId > 0 ? Format(CDataManager::GetStrExTableLocale(TextId::RaidTabBestValue),
                                                     best.raidStageId, best.takenPercent)
                                            : CDataManager::GetStrExTableLocale(TextId::RaidTabNoBest));
}

// Needs an entry for every position, an empty one included; `at` throws if the saved order is
// shorter.
void Battle_RaidStage::SetCharacterInfo() {
    const std::vector<std::string>& order = userData->raidCharacterOrderData.liRaidChracterOrder;
    for (int i = 0; i < RaidOrderSettingPopup::kPositions; ++i) {
        raidCharacterInfoViews[i]->SetCharacterInfo(*userData, order.at(i));
        characterOrderNameTexts[i].SetText(Define::GetCharacterOrderName(i));
    }
}

// The target is worked out once, and each step moves the local clock on by the 0.1 seconds it
// waited, so the device's clock is not read again. The loop has no end of its own.
Routine Battle_RaidStage::RankInitializeRemainTimeAsync() {
    // The countdown keeps its own clock from the moment the tab opens.
    DateTime clock = CTimeManager::Now();
    const DateTime target = GetRaidRankResetTime(clock);
    const std::string pattern = CDataManager::GetStrExTableLocale(TextId::RaidRankResetIn);
    while (true) {
        const TimeSpan left = target - clock;
        rankInitializeRemainTimeText.SetText(Format(pattern, left.Days(), left.Hours(), left.Minutes()));
        co_await Seconds(kCountdownStep);
        clock = clock.AddSeconds(kCountdownStep);
    }
}

// Closes one layer per press, the order panel before the ranking. True means that the press was
// used up here; false leaves it to the caller.
bool Battle_RaidStage::OnBackButton() {
    if (raidOrderSettingPopup->Root().IsActiveSelf()) {
        OnClickCloseRaidOrderSettingPopup();
        return true;
    }
    if (rankRewardPanel.IsActiveSelf()) {
        OnCloseRankRewardPopup();
        return true;
    }
    return false;
}

// The panel is filled from the current order before it is shown.
void Battle_RaidStage::OnClickOpenRaidOrderSettingPopup() {
    raidOrderSettingPopup->SetRaidOrderSettingPopup(*userData);
    characterRoot.SetActive(false);
    raidOrderSettingPopup->SetActive(true);
}

// The panel edits the same order data that the tab reads, so the party is drawn anew before it
// comes back into view.
void Battle_RaidStage::OnClickCloseRaidOrderSettingPopup() {
    SetCharacterInfo();
    raidOrderSettingPopup->SetActive(false);
    characterRoot.SetActive(true);
}

void Battle_RaidStage::OnOpenRankRewardPopup() {
    rankRewardPopup->SetRankPopup(*userData, eRankType::Rank_RaidStage);
    rankRewardPanel.SetActive(true);
    characterRoot.SetActive(false);
}

void Battle_RaidStage::OnCloseRankRewardPopup() {
    rankRewardPanel.SetActive(false);
    characterRoot.SetActive(true);
}

// The figures return through the action handed to the list, which runs when its close button is
// handled.
void Battle_RaidStage::OnClickRewardListPopup() {
    characterRoot.SetActive(false);
    OpenPopup<RaidStageRewardListPopup>().SetRewardListPopup([this] { characterRoot.SetActive(true); });
}

// The reset window is read once, so that the refusal and the length of its toast rest on the same
// answer.
void Battle_RaidStage::OnClickBattleStart() {
    const bool isInResetWindow = CTimeManager::Instance().IsInInitializingTime();
    if (const std::optional<Refusal> refusal = FindRaidStartRefusal(*userData, BattleCount(), isInResetWindow)) {
        ShowToast(refusal->GetMessage(), isInResetWindow ? kClosedToastSeconds : kToastSeconds, ClickLockType_SizeBig);
        return;
    }
    // The first boss of the week: the board's entry for the player is fetched afresh.
    if (raidStageTable->raidStageId == 1) {
        // This runs only after the refusal check has passed, so a refused tap fetches nothing.
        CRankManager::Instance().GetMyRealTimeRank(true, eRankType::Rank_RaidStage);
    }
    // The hero leaves the lobby as the leader.
    BattleStart{.type = eStageBattleType::RaidStage,
                .stageId = userData->stageData.raidPossibleStageType1,
                .repeatCount = BattleCount(),
                .leaderWeaponType = userData->raidCharacterOrderData.liRaidChracterOrder.at(0)}
        .Run();
}

// The coin type must have a row in the coin table, because its name is looked up with `At`.
void RaidRewardCell::SetReward(const std::string& coinType, int64_t amount) {
    rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(coinType));
    rewardTypeNameText.SetText(
        CDataManager::GetStrTableLocale(CDataManager::dicCoinsTable.At(coinType).coinNameDescId));
    rewardValueText.SetText(Define::GetThousandCutValue(amount));
}

// A loss pays one kind of coin, the same for every stage; only its amount comes from the row.
void RaidStageRewardInfo::SetRewardInfo(const RaidStageTable& row) {
    stageNameText.SetText(CDataManager::GetStrTableLocale(row.stageNameDescId));
    AddRewardCells(rewardList, row);
    failRewardImage.SetSprite(CSpriteManager::GetDynamicSprites(kRaidPoint));
    failRewardValueText.SetText(Define::GetThousandCutValue(row.failRewardValue));
}

// Rows are added without clearing the list, so this is meant to be called once for each opened
// popup.
void RaidStageRewardListPopup::SetRewardListPopup(Action closeAction) {
    actCloseAction = std::move(closeAction);
    const int count = static_cast<int>(CDataManager::dicRaidStageTable.Count());
    // Ids are counted from 1 up to and including the number of rows, and each is looked up as a
    // key.
    for (int stageId = 1; stageId <= count; ++stageId) {
        Spawn<RaidStageRewardInfo>(rewardList.Content()).SetRewardInfo(CDataManager::dicRaidStageTable.At(stageId));
    }
}

// The caller's action runs before the base closes the popup, and an empty one is skipped.
void RaidStageRewardListPopup::OnClickClose() {
    if (actCloseAction) {
        actCloseAction();
    }
    CPopupBase::OnClickClose();
}

} // namespace varnok
