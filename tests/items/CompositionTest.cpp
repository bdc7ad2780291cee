/*
 * Merges spare equipment into one new item through the forge popup, either by a random draw or by
 * a pick from a box, and checks materials, gold and saves after success, an empty answer, a
 * refusal and a closed box. Open() chooses the way and must come before TapItem(), which needs the
 * same view to find a cell. Compose() then presses the button and waits out the animation and the
 * reply.
 */
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "engine/Engine.h"
#include "items/forge/CompositePopup.h"
#include "rules/items/BagView.h"
#include "tests/state/ChartItems.h"
#include "tests/widgets/PlayerScreenTest.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

// Both prices are in gold and have to agree with the game's data, as the tests subtract them from
// the 10,000 the player starts with.
constexpr int kRandomPrice = 100;
constexpr int kSelectPrice = 500;
/// The merge's flight and glow, with room to spare.
constexpr int kMergeFrames = 120;

/// A player with four epic swords and five heroic ones to spare.
class Composition : public PlayerScreenTest {
protected:
    Composition() {
        for (int i = 0; i < 4; ++i) {
            // The pointers are kept, so that a test can name an exact item among several equal
            // ones.
            epics.push_back(AddToBag(user(), {.itemId = kEpicSword, .grade = 3}));
        }
        for (int i = 0; i < 5; ++i) {
            heroes.push_back(AddToBag(user(), {.itemId = kHeroSword, .grade = 4}));
        }
        user().coinData.SetCurrentCoin("Gold", 10'000);
        // Puts the items and the gold into the saved state, so that a later LoadPlayer() finds
        // them.
        SaveEverything();
    }

    void Open(eInventoryState state) {
        OpenPopup<CompositePopup>().SetCompositePopup(state);
        Step();
        // TapItem() fills its page from this view. If it did not follow the popup, the cell
        // numbers could differ from those on screen.
        view.state = state;
    }

    void TapItem(const ItemPtr& item) {
        const BagPage page = FillBagPage(SortItems(user().liItemDatas, GetStoredSort()), view);
        const auto found = std::ranges::find(page.items, item);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(found, page.items.end());
        screen.Tap("ItemSlot[" + std::to_string(found - page.items.begin()) + "]/slotButton");
    }

    void Compose() {
        screen.Tap("compositeButton");
        // The order follows the merge: the animation runs, the reply comes in, and one more step
        // lets the popup act on it.
        Step(kMergeFrames);
        AwaitReplies();
        Step();
    }

    // Reads the list held by the popup, so the popup must still be open, though another may lie
    // over it.
    const ItemList& Chosen() { return CPopupManager::Instance().GetPopup<CompositePopup>()->GetCompositeItemDatas(); }
    int64_t Gold() { return user().coinData["Gold"]; }

    InventoryView view;
    ItemList epics;
    ItemList heroes;
};

TEST_F(Composition, TheRandomWayTakesItsCountOfOneRarityAndDrawsOneItemOfIt) {
    Open(eInventoryState::RandomComposite);
    Inspect("forge-compose-random");
    TapItem(epics[0]);
    // The first material fixes the rarity: after an epic one the heroic sword is turned down and
    // not added.
    TapItem(heroes[0]);
    EXPECT_EQ(Toast(), "Only items of one rarity.");
    TapItem(epics[1]);
    // Two are chosen and three are needed, so the button gives a notice and starts nothing.
    screen.Tap("compositeButton");
    EXPECT_EQ(Toast(), "Not enough items.");
    TapItem(epics[2]);
    // With three chosen the places are full, and the fourth epic sword is left out.
    TapItem(epics[3]);
    EXPECT_EQ(Toast(), "No room for more items.");
    EXPECT_EQ(Chosen(), (ItemList{epics[0], epics[1], epics[2]}));
    TakeWrites();

    Compose();
    EXPECT_EQ(Gold(), 10'000 - kRandomPrice);
    // The starting sword and nine spare ones, less three materials, plus the drawn item: 8.
    EXPECT_EQ(user().liItemDatas.size(), 1 + 9 - 3 + 1);
    EXPECT_EQ(user().liItemDatas.back()->FindBaseTable()->minGrade, 3);
    Writes saves = TakeWrites();
    // Leaves the item book out, so that the comparison holds whether or not the draw added to it.
    std::erase(saves, "DB_UPDATE ItemBookData");
    EXPECT_EQ(saves, (Writes{"DB_PROBABILITYS", "DB_UPDATE_BATCH CoinData InventoryData"}));
    EXPECT_TRUE(CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>());
    EXPECT_TRUE(Chosen().empty());
}

TEST_F(Composition, ARandomDrawThatComesBackEmptyReleasesTheMaterialsAndSpendsNothing) {
    Open(eInventoryState::RandomComposite);
    for (int i = 0; i < 3; ++i) {
        TapItem(epics[i]);
    }
    // The server answers, but with no item. The choice is then cleared, unlike after a refusal,
    // where it stays for another try.
    AnswerEmptyDraws();
    Compose();
    EXPECT_EQ(Gold(), 10'000);
    EXPECT_EQ(user().liItemDatas.size(), 10);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_EQ(screen.WhyNotTappable("compositeButton"), std::nullopt);
}

TEST_F(Composition, ARefusedRandomDrawKeepsTheMaterialsChosenAndTheButtonUsable) {
    Open(eInventoryState::RandomComposite);
    for (int i = 0; i < 3; ++i) {
        TapItem(epics[i]);
    }
    // Refuses the draw request alone; other requests are still answered.
    RefuseRequests([](const Request& request) { return request.command == "DB_PROBABILITYS"; });
    Compose();
    EXPECT_EQ(CloseErrorPopups(), 1);
    EXPECT_EQ(Gold(), 10'000);
    EXPECT_EQ(user().liItemDatas.size(), 10);
    EXPECT_EQ(Chosen(), (ItemList{epics[0], epics[1], epics[2]}));
    EXPECT_EQ(screen.WhyNotTappable("compositeButton"), std::nullopt);
}

TEST_F(Composition, TheChosenWaySavesThePickedItemBeforeItTakesTheMaterialsAndAClosedBoxKeepsThem) {
    Open(eInventoryState::SelectComposite);
    for (const ItemPtr& hero : heroes) {
        TapItem(hero);
    }
    // In this way the button opens the box to pick from, and nothing is spent until a pick is
    // confirmed.
    Compose();
    ASSERT_TRUE(CPopupManager::Instance().IsOpenPopup<SelectedGachaPopup>());
    Step(60);
    Inspect("forge-select-box");
    screen.Tap("SelectedGachaPopup/closeButton");
    Step();
    EXPECT_EQ(Chosen().size(), 5);
    EXPECT_EQ(screen.WhyNotTappable("compositeButton"), std::nullopt);
    TakeWrites();

    // The five swords are still chosen from before, so none is tapped again.
    Compose();
    Step(60);
    screen.Tap("ItemSelectedGachaSlot[0]/button");
    screen.Tap("ReconfirmTextPopup/okButton");
    // The picked item and its price, in one request.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH InventoryData ItemBookData CoinData"}));
    EXPECT_EQ(Gold(), 10'000 - kSelectPrice);
    // The starting sword and nine spare ones, less five materials, plus the picked item: 6, and
    // the reload below finds the same.
    EXPECT_EQ(user().liItemDatas.size(), 1 + 9 - 5 + 1);
    EXPECT_EQ(user().liItemDatas.back()->grade, 4);
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().liItemDatas.size(), 6);
}

} // namespace
} // namespace varnok
