#include "data/TextIds.h"
#include "items/InventoryPopup.h"
#include "rules/upgrades/LimitUp.h"
#include "tests/growth/limit/LimitUpItems.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using namespace limit_up_items;
using Writes = std::vector<std::string>;

/// A player with a fully levelled epic sword of grade 6, two more copies of it, tickets and gold.
class LimitUpScreen : public PlayerScreenTest {
protected:
    LimitUpScreen() {
        user().liItemDatas.clear();
        const int fullExp = CDataManager::dicGradeUpTable.At(6).At(3).back().levelExp;
        user().AddItemData(sword);
        sword->itemExp = fullExp;
        user().AddItemData(copyA);
        user().AddItemData(copyB);
        user().coinData.SetCurrentCoin("Gold", 1000);
        user().coinData.SetCurrentCoin(LimitUp::kTicket, 20);
        user().SetInventoryData(true);
        user().SetCoinData(true);
        TakeRequests();
        OpenPopup<InventoryPopup>().SetInventoryPopup();
    }

    /// The sword's cell: the bag lists the highest grade first.
    void OpenLimitUp() {
        screen.Tap("InventoryPopup/ItemSlot[0]/slotButton");
        screen.Tap("limitUpButton");
        ASSERT_TRUE(screen.IsVisible("LimitUpgradePopup"));
    }

    static std::string Text(int id) { return CDataManager::GetStrExTableLocale(id); }

    ItemPtr sword = MakeItem({.itemId = kEpicSword, .grade = 6, .itemLevel = kTopLevel});
    ItemPtr copyA = MakeItem({.itemId = kEpicSword, .grade = 1});
    ItemPtr copyB = MakeItem({.itemId = kEpicSword, .grade = 1});
};

TEST_F(LimitUpScreen, ASwordGoesFromGradeSixToTwelveWithCopiesTicketsAndGoldOpeningItsThreePotentials) {
    // The prices of an epic item's steps to 7 .. 12.
    const std::array<int64_t, 6> prices{5, 10, 15, 25, 40, 60};
    int64_t gold = 1000;
    int tickets = 20;
    for (int grade = 6; grade < 12; ++grade) {
        OpenLimitUp();
        const int need = grade - 5;
        EXPECT_EQ(screen.TextOf("materialCountText"), "0 / " + std::to_string(need)) << grade;
        EXPECT_EQ(screen.TextOf("priceText"), std::to_string(prices[grade - 6]));
        if (grade == 6) {
            Inspect("limit_up");
            screen.Tap("limitUpButton");
            EXPECT_EQ(Toast(), Text(TextId::LimitUpShort));
        }
        int fromCopies = 0;
        if (grade == 8) {
            // Two copies from the grid, the rest in tickets; a further pick is refused.
            screen.Tap("LimitUpgradePopup/ItemSlot[0]/slotButton");
            screen.Tap("LimitUpgradePopup/ItemSlot[1]/slotButton");
            fromCopies = 2;
        }
        for (int ticket = fromCopies; ticket < need; ++ticket) {
            screen.Tap("insertTicketButton");
        }
        EXPECT_EQ(screen.TextOf("materialCountText"), std::to_string(need) + " / " + std::to_string(need));
        screen.Tap("insertTicketButton");
        EXPECT_EQ(Toast(), Text(TextId::LimitUpNeedMet));
        tickets -= need - fromCopies;
        EXPECT_EQ(screen.TextOf("ticketCountText"), std::to_string(tickets));

        screen.Tap("LimitUpgradePopup/limitUpButton");
        EXPECT_EQ(Toast(), Text(TextId::LimitUpDone));
        EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"})) << grade;
        gold -= prices[grade - 6];
        EXPECT_EQ(sword->grade, grade + 1);
        EXPECT_EQ(sword->itemExp, 0);
        EXPECT_FALSE(screen.IsVisible("LimitUpgradePopup"));
        EXPECT_FALSE(screen.IsVisible("itemInfoPopup"));
    }
    EXPECT_EQ(user().coinData["Gold"], gold);
    EXPECT_EQ(user().coinData[LimitUp::kTicket], tickets);
    EXPECT_EQ(user().liItemDatas, ItemList{sword});
    for (const std::string& type : sword->liLimitUpPassiveType) {
        EXPECT_NE(type, ItemData::kEmptyLimitUp);
    }
    screen.Tap("InventoryPopup/ItemSlot[0]/slotButton");
    EXPECT_FALSE(screen.IsVisible("limitUpButton"));

    ASSERT_TRUE(LoadPlayer());
    ASSERT_EQ(user().liItemDatas.size(), 1);
    EXPECT_EQ(*user().liItemDatas[0], *sword);
}

TEST_F(LimitUpScreen, TheStepWaitsForItsGoldAndAChangeOfPageGivesTheTicketsBack) {
    user().coinData.SetCurrentCoin("Gold", 4);
    OpenLimitUp();
    screen.Tap("insertTicketButton");
    EXPECT_EQ(screen.TextOf("ticketCountText"), "19");
    screen.Tap("LimitUpgradePopup/limitUpButton");
    EXPECT_EQ(Toast(), Text(TextId::NotEnoughMaterialGold));
    screen.Tap("LimitUpgradePopup/sortButton");
    EXPECT_EQ(screen.TextOf("ticketCountText"), "20");
    EXPECT_EQ(screen.TextOf("materialCountText"), "0 / 1");
    EXPECT_EQ(TakeWrites(), Writes{});
    screen.Tap("LimitUpgradePopup/closeButton");
    EXPECT_EQ(user().battleSelection.inventoryState, eInventoryState::Basic);
    EXPECT_EQ(sword->grade, 6);
}

} // namespace
} // namespace varnok
