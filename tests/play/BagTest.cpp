#include "battle/CGameManager.h"
#include "core/define/Grades.h"
#include "core/popups/CommonTextPopup.h"
#include "rules/CGameUtils.h"
#include "rules/items/BagView.h"
#include "rules/stats/CharacterStatus.h"
#include "tests/play/PlayTest.h"
#include "tests/state/ChartItems.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

const std::map<std::string_view, int> kRareWeapons{{"Sword", 1200}, {"Axe", 2200}, {"Spear", 3200}, {"Mace", 4200}};

/// A new player whose bag holds what the test gives him, played by taps from the lobby. The guide asks him for the
/// second stage, so that it does not call him back from the first.
class Bag : public PlayTest {
protected:
    static void SetGuide(UserData& player) { player.guideMissionData = {.guideMissionNumber = 4}; }

    void EnterWith(const std::vector<ItemData>& items) {
        EnterAs([&](UserData& player) {
            SetGuide(player);
            player.coinData.SetCurrentCoin("Gem", kGems);
            for (const ItemData& item : items) {
                player.AddItemData(MakeItem(item));
            }
        });
    }

    /// Fills the bag with common swords, up to that many items.
    void EnterWithBagOf(int count) {
        EnterAs([&](UserData& player) {
            SetGuide(player);
            while (std::ssize(player.liItemDatas) < count) {
                player.AddItemData(MakeItem({.itemId = kCommonSword, .grade = 1}));
            }
        });
    }

    void OpenBag() {
        game.TapWhenReady("equipmentTab");
        game.Until("InventoryPopup");
    }

    /// The first cell of the grid that shows an item of that id.
    void TapItem(int itemId) {
        const ItemList sorted = SortItems(user().liItemDatas, GetStoredSort());
        for (int i = 0; i < std::min<int>(std::ssize(sorted), kItemsPerBag); ++i) {
            if (sorted[i]->itemId == itemId) {
                game.Tap("ItemSlot[" + std::to_string(i) + "]/slotButton");
                return;
            }
        }
        FAIL() << itemId << " is not in the grid";
    }

    /// Ticks every rarity and star grade of the bag's sell filter, and sells what they pick.
    void SellEverythingFree() {
        game.Tap("materialSettingButton");
        for (int tick = 0; tick < Define::kTopGrade; ++tick) {
            game.Tap("minGradeCheck" + std::to_string(tick));
            game.Tap("gradeCheck" + std::to_string(tick));
        }
        game.Tap("materialSettingPopup/closeButton");
        game.Tap("autoSellButton");
        game.Tap("AutoSellCheckPopup/okButton");
    }

    /// The last toast's text.
    static std::string Toast() {
        return CommonTextPopup::Instances().empty() ? "" : CommonTextPopup::Instances().back()->text();
    }

    void StartFirstStage() {
        game.Enter();
        game.TapWhenReady("battleButton");
        game.TapWhenReady("normalStageButton");
        game.Tap("StageRow[0]/stageButton");
        game.Tap("battleStartButton");
    }

    static constexpr int64_t kGems = 1000;
    static constexpr std::string_view kBagIsFull =
        "There is not enough room in your bag: 1 needed, 0 free.\nSell some equipment from the bag.";
};

TEST_F(Bag, AFullBagStopsAStartOrARepeatWithANoticeAndItsBulkSaleOpensTheRoadAgain) {
    EnterWithBagOf(kItemsPerBag);
    StartFirstStage();
    EXPECT_EQ(Toast(), kBagIsFull);
    EXPECT_EQ(TopPopup(), "Battle_NormalStage");
    EXPECT_EQ(CSceneManager::eNowScene(), eScene::LobbyScene);

    // One place left: the first stage's single drop fills it, and the repeat that follows is told so.
    user().liItemDatas.pop_back();
    StartFirstStage();
    game.Until("StageClearPopup", 120);
    EXPECT_FALSE(HasBagSpace(user(), 1));
    game.Tap("currentStageButton");
    game.Until("StageClearPopup", 120);
    EXPECT_EQ(Toast(), kBagIsFull);
    EXPECT_EQ(std::ssize(user().liItemDatas), kItemsPerBag) << "no drop beyond the bag";

    game.TapWhenReady("lobbyButton");
    game.Until("LobbyScene");
    game.Enter();
    game.TakeRequests();
    OpenBag();
    const int64_t gold = user().coinData.gold;
    SellEverythingFree();
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"}));
    EXPECT_EQ(user().liItemDatas.size(), 1) << "only the sword he wears is left";
    EXPECT_GT(user().coinData.gold, gold);
    StartFirstStage();
    game.WaitFor("the battle", [] { return CSceneManager::eNowScene() == eScene::StageScene; });
}

TEST_F(Bag, ADroppedWeaponWornOnEachStyleRaisesTheBattleAttackByThePanelsGain) {
    std::vector<ItemData> drops;
    for (const auto& [style, itemId] : kRareWeapons) {
        drops.push_back({.itemId = itemId, .grade = 2});
    }
    EnterWith(drops);
    OpenBag();
    for (const std::string_view style : kWeaponTypes) {
        game.Tap(std::string("weapon") + std::string(style));
        TapItem(kRareWeapons.at(style));
        const std::string shown = TextOf("itemInfoPopup/statLine0/statValueText");
        const size_t arrow = shown.find("▲ ");
        ASSERT_NE(arrow, std::string::npos) << style << ": " << shown;
        const int gain = std::stoi(shown.substr(arrow + std::string("▲ ").size()));
        const float before = CharacterStatus::Calculate(user(), style).attack;
        game.TakeRequests();
        game.Tap("equipButton");
        EXPECT_EQ(game.TakeRequests(), Writes{"DB_UPDATE InventoryData"}) << style;
        EXPECT_FLOAT_EQ(CharacterStatus::Calculate(user(), style).attack - before, static_cast<float>(gain)) << style;
    }
    // A new player has a costume for the sword alone, so that is the style he fights with.
    game.Tap("weaponSword");
    EXPECT_EQ(user().GetEquimentItemData("Weapon")->itemId, kRareWeapons.at("Sword"));
    const float sword = CharacterStatus::Calculate(user(), "Sword").attack;
    StartFirstStage();
    game.WaitFor("the battle", [] { return CGameManager::Instance().player != nullptr; });
    EXPECT_FLOAT_EQ(CGameManager::Instance().characterStatus.attack, sword);
}

TEST_F(Bag, WearLockSaleBulkSaleAndASecondBagAreAllThereAfterARestart) {
    EnterWith({{.itemId = kRareShoes, .grade = 2},
               {.itemId = kCommonSword, .grade = 1},
               {.itemId = kCommonSword, .grade = 2},
               {.itemId = kCommonSword, .grade = 3}});
    OpenBag();
    game.Tap("categoryDefense");
    game.Tap("ItemSlot[0]/slotButton");
    game.Tap("equipButton");
    EXPECT_EQ(game.TakeRequests(), Writes{"DB_UPDATE InventoryData"});

    // Worn first, then locked, then by grade from high to low.
    game.Tap("categoryWeapon");
    game.Tap("ItemSlot[1]/slotButton"); // The grade-3 sword.
    game.Tap("lockButton");
    EXPECT_EQ(game.TakeRequests(), Writes{"DB_UPDATE InventoryData"});
    game.Tap("infoCloseButton");
    game.Tap("ItemSlot[2]/slotButton"); // The grade-2 sword.
    game.Tap("sellButton");
    game.Tap("ReconfirmTextPopup/okButton");
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE InventoryData"}));
    SellEverythingFree(); // Nothing is free and unlocked but the grade-1 sword.
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData InventoryData"}));
    game.Tap("bagButton1");
    game.Tap("ReconfirmCoinPopup/okButton");
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH PurchaseData CoinData"}));

    const auto describe = [] {
        std::vector<std::string> items;
        for (const ItemPtr& item : user().liItemDatas) {
            items.push_back(fmt::format("{}/{} {} {}", item->itemId, item->grade, item->equipmentState, item->isLock));
        }
        return fmt::format("{} bags {} gold {} gems: {}", user().purchaseData.inventoryBagCount, user().coinData.gold,
                           user().coinData.gem, fmt::join(items, ", "));
    };
    const std::string before = describe();
    EXPECT_EQ(user().liItemDatas.size(), 3) << before;
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(describe(), before);
    OpenBag();
    EXPECT_EQ(TextOf("inventoryCountText"), "3/200");
}

} // namespace
} // namespace varnok
