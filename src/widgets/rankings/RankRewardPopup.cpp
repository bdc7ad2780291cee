/*
 * Switches between standings and rewards with tabs. Opening starts on the standings with the
 * reward part hidden; a tap on the reward tab asks the rank manager for the tiers, and the
 * callback fills the reward lines. Those lines are kept and reused, with the surplus hidden. The
 * selected tab is held in buttonType, which also decides which button is highlighted.
 */
#include "widgets/rankings/RankRewardPopup.h"

#include "core/CSoundManager.h"
#include "rules/ranking/CRankManager.h"

namespace varnok {

void RankRewardPopup::SetRankPopup(const UserData& user, eRankType board) {
    userData = &user;
    rankType = board;
    for (size_t index = 0; index < buttonCategoryImages.size(); ++index) {
        buttonCategoryImages[index].OnClick([this, index] { OnClickRankCategory(static_cast<int>(index)); });
    }
    buttonType = kListTab;
    UpdateButtons();
    rankRewardPopupRoot.SetActive(false);
    rankBoard->UpdateRankPopup(user, rankType);
}

void RankRewardPopup::OnClickRankCategory(int index) {
    if (index == buttonType) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    buttonType = index;
    if (index == kListTab) {
        rankRewardPopupRoot.SetActive(false);
        rankBoard->UpdateRankPopup(*userData, rankType);
    } else {
        CRankManager::Instance().GetRankRewardList(
            eRankType::Rank_RaidStage,
            WhileAlive([this](const std::vector<RankRewardData>& tiers) { SetRankRewardView(tiers); }));
    }
    UpdateButtons();
}

void RankRewardPopup::UpdateButtons() {
    for (size_t index = 0; index < buttonCategoryImages.size(); ++index) {
        buttonCategoryImages[index].SetSelected(static_cast<int>(index) == buttonType);
    }
}

void RankRewardPopup::SetRankRewardView(const std::vector<RankRewardData>& tiers) {
    size_t filled = 0;
    // A list without a tier for everyone shows no such line.
    allRewardView->SetActive(false);
    for (const RankRewardData& tier : tiers) {
        if (tier.startRank == 0) {
            allRewardView->SetRankRewardView(tier);
            allRewardView->SetActive(true);
            continue;
        }
        if (filled == rankRewardViews.size()) {
            rankRewardViews.push_back(&Spawn<RankRewardView>(rankRewardList.Content()));
        }
        rankRewardViews[filled]->SetRankRewardView(tier);
        rankRewardViews[filled]->SetActive(true);
        ++filled;
    }
    for (size_t index = filled; index < rankRewardViews.size(); ++index) {
        rankRewardViews[index]->SetActive(false);
    }
    // Shown last, once its lines are filled.
    rankRewardPopupRoot.SetActive(true);
}

} // namespace varnok
