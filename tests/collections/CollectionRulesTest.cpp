/*
 * Tests the rules behind the collection groups and the item book without opening a screen. A test
 * arranges the shared player through user(), calls a rule on it and compares the refusal or amount
 * that comes back. TakeWrites() then hands over the saves recorded since its last call, which
 * shows what was saved together and that a refused action saved nothing. LoadPlayer() reads the
 * player back, so checks after it speak for the saved state.
 */
#include "rules/collections/CollectionRules.h"
#include "rules/collections/ItemBookRules.h"
#include "rules/stats/Calculator_Common.h"
#include "tests/state/ChartItems.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

// Group 101 asks for a common sword, armour and shoes at grade 1, level 1, for 1% health. Groups 501 and 601 both
// begin with the legendary sword 1501: at grade 5 from level 1, and at grade 6 from level 60.

class CollectionRules : public PlayerTest {
protected:
    // Leaves the player with worn gear alone, so a free item that a rule finds is one the test
    // added. The trimmed bag is saved and the record of that save is thrown away, so a test's
    // first TakeWrites() holds its own saves.
    CollectionRules() {
        std::erase_if(user().liItemDatas, [](const ItemPtr& item) { return !item->IsEquipped(); });
        user().SetInventoryData(true);
        TakeWrites();
    }

    static const CollectionTable& Group(int id) { return CDataManager::dicCollectionTable.At(id); }
};

TEST_F(CollectionRules, TheRowTheMarksAndTheInsertEachAskTheBagTheirOwnQuestion) {
    const ItemPtr shortOfLevel = AddToBag(user(), {.itemId = kLegendSword, .grade = 6, .itemLevel = 59});
    // Grade 7 and level 80 would satisfy group 601, but the item is worn, so it neither lights the
    // mark nor appears among the candidates.
    const ItemPtr worn =
        AddToBag(user(), {.itemId = kLegendSword, .grade = 7, .itemLevel = 80, .equipmentState = "Axe"});
    const CollectionTable& topGroup = Group(601);

    // The row looks fillable, but neither mark nor badge lights, and the candidate is refused for its level.
    EXPECT_TRUE(HasFreeItemOfId(user(), kLegendSword));
    EXPECT_FALSE(CanFillCollectionSlot(user(), topGroup, 0));
    EXPECT_EQ(FindCandidateRefusal(*shortOfLevel, topGroup, 0), Refusal{430});
    EXPECT_EQ(FindCandidateRefusal(*shortOfLevel, Group(501), 0), std::nullopt);
    // An item is listed even when it would be refused: the level 59 sword is here although group
    // 601 turns it down.
    EXPECT_EQ(FindInsertCandidates(user(), topGroup, 0), ItemList{shortOfLevel});

    // A candidate above the grade asked is let off the level: grade 7 at level 1 is accepted.
    // Grade 5 at level 60 has the level but fails on its grade.
    const ItemPtr higher = AddToBag(user(), {.itemId = kLegendSword, .grade = 7, .itemLevel = 1});
    const ItemPtr lower = AddToBag(user(), {.itemId = kLegendSword, .grade = 5, .itemLevel = 60});
    EXPECT_EQ(FindCandidateRefusal(*higher, topGroup, 0), std::nullopt);
    EXPECT_EQ(FindCandidateRefusal(*lower, topGroup, 0), Refusal{429});
    EXPECT_FALSE(CanFillCollectionSlot(user(), topGroup, 0)) << "a mark asks for the level whatever the grade";
    // Group 501 takes such swords too and may light the badge by itself, so the badge is denied
    // only together with tab 6.
    EXPECT_FALSE(IsCollectionBadgeLit(user()) && FindCollectionMarks(user(), 6).gradeTabs.contains(6));

    // Grade 6 and level 60 are exactly what the group asks, so both bounds are inclusive.
    AddToBag(user(), {.itemId = kLegendSword, .grade = 6, .itemLevel = 60});
    EXPECT_TRUE(CanFillCollectionSlot(user(), topGroup, 0));
    EXPECT_TRUE(IsCollectionBadgeLit(user()));

    // The weapon mark compares the slot's grade with the tab in view; the tab marks go by the group's tab.
    const CollectionMarks onSix = FindCollectionMarks(user(), 6);
    EXPECT_EQ(onSix.gradeTabs, (std::set<int>{5, 6}));
    EXPECT_EQ(onSix.weapons, (std::array{true, false, false, false}));
    EXPECT_EQ(FindCollectionMarks(user(), 1).weapons, (std::array{false, false, false, false}));
    EXPECT_NE(worn, nullptr);
}

TEST_F(CollectionRules, FillingAGroupGivesItsItemsUpSavesBagAndBookTogetherAndAddsItsBonus) {
    // Read before anything is given, because the bonus is checked as a difference of one point.
    const float health = Calculator_Common::GetPerRate(user(), "Hp_Up_Per", "Sword");
    const CollectionTable& group = Group(101);
    for (const auto& [slot, itemId] : {std::pair{0, kCommonSword}, {1, kCommonArmor}, {2, kCommonShoes}}) {
        const ItemPtr item = AddToBag(user(), {.itemId = itemId});
        EXPECT_EQ(FindInsertOpenRefusal(user(), group, slot, HasFreeItemOfId(user(), itemId)), std::nullopt);
        ASSERT_TRUE(InsertIntoCollection(user(), group, slot, item));
        EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH InventoryData CollectionData"}));
        // Offering the same pointer again must fail and save nothing, or one item could be given
        // twice.
        EXPECT_FALSE(InsertIntoCollection(user(), group, slot, item)) << "it has left the bag";
        EXPECT_EQ(TakeWrites(), Writes{});
        EXPECT_EQ(IsCollectionComplete(group, user().dicCollectionDatas.At(101)), slot == 2);
    }
    // A filled slot is refused with 174 even when a free item is reported; an open slot without a
    // free item gives 175.
    EXPECT_EQ(FindInsertOpenRefusal(user(), group, 0, true), Refusal{174});
    EXPECT_EQ(FindInsertOpenRefusal(user(), Group(102), 1, false), Refusal{175});
    EXPECT_FLOAT_EQ(Calculator_Common::GetPerRate(user(), "Hp_Up_Per", "Sword"), health + 1);

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().dicCollectionDatas.At(101).liInsertCounts, (std::vector{1, 1, 1}));
    EXPECT_FALSE(HasFreeItemOfId(user(), kCommonArmor));
}

// Tick returns the candidate whose mark has to be cleared, or null when there is none. Had Untick
// kept second as the choice, ticking second again would return it, and its fresh mark would be
// cleared.
TEST_F(CollectionRules, UntickingForgetsTheCandidateSoTheNextTickClearsNoOtherMark) {
    const ItemPtr first = MakeItem({.itemId = kCommonSword});
    const ItemPtr second = MakeItem({.itemId = kCommonSword});
    InsertChoice choice;
    EXPECT_EQ(choice.Tick(first), nullptr);
    EXPECT_EQ(choice.Tick(second), first);
    choice.Untick();
    EXPECT_EQ(choice.Chosen(), nullptr);
    EXPECT_EQ(choice.Tick(second), nullptr);
    EXPECT_EQ(choice.Chosen(), second);
}

// Unlocking changes the bag alone, hence a plain update instead of a batch. The item was added
// last, so back() finds it after the reload.
TEST_F(CollectionRules, ALockedCandidateIsUnlockedAndSavedOnItsOwn) {
    const ItemPtr locked = AddToBag(user(), {.itemId = kCommonSword, .isLock = true});
    UnlockCandidate(user(), locked);
    EXPECT_EQ(TakeWrites(), Writes{"DB_UPDATE InventoryData"});
    ASSERT_TRUE(LoadPlayer());
    EXPECT_FALSE(user().liItemDatas.back()->isLock);
}

using ItemBook = PlayerTest;

/// Changes the gems of an entry for one test.
class RewardOverride {
public:
    // Writes into the shared chart itself, through a reference to the first row of the item, and
    // keeps the old value for the destructor.
    RewardOverride(int itemId, int gems)
        : reward(CDataManager::dicEquipmentStatTable.At(itemId).front().itemBookRewardValue),
          original(std::exchange(reward, gems)) {}
    // Without this the changed reward would stay in the chart for whatever runs next.
    ~RewardOverride() { reward = original; }
    RewardOverride(const RewardOverride&) = delete;
    RewardOverride& operator=(const RewardOverride&) = delete;

private:
    // Must stay declared before original: members are initialised in this order, and original's
    // initialiser writes through this reference.
    int& reward;
    int original;
};

TEST_F(ItemBook, EntriesArePaidOneByOneOrAllAtOnceInSixtyFourBits) {
    // Two of these make 4,000,000,000, past the 2,147,483,647 that a 32-bit int holds, though each
    // alone fits the chart's int.
    constexpr int kLargeReward = 2'000'000'000;
    const RewardOverride armor{kCommonArmor, kLargeReward};
    const RewardOverride shoes{kCommonShoes, kLargeReward};
    // Blank entries make the three marked below the only ones with a reward waiting.
    for (auto& [id, entry] : user().dicItemBooksDatas) {
        entry = {.itemId = id};
    }
    user().dicItemBooksDatas.At(kCommonSword).SetFirstItemGain();
    user().dicItemBooksDatas.At(kCommonArmor).SetFirstItemGain();
    user().dicItemBooksDatas.At(kCommonShoes).SetFirstItemGain();
    const int64_t gems = user().coinData["Gem"];
    const int64_t swordReward = ItemData{kCommonSword}.FindBaseTable()->itemBookRewardValue;

    EXPECT_EQ(ClaimItemBookEntry(user(), kCommonSword), swordReward);
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData ItemBookData"}));
    EXPECT_EQ(ClaimItemBookEntry(user(), kCommonSword), std::nullopt);
    // The sword has been paid already, so the sum covers the armour and the shoes.
    EXPECT_EQ(ClaimAllItemBookEntries(user()), int64_t{2} * kLargeReward);
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE_BATCH CoinData ItemBookData"}));
    EXPECT_FALSE(HasClaimableItemBookEntry(user()));
    EXPECT_EQ(ClaimAllItemBookEntries(user()), 0);
    EXPECT_EQ(TakeWrites(), Writes{});

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().coinData["Gem"], gems + swordReward + int64_t{2} * kLargeReward);
    EXPECT_TRUE(user().dicItemBooksDatas.At(kCommonShoes).isGain);
}

TEST_F(ItemBook, ASubTypeListsItsIdsInTheBooksOrder) {
    const std::vector<const EquipmentStatTable*> swords = ListItemBookRows("Sword");
    // An empty list would pass the two checks below without testing anything.
    ASSERT_FALSE(swords.empty());
    EXPECT_TRUE(std::ranges::is_sorted(swords, {}, &EquipmentStatTable::itemBook_SortingIndex));
    EXPECT_TRUE(std::ranges::all_of(swords, [](auto* row) { return row->equipment_SubType == "Sword"; }));
    EXPECT_EQ(swords.front()->grade, ItemData{swords.front()->equipment_Id}.FindBaseTable()->grade);
}

} // namespace
} // namespace varnok
