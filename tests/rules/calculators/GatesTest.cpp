/*
 * Checks the rules that hold a player back: feature thresholds, bag room, the product catalogue
 * and the event shop's dates. The Find functions return a refusal as data, while the CGameUtils
 * checks answer yes or no and can put the message into a toast. The lock and bag tests set the
 * player's values at the edge of a limit, ask both kinds of function and read the toasts back from
 * the live popups.
 */
#include "core/popups/CommonTextPopup.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/products/CPIDManager.h"
#include "rules/unlock/ContentsLock.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

/// With popups, for the toasts of the checks that show their refusal.
class GatesTest : public PlayerTest {
protected:
    // Members are built in the order they are declared, so the sprite manager is in the scene
    // before the popup manager.
    CSpriteManager& sprites = engine.Scene().Add<CSpriteManager>();
    CPopupManager& popups = engine.Scene().Add<CPopupManager>();
};

std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const CommonTextPopup* toast : CommonTextPopup::Instances()) {
        texts.push_back(toast->text());
    }
    return texts;
}

TEST_F(GatesTest, AFeatureOpensAtItsThresholdAndOnlyAGuideStepCanBeWaived) {
    struct Gate {
        const char* key;
        int* progress;
        int textId;
    };
    // The pointers lead into the live player, so one loop can move three different counters that
    // the lock reads.
    const Gate gates[] = {
        {ContentsUnlockKey::Unlock_Level_RaidStage, &user().playerData.level, 163},
        {ContentsUnlockKey::Unlock_Field_RiftStage, &user().stageData.hardPossibleStage, 162},
        {ContentsUnlockKey::Unlock_ItemBook, &user().guideMissionData.guideMissionNumber, 515},
    };
    // Each counter is put one below its charted threshold and refused, then raised by one to
    // exactly the threshold, which opens the feature.
    for (const auto& [key, progress, textId] : gates) {
        *progress = CDataManager::GetConst(key) - 1;
        const std::optional<Refusal> lock = FindContentsLock(user(), key);
        ASSERT_TRUE(lock) << key;
        EXPECT_EQ(lock->textId, textId) << key;
        EXPECT_THAT(lock->GetMessage(), testing::Not(testing::HasSubstr("{0}")));
        // With the third argument set, only Unlock_ItemBook is let through, the one gate here that
        // hangs on the guide mission number.
        EXPECT_EQ(FindContentsLock(user(), key, true).has_value(), key != ContentsUnlockKey::Unlock_ItemBook) << key;
        ++*progress;
        EXPECT_FALSE(FindContentsLock(user(), key)) << key;
        EXPECT_TRUE(CGameUtils::IsPossibleUnlockContents(key, true)) << key;
    }
    EXPECT_THAT(Toasts(), testing::IsEmpty());
}

TEST_F(GatesTest, AGateAnswersWithoutAToastAndOnlyTheNoticeFlagShowsItsRefusal) {
    user().guideMissionData.guideMissionNumber = 0;
    // Taken as data first, so the toast can be compared with it word for word.
    const std::string message = FindContentsLock(user(), ContentsUnlockKey::Unlock_ItemBook).value().GetMessage();
    EXPECT_FALSE(CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_ItemBook, false));
    EXPECT_THAT(Toasts(), testing::IsEmpty());
    EXPECT_FALSE(CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_ItemBook, true));
    EXPECT_THAT(Toasts(), testing::ElementsAre(message));
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, 0);
}

TEST_F(GatesTest, AFullBagRefusesOneMoreItemAndTheCheckThatShowsItSaysTheBagIsFull) {
    UserData own;
    own.purchaseData.inventoryBagCount = 1;
    // One bag holds 100 items, so this player is exactly full: room for 0 is granted, and 1 is
    // refused with 1 needed and 0 free.
    own.liItemDatas.resize(kItemsPerBag, MakeItem({}));
    EXPECT_FALSE(FindBagSpaceRefusal(own, 0));
    EXPECT_EQ(FindBagSpaceRefusal(own, 1), (Refusal{TextId::BagRoomNeeded, {1, 0}}));
    EXPECT_EQ(own.liItemDatas.size(), 100U);

    user().purchaseData.inventoryBagCount = 3;
    user().liItemDatas.resize(3 * kItemsPerBag, MakeItem({}));
    EXPECT_TRUE(CGameUtils::IsEnoughBagSpace(0));
    EXPECT_THAT(Toasts(), testing::IsEmpty());
    EXPECT_FALSE(CGameUtils::IsEnoughBagSpace(1));
    EXPECT_THAT(Toasts(), testing::ElementsAre(testing::HasSubstr("1 needed, 0 free")));
}

TEST_F(GatesTest, EveryProductForMoneyIsInTheCatalogue) {
    for (const auto& [code, rows] : CDataManager::dicShopTable) {
        EXPECT_TRUE(rows.front().priceType != "Cash" || CPIDManager::GetPID(code) != ePIDList::None) << code;
    }
    EXPECT_EQ(CPIDManager::GetPID("LEVELPASS2_33000"), ePIDList::None);
}

TEST_F(GatesTest, AnEventShopOutlastsItsDropsUpToItsLastSecond) {
    const DateTime end = CDataManager::dicEventTable.begin()->second.eventShopEndTime;
    // The closing second still counts as open, although event coins have stopped by then.
    SetNow(end);
    EXPECT_TRUE(CPIDManager::IsPeriodOpenEventShop());
    EXPECT_FALSE(CPIDManager::IsPeriodGetEventCoin());
    SetNow(end.AddSeconds(1));
    EXPECT_FALSE(CPIDManager::IsPeriodOpenEventShop());
}

} // namespace
} // namespace varnok
