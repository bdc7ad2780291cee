/*
 * Exercises what the device remembers in its preferences: cached stage, weapon and battle choices,
 * and the click marks that put badges out. The cache tests write keys through Prefs(), run a login
 * or sign-out rule and read the keys back. The badge test registers callbacks that keep a set of
 * shown names, so it sees what the manager reports after a refresh.
 */
#include "engine/services/Preferences.h"
#include "rules/badges/Badges.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/preferences/GameCache.h"
#include "tests/rules/progress/ProgressTest.h"

namespace varnok {
namespace {

using GameCacheTest = ProgressTest;

TEST_F(GameCacheTest, ALoginTakesBackChoicesBeyondThePlayersProgress) {
    const int lastStage = CDataManager::dicStageTable.Count();
    StageData& stages = user().stageData;
    stages.normalPossibleStage = lastStage + 1;
    stages.hardPossibleStage = 7;
    stages.swordPossibleStage = 1005;
    stages.axePossibleStage = 2005;
    // Sword 1002 lies within the limit of 1005 and stays, while axe 2009 lies beyond 2005 and is
    // cut to 2005.
    Prefs().SetInt("Selected_Sword", 1002);
    Prefs().SetInt("Selected_Axe", 2009);
    Prefs().SetInt("AutoBattle", 1);
    Prefs().SetInt("NormalStageRepeat", 2);
    InitGameCacheData();
    const std::pair<const char*, int> expected[] = {
        {"Selected_NormalStage", lastStage},
        {"Selected_HardStage", 6},
        {"Selected_RiftStage", 1},
        {"Selected_Sword", 1002},
        {"Selected_Axe", 2005},
        {"Selected_Mace", 4001},
        {"AutoBattle", 0},
        {"NormalStageRepeat", 2},
        {"VarnokTitleOnOff", 1},
    };
    for (const auto& [key, value] : expected) {
        // No expected value is -1, so a key that was not written fails here.
        EXPECT_EQ(Prefs().GetInt(key, -1), value) << key;
    }
}

TEST_F(GameCacheTest, ASignOutForgetsTheAccountsChoicesButNotTheDevices) {
    InitGameCacheData();
    Prefs().SetInt("SellSetting_Grade_6", 1);
    Prefs().SetInt("InGameAutoSellSetting_Grade_6", 1);
    ResetPreferenceCache();
    // The two sell settings differ by prefix alone, yet this one goes with the account and the
    // other stays.
    for (const char* key : {"Selected_NormalStage", "Selected_Mace", "SellSetting_Grade_6"}) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
    for (const char* key : {"VarnokTitleOnOff", "StageRepeatGuide", "InGameAutoSellSetting_Grade_6"}) {
        EXPECT_TRUE(Prefs().HasKey(key)) << key;
    }
}

using BadgeTest = ProgressTest;

TEST_F(BadgeTest, TheMenusBadgeShowsWhileAnyInsideItDoes) {
    CContentUpdateStateManager& badges = CContentUpdateStateManager::Instance();
    badges.UpdateContentUpdateState_Once_All();

    std::set<std::string> shown;
    const auto mark = [&](std::string name) {
        // The name is copied because the returned callback outlives this call. The void casts give
        // both branches one type, as insert and erase return different ones.
        return [&shown, name](bool isShown) { isShown ? void(shown.insert(name)) : void(shown.erase(name)); };
    };
    SpreadTab_Once& menu = badges.AddSpreadTab(mark("menu"));
    menu.AddBadge<NaverCafe_Once>(mark("cafe"));
    menu.AddBadge<Notice_Once>(mark("notice"));
    menu.AddBadge<Mission_Once>(mark("mission"));
    menu.AddBadge<Rank_Once>(mark("rank"));
    badges.AddBadge<VarnokTitle_Once>(mark("title"));
    badges.UpdateContentUpdateState_Once_All();
    EXPECT_THAT(shown, testing::ElementsAre("cafe", "menu", "notice", "rank", "title"));

    Prefs().SetInt("NaverCafeClick", 1);
    Prefs().SetInt("NoticeFirstClick", 1);
    Prefs().SetInt("RankClick", 1);
    // All three marks are set by now, but a refresh of one type leaves the notice and rank badges
    // as they were.
    badges.UpdateContentUpdateState_SpreadOnces(eLobbyContentStateType_Once::NaverCafe);
    EXPECT_THAT(shown, testing::ElementsAre("menu", "notice", "rank", "title"));
    badges.UpdateContentUpdateState_SpreadOnces();
    EXPECT_THAT(shown, testing::ElementsAre("title"));
}

} // namespace
} // namespace varnok
