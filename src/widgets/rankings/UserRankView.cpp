/*
 * Fills one leaderboard line from an entry, or from the player's own name with dashes when there
 * is no record to show.
 */
#include "widgets/rankings/UserRankView.h"

#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/ranking/RankLines.h"

namespace varnok {
namespace {

constexpr char kNoValue[] = "-";

} // namespace

void UserRankView::SetUserRankView(const UserRankData& entry, eRankType board) {
    // Stored first, because GetRankScore builds its text from these members and not from the
    // arguments.
    userRankData = entry;
    rankType = board;
    // Names come from other players, so they are never read as markup.
    nickNameText.SetText(entry.nickName);
    rankBgImage.SetSprite(CSpriteManager::GetDynamicSprites(RankLines::MedalOf(entry.rank)));
    rankNumberText.SetText(Define::GetRankName(entry.rank, true));
    scoreText.SetRichText(GetRankScore());
}

void UserRankView::SetNoneData() {
    nickNameText.SetText(CDataManager::nickName());
    // The same widget may have shown a ranked entry before, so its medal has to be replaced as
    // well.
    rankBgImage.SetSprite(CSpriteManager::GetDynamicSprites(RankLines::kNoMedal));
    rankNumberText.SetText(kNoValue);
    scoreText.SetText(kNoValue);
}

std::string UserRankView::GetRankScore() const {
    return RankLines::ScoreText(rankType, userRankData.score);
}

} // namespace varnok
