/*
 * Links a row of tabs to one shared RankBoard. A tab's position is cast to the board's number, so
 * the tabs must stand in the order of eRankType. Opening computes and sends the battle score
 * first, then marks the tab and loads the board; a tap on another tab repeats only the second
 * part.
 */
#include "widgets/rankings/RankPopup.h"

#include "core/CSoundManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/stats/Calculator_BattleScore.h"
#include "state/UserData.h"

namespace varnok {

void RankPopup::SetRankPopup(UserData& user, eRankType board) {
    userData = &user;
    rankType = board;
    for (size_t index = 0; index < rankCategoryImages.size(); ++index) {
        rankCategoryImages[index].OnClick([this, index] { OnClickRanCategory(static_cast<int>(index)); });
    }
    UpdateMyRank();
    UpdateRankPopup();
}

void RankPopup::OnClickRanCategory(int index) {
    const auto board = static_cast<eRankType>(index);
    if (board == rankType) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    rankType = board;
    UpdateRankPopup();
}

void RankPopup::UpdateMyRank() {
    const int64_t score =
        Calculator_BattleScore::GetBattleScore(*userData, userData->currentEquipmentTypeData.currentEquipmentType);
    CRankManager::Instance().UpdateRealTimeRank(eRankType::Rank_BattleScore, score);
    // The local record takes the same score, so that it agrees with what was just sent.
    userData->rankData.rankBattleScore.score = static_cast<double>(score);
}

void RankPopup::UpdateRankPopup() {
    for (size_t index = 0; index < rankCategoryImages.size(); ++index) {
        rankCategoryImages[index].SetSelected(static_cast<int>(index) == static_cast<int>(rankType));
    }
    rankBoard->UpdateRankPopup(*userData, rankType);
}

} // namespace varnok
