#include "base/Rand.h"
#include "core/popups/CPopupManager.h"
#include "data/TextIds.h"
#include "items/InventoryPopup.h"
#include "rules/upgrades/PotentialBands.h"
#include "rules/upgrades/Potentials.h"
#include "tests/growth/limit/LimitUpItems.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using namespace limit_up_items;
using Writes = std::vector<std::string>;

/// A player whose bag holds one item, and who has abyss shards to reroll with.
class PotentialScreens : public PlayerScreenTest {
protected:
    PotentialScreens() {
        user().liItemDatas.clear();
        user().coinData.SetCurrentCoin(Potentials::kRerollCoin, 1000);
    }

    void OpenItem(ItemData start) {
        item = MakeItem(std::move(start));
        user().AddItemData(item);
        user().SetInventoryData(true);
        user().SetCoinData(true);
        TakeRequests();
        OpenPopup<InventoryPopup>().SetInventoryPopup();
        screen.Tap("ItemSlot[0]/slotButton");
    }

    static std::string Text(int id) { return CDataManager::GetStrExTableLocale(id); }

    ItemPtr item;
};

TEST_F(PotentialScreens, AnOpenPotentialIsLockedAndRerolledByTapsAndTheClosedOnesRefuse) {
    ItemData start{.itemId = kEpicSword, .grade = 9, .itemLevel = 90};
    const LimitUpParts& parts = start.GetStatTable().dicLimitUpParts.at(7);
    const EquipmentLimitTable& row = Potentials::FindCandidates(parts.limitUpPassiveGroupId).front();
    start.liLimitUpPassiveType[0] = row.limitPassiveSkillId;
    start.liLimitUpPassiveValues[0] = static_cast<float>(row.limitPassiveSkill_MinValue);
    OpenItem(start);
    screen.Tap("potentialButton");
    ASSERT_TRUE(screen.IsVisible("LimitUpPotentialPopup"));
    EXPECT_EQ(screen.TextOf("riftHardPointText"), "1,000");
    EXPECT_EQ(screen.TextOf("potentialInfo2/passiveTypeText"), Text(TextId::PotentialSlotClosed));
    Inspect("potential_screen");

    screen.Tap("potentialInfo2/lockButton");
    EXPECT_EQ(Toast(), Text(TextId::PotentialClosed));
    screen.Tap("potentialInfo0/lockButton");
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    EXPECT_TRUE(item->liLimitUpLocks[0]);
    EXPECT_TRUE(screen.IsVisible("potentialInfo0/lockMark"));

    // An epic item's first slot: 10 shards, and 20 while locked.
    const int64_t lockedPrice = 20;
    EXPECT_EQ(item->GetStatTable().dicLimitUpParts.at(7).limitUpPassive_SelectedRepriceValue, lockedPrice);
    screen.Tap("potentialInfo0/reopenButton");
    EXPECT_EQ(Toast(), Text(TextId::PotentialRerolled));
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"}));
    EXPECT_EQ(item->liLimitUpPassiveType[0], row.limitPassiveSkillId);
    EXPECT_EQ(user().coinData[Potentials::kRerollCoin], 1000 - lockedPrice);
    EXPECT_EQ(screen.TextOf("riftHardPointText"), "980");
    EXPECT_EQ(screen.TextOf("potentialInfo0/passiveTypeText"),
              Format(CDataManager::GetStrTableLocale(row.limitPassiveSkillId), item->liLimitUpPassiveValues[0]));

    screen.Tap("LimitUpPotentialPopup/closeButton");
    ASSERT_TRUE(LoadPlayer());
    ASSERT_EQ(user().liItemDatas.size(), 1);
    EXPECT_EQ(user().liItemDatas[0]->liLimitUpPassiveValues[0], item->liLimitUpPassiveValues[0]);
    EXPECT_TRUE(user().liItemDatas[0]->liLimitUpLocks[0]);
}

TEST_F(PotentialScreens, AnItemBelowTheFirstLimitGradeHasNoPotentialsToShow) {
    OpenItem({.itemId = kEpicSword, .grade = 6});
    screen.Tap("potentialButton");
    EXPECT_EQ(Toast(), Text(TextId::PotentialNeedsLimitUp));
    EXPECT_FALSE(screen.IsVisible("LimitUpPotentialPopup"));
}

TEST_F(PotentialScreens, TheDetailShowsEachLimitGradesChancesAndBandsAndASetsStepsAtEachTotal) {
    OpenItem({.itemId = kSetSword, .grade = 7});
    screen.Tap("itemDetailInfoButton");
    ASSERT_TRUE(screen.IsVisible("ItemDetailInfoPopup"));
    const EquipmentStatTable& row = item->GetStatTable();
    const auto rows = Potentials::FindCandidates(row.dicLimitUpParts.at(7).limitUpPassiveGroupId);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(screen.IsVisible("LimitUpPassivePreView[" + std::to_string(rows.size() - 1) + "]"));
    EXPECT_FALSE(screen.IsVisible("LimitUpPassivePreView[" + std::to_string(rows.size()) + "]"));
    EXPECT_EQ(
        screen.TextOf("LimitUpPassivePreView[0]/passiveType"),
        Format(Text(TextId::PotentialChance),
               Format(CDataManager::GetStrTableLocale(rows[0].limitPassiveSkillId), rows[0].limitPassiveSkill_MinValue),
               rows[0].limitPassiveSkillPercent));

    screen.Tap("LimitUpPassivePreView[0]/rateButton");
    EXPECT_TRUE(screen.IsVisible("limitUpPotentialRatePopup"));
    EXPECT_EQ(screen.TextOf("band0/rateText"), FormatPotentialBand(rows[0], 0));
    Inspect("potential_rates");
    EXPECT_TRUE(CPopupManager::Instance().OnBackButton());
    EXPECT_FALSE(screen.IsVisible("limitUpPotentialRatePopup"));
    EXPECT_TRUE(screen.IsVisible("ItemDetailInfoPopup"));

    screen.Tap("gradeButton2");
    EXPECT_TRUE(screen.IsVisible("LimitUpPassivePreView[0]"));

    // The chart's set steps unlock at 5, 10, 15 and 20 limit-ups.
    EXPECT_EQ(screen.TextOf("setCountButton0"), "x5");
    EXPECT_EQ(screen.TextOf("setCountButton3"), "x20");
    EXPECT_EQ(screen.TextOf("setPassiveInfo0/setIndexText"), Format(Text(TextId::SetPieces), 2));
    EXPECT_TRUE(screen.IsVisible("ItemSimpleSlot[0]"));
    Inspect("item_detail");
    screen.Tap("setCountButton3");
    EXPECT_NE(screen.TextOf("setPassiveInfo3/passiveTypeText").find("▲"), std::string::npos);
    EXPECT_EQ(TakeWrites(), Writes{});
}

} // namespace
} // namespace varnok
