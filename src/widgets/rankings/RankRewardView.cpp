/*
 * Shows one reward tier: its places, a medal, a title and the reward slots. RankLines turns the
 * tier into texts and sprite names. The code here puts them into the widgets and hides the medal,
 * title or slots that the tier does not have.
 */
#include "widgets/rankings/RankRewardView.h"

#include "core/CSpriteManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RankLines.h"

namespace varnok {

void RankRewardView::SetRankRewardView(const RankRewardData& tier) {
    rankRewardData = tier;
    const bool isSinglePlace = tier.startRank == tier.endRank;
    // A tier from 1 to 1 gets a medal and one from 4 to 10 does not. A tier from 0 to 0 also has
    // equal ends, but 0 is not a place.
    const bool hasMedal = isSinglePlace && tier.startRank != 0;
    rankBgImage.SetActive(hasMedal);
    if (hasMedal) {
        rankBgImage.SetSprite(CSpriteManager::GetDynamicSprites(RankLines::MedalOf(tier.startRank)));
    }
    rankNumberText.SetText(RankLines::PlaceText(tier));
    SetRewards(tier);
}

void RankRewardView::SetRewards(const RankRewardData& tier) {
    const RankLines::TierRewards rewards = RankLines::RewardsOf(tier);
    varnokTitleRoot.SetActive(rewards.titleSprite.has_value());
    if (rewards.titleSprite) {
        varnokTitleImage.SetSprite(*rewards.titleSprite);
    }
    for (size_t slot = 0; slot < rewardRoots.size(); ++slot) {
        const bool isFilled = slot < rewards.slots.size();
        rewardRoots[slot].SetActive(isFilled);
        if (!isFilled) {
            continue;
        }
        // A reward that no screen knows keeps what the template shows.
        const RankLines::RewardSlot& reward = rewards.slots[slot];
        // Roots, pictures and texts are bound as separate lists that may differ in length, so the
        // index is checked against each.
        if (!reward.sprite.empty() && slot < rewardTypes.size()) {
            rewardTypes[slot].SetSprite(CSpriteManager::GetDynamicSprites(reward.sprite));
        }
        if (!reward.text.empty() && slot < rewardValues.size()) {
            rewardValues[slot].SetText(reward.text);
        }
    }
}

} // namespace varnok
