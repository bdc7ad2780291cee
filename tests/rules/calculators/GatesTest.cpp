#include "rules/CGameUtils.h"
#include "rules/products/CPIDManager.h"
#include "rules/unlock/LockReason.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using GatesTest = PlayerTest;

TEST_F(GatesTest, AFeatureOpensAtItsThresholdAndOnlyAGuideStepCanBeWaived) {
    const std::pair<const char*, int*> gates[] = {
        {ContentsUnlockKey::Unlock_Level_RaidStage, &user().playerData.level},
        {ContentsUnlockKey::Unlock_Field_RiftStage, &user().stageData.hardPossibleStage},
        {ContentsUnlockKey::Unlock_ItemBook, &user().guideMissionData.guideMissionNumber},
    };
    for (const auto& [key, progress] : gates) {
        *progress = CDataManager::GetConst(key) - 1;
        EXPECT_THAT(FindContentsLock(key).value().GetMessage(), testing::Not(testing::HasSubstr("{0}")));
        EXPECT_EQ(FindContentsLock(key, true).has_value(), key != ContentsUnlockKey::Unlock_ItemBook) << key;
        ++*progress;
        EXPECT_TRUE(CGameUtils::IsPossibleUnlockContents(key, true)) << key;
    }
}

TEST_F(GatesTest, AFullBagTakesNothingMore) {
    user().purchaseData.inventoryBagCount = 1;
    user().liItemDatas.resize(100, MakeItem({}));
    EXPECT_TRUE(HasBagSpace(0));
    EXPECT_FALSE(HasBagSpace(1));
}

TEST_F(GatesTest, EveryProductForMoneyIsInTheCatalogue) {
    for (const auto& [code, rows] : CDataManager::dicShopTable) {
        EXPECT_TRUE(rows.front().priceType != "Cash" || CPIDManager::GetPID(code) != ePIDList::None) << code;
    }
    EXPECT_EQ(CPIDManager::GetPID("LEVELPASS2_33000"), ePIDList::None);
}

TEST_F(GatesTest, AnEventShopOutlastsItsDropsUpToItsLastSecond) {
    const DateTime end = CDataManager::dicEventTable.begin()->second.eventShopEndTime;
    SetNow(end);
    EXPECT_TRUE(CPIDManager::IsPeriodOpenEventShop());
    EXPECT_FALSE(CPIDManager::IsPeriodGetEventCoin());
    SetNow(end.AddSeconds(1));
    EXPECT_FALSE(CPIDManager::IsPeriodOpenEventShop());
}

} // namespace
} // namespace varnok
