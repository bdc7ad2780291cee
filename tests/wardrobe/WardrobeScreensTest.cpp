/*
 * Plays the costume and pet popups by taps and compares the requests sent, the player's data and
 * what the screen shows. EnterWith prepares a player, the tabs open the popups, and a gain popup
 * or toast has to be gone before the next tap can land. TakeRequests hands over what was sent
 * since it was last called, so the checks depend on the order of the steps. Relaunch followed by
 * Enter shows that a change was really saved and did not just live in memory.
 */
#include "battle/CGameManager.h"
#include "battle/fighters/Player.h"
#include "battle/pets/CPetManager.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "net/NetworkCheck.h"
#include "rules/stats/PetPassives.h"
#include "tests/play/PlayTest.h"
#include "tests/state/ChartItems.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

// The number of adverts that buys the advert costume; each one is saved by itself.
constexpr int kAdverts = 10;
constexpr int kDusty = PetData::KeyPetDusty;

/// A player past the wardrobe's and the pets' stories, with coins for what the test buys, played by taps.
class WardrobeScreens : public PlayTest {
protected:
    // Enters as a player with 1,000,000 gold and 250 gems. The prices checked below are worked out
    // from these sums.
    void EnterWith(const std::function<void(UserData&)>& change = {}) {
        EnterAs([&](UserData& player) {
            player.guideMissionData = {.guideMissionNumber = 4};
            for (auto& [id, scene] : player.dicCutSceneDatas) {
                scene.isCheck = true;
            }
            player.coinData.SetCurrentCoin("Gold", 1'000'000);
            player.coinData.SetCurrentCoin("Gem", 250);
            // Runs last, so a test's own values replace the defaults, as the set test does with
            // 6,000,000 gold.
            if (change) {
                change(player);
            }
        });
    }

    void OpenWardrobe() {
        game.TapWhenReady("costumeTab");
        game.Until("CostumePopup");
    }

    void CloseGain() { game.TapWhenReady("ContentsGainPopup/okButton"); }

    /// A toast keeps taps off the screen while it shows.
    void AfterToast() { game.Wait(kToastWait); }

    static constexpr double kToastWait = 1.2;

    CostumeData& Costume(int id) { return user().dicCostumeDatas.At(id); }

    /// The face in the lobby's top bar, under whatever popup is open.
    std::string LobbyPortrait() {
        // Searches the whole dump by the end of the path, so the portrait is found wherever the
        // top bar hangs in the tree.
        for (const NodeReport& node : game.Screen().Dump()) {
            if (node.path.ends_with("topViewer/portraitImage")) {
                return node.sprite;
            }
        }
        // A text that matches no sprite name, so a missing portrait fails the comparison and names
        // the cause.
        return "no portrait";
    }
};

TEST_F(WardrobeScreens, ACostumeIsBoughtForCoinsAndByAdvertsWornOnTheAxeAndKeptAfterARestart) {
    EnterWith();
    OpenWardrobe();
    game.Tap("CostumeUi[1]/costumeButton");
    game.Tap("CostumePopup/purchaseButton");
    // Wallet and costume go out in one batch, so the price and the purchase are saved together.
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData CostumeData"}));
    // 1,000,000 less the price of 20,000.
    EXPECT_EQ(user().coinData.gold, 980'000);
    CloseGain();

    game.Tap("CostumePopup/axeTab");
    // Buying does not equip: the axe has no costume until the equip button is tapped.
    EXPECT_TRUE(Shows("CostumePopup/noCostumeHint"));
    game.Tap("CostumePopup/equipButton");
    AfterToast();
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE CostumeData"}));
    EXPECT_EQ(Costume(kGoldCostume).equipmentState, "Axe");
    EXPECT_FALSE(Shows("CostumePopup/noCostumeHint"));

    game.Tap("CostumeUi[3]/costumeButton");
    // Nine taps, one short of the purchase, so that the counter can be read at 9 / 10 before the
    // tenth completes it.
    for (int tap = 1; tap < kAdverts; ++tap) {
        game.Tap("CostumePopup/purchaseButton");
    }
    EXPECT_EQ(TextOf("CostumeUi[3]/priceText"), "9 / 10");
    game.Tap("CostumePopup/purchaseButton");
    // Round brackets build ten equal entries, one save for each advert tap. Adverts cost no coins,
    // so the wallet is not written.
    EXPECT_EQ(game.TakeRequests(), Writes(kAdverts, "DB_UPDATE CostumeData"));
    CloseGain();
    EXPECT_FALSE(Shows("CostumePopup/purchaseButton"));
    Photograph("costumes");

    // From here the data comes from the saves, so both the purchase and the worn state must have
    // reached the server.
    game.Relaunch();
    game.Enter();
    EXPECT_TRUE(Costume(kAdvertCostume).isPurchase);
    EXPECT_EQ(Costume(kGoldCostume).equipmentState, "Axe");
}

// The gold costume brings its own clothes, and the tiger follows into a stage before his own, the fifteenth, once
// bought. The portrait in the lobby's top bar shows only what he wears, at once.
TEST_F(WardrobeScreens, TheLobbyAndBattleFiguresWearTheCostumeAndABoughtPetFollowsIntoBattle) {
    constexpr size_t kBody = 1;
    EnterWith();
    // Read anew at each call, since the figure changes its sprites as costumes are tried on and
    // worn.
    const auto lobbyBody = [] { return CLobbyDirectionManager::Instance().LobbyPlayer().figure.SlotSprite(kBody); };
    EXPECT_EQ(lobbyBody(), "Costume/Costume_Wear_Body_100");
    EXPECT_EQ(LobbyPortrait(), "Costume/Costume_Portrait_100");
    OpenWardrobe();
    game.Tap("CostumeUi[1]/costumeButton");
    EXPECT_EQ(lobbyBody(), "Costume/Costume_Wear_Body_200") << "the lobby figure tries it on";
    EXPECT_EQ(LobbyPortrait(), "Costume/Costume_Portrait_100") << "a costume tried on is not worn";
    game.Tap("CostumePopup/purchaseButton");
    CloseGain();
    game.Tap("CostumePopup/equipButton");
    EXPECT_EQ(LobbyPortrait(), "Costume/Costume_Portrait_200");
    AfterToast();
    game.Back();
    game.TapWhenReady("petTab");
    game.TapWhenReady("PetUi[0]/purchaseButton");
    CloseGain();
    game.Back();
    game.Wait(1);
    // Leaving the popups must not put the old clothes back: the gold costume is now worn, not just
    // tried on.
    EXPECT_EQ(lobbyBody(), "Costume/Costume_Wear_Body_200");

    game.TapWhenReady("battleButton");
    game.TapWhenReady("normalStageButton");
    game.Tap("StageRow[0]/stageButton");
    game.Tap("battleStartButton");
    // The player pointer stays null until the battle has been built, so nothing of the battle may
    // be read before this.
    game.WaitFor("the battle", [] { return CGameManager::Instance().player != nullptr; });
    EXPECT_EQ(CGameManager::Instance().player->figure.SlotSprite(kBody), "Costume/Costume_Wear_Body_200");
    CPetManager& pets = *CGameManager::Instance().petManager;
    EXPECT_TRUE(pets.petWhiteTiger.IsActiveSelf());
    EXPECT_FALSE(pets.petRedBird.IsActiveSelf()) << "neither owned nor reached";

    // His first row's claw: 50% of the hero's attack.
    std::optional<float> claw;
    // Catches the tiger's hit as it lands; the first argument is the damage in percent. The
    // optional stays empty until then, which is what the wait below looks for.
    pets.petWhiteTiger.SetEvent([&claw](float damagePercent, float, int) { claw = damagePercent; });
    game.WaitFor(
        "the tiger's claw", [&claw] { return claw.has_value(); }, 60);
    // The same 50 that GetOpenPetSkillValue gives for this pet's first skill at level 1.
    EXPECT_EQ(claw, 50);
}

TEST_F(WardrobeScreens, AnAdvertTapWhileTheLinkIsDownCountsNothingAndSaysSo) {
    EnterWith();
    OpenWardrobe();
    game.Tap("CostumeUi[3]/costumeButton");
    // Drops the requests sent so far, so the later check sees only what the tap without a link
    // sends.
    game.TakeRequests();
    NetworkCheck::bDisconnect = true;
    game.Tap("CostumePopup/purchaseButton");
    // The link is back before the popup is closed, so just the one tap meets the lost connection.
    NetworkCheck::bDisconnect = false;
    EXPECT_TRUE(Shows("ServerEventPopup")) << "the server popup tells of the lost link";
    EXPECT_EQ(Costume(kAdvertCostume).rewardAdsCount, 0);
    EXPECT_EQ(game.TakeRequests(), Writes{});

    game.Tap("ServerEventPopup/okButton");
    game.Tap("CostumePopup/purchaseButton");
    // The count starts at 1, not 2: the failed tap left no trace.
    EXPECT_EQ(Costume(kAdvertCostume).rewardAdsCount, 1);
    EXPECT_EQ(TextOf("CostumeUi[3]/priceText"), "1 / 10");
}

TEST_F(WardrobeScreens, APotentialIsRolledLockedRefusedWhileLockedAndRolledAgain) {
    EnterWith();
    OpenWardrobe();
    EXPECT_FALSE(Shows("CostumePopup/potentialLockButton"));
    game.Tap("CostumePopup/potentialOpenButton");
    EXPECT_TRUE(Shows("CostumePopup/potentialEffect"));
    AfterToast();
    EXPECT_FALSE(Shows("CostumePopup/potentialEffect")) << "the flash plays once";
    // A roll saves the wallet and the costume one after the other, not as a batch.
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE CoinData", "DB_UPDATE CostumeData"}));
    const float first = Costume(100).potentialValue;
    EXPECT_GE(first, 1);

    game.Tap("CostumePopup/potentialLockButton");
    AfterToast();
    EXPECT_TRUE(Costume(100).isPotentialLock);
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE CostumeData"}));
    // Not each result offers another roll, so the steps on refusal and re-rolling run only where
    // the button shows.
    if (Shows("CostumePopup/potentialReOpenButton")) {
        game.Tap("CostumePopup/potentialReOpenButton");
        AfterToast();
        EXPECT_EQ(game.TakeRequests(), Writes{});
        // The first roll took 200 of the 250 gems, and the refused one took nothing.
        EXPECT_EQ(user().coinData.gem, 50);
        game.Tap("CostumePopup/potentialLockButton");
        AfterToast();
        game.Tap("CostumePopup/potentialReOpenButton");
        EXPECT_TRUE(Shows("CostumePopup/potentialEffect")) << "and again at each roll";
        AfterToast();
        // The first write is the unlocking; the other two are the roll, in the same order as
        // before.
        EXPECT_EQ(game.TakeRequests(),
                  (Writes{"DB_UPDATE CostumeData", "DB_UPDATE CoinData", "DB_UPDATE CostumeData"}));
        // A repeated roll costs the 50 gems that were left.
        EXPECT_EQ(user().coinData.gem, 0);
    }
    Photograph("costume_potential");
    game.Tap("CostumePopup/potentialRateButton");
    EXPECT_TRUE(Shows("CostumePopup/ratePanel"));
    Photograph("costume_rates");
    // The back key closes the rate panel alone and leaves the popup beneath it open.
    game.Back();
    EXPECT_FALSE(Shows("CostumePopup/ratePanel"));
    EXPECT_EQ(TopPopup(), "CostumePopup");
}

TEST_F(WardrobeScreens, TheStepsOfASetAreBoughtInTurnUntilAllAre) {
    EnterWith([](UserData& player) {
        // The set's steps need owned costumes, so these are given directly instead of being
        // bought.
        for (const int id : {500, 600, 700, 800, 900}) {
            player.dicCostumeDatas.At(id).isPurchase = true;
        }
        player.coinData.SetCurrentCoin("Gold", 6'000'000);
        player.coinData.SetCurrentCoin("Gem", 1'000);
    });
    OpenWardrobe();
    game.Tap("CostumePopup/setButton");
    game.Until("CostumeSetPopup");
    // With these costumes the first purchase lands on step 3, and each later one adds 1. The three
    // together use up the 6,000,000 gold.
    for (int step = 3; step <= 5; ++step) {
        game.Tap("CostumeSetPopup/purchaseButton");
        AfterToast();
        EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData CostumeSetData"})) << step;
        EXPECT_EQ(user().dicCostumeSetDatas.At(1).purchaseSetNumber, step);
    }
    EXPECT_FALSE(Shows("CostumeSetPopup/purchaseButton"));
    EXPECT_EQ(user().coinData.gold, 0);
    Photograph("costume_sets");
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().dicCostumeSetDatas.At(1).purchaseSetNumber, 5);
}

TEST_F(WardrobeScreens, APetIsBoughtAndLevelledAndItsSkillGrowsInBattle) {
    EnterWith();
    game.TapWhenReady("petTab");
    game.Until("PetPopup");
    EXPECT_TRUE(Shows("PetUi[3]/purchaseButton")); // The shop's pet leads to the shop.
    // Owning none, he sees none: neither skills nor a name strip over nobody.
    EXPECT_FALSE(Shows("PetPopup/skillRoot"));
    EXPECT_FALSE(Shows("PetPopup/petNameText"));
    game.Tap("PetUi[0]/purchaseButton");
    EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData PetData"}));
    CloseGain();
    EXPECT_TRUE(Shows("PetPopup/petNameText"));
    EXPECT_EQ(GetOpenPetSkillValue(user(), kDusty, 0), 50);
    EXPECT_EQ(GetOpenPetSkillValue(user(), kDusty, 1), 0);

    // Four upgrades take the pet from level 1 to 5, so its first skill grows to 50 + 4 * 8 = 82.
    for (int level = 2; level <= 5; ++level) {
        game.Tap("PetUi[0]/upgradeButton");
        EXPECT_EQ(game.TakeRequests(), (Writes{"DB_UPDATE_BATCH CoinData PetData"})) << level;
    }
    EXPECT_EQ(user().dicPetDatas.At(kDusty).petLevel, 5);
    // 50 and 8 a level; the second skill opens at 5.
    EXPECT_EQ(GetOpenPetSkillValue(user(), kDusty, 0), 82);
    EXPECT_EQ(GetOpenPetSkillValue(user(), kDusty, 1), 10);
    Photograph("pets");
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().dicPetDatas.At(kDusty), (PetData{.petId = kDusty, .petLevel = 5, .isPurchase = true}));

    // The bird's blessing lasts 4 s and 0.3 s more a level, as the chart writes it.
    EnterWith([](UserData& player) {
        player.dicPetDatas.At(PetData::KeyPetToto) = {.petId = PetData::KeyPetToto, .petLevel = 2, .isPurchase = true};
    });
    game.TapWhenReady("petTab");
    // The skill texts belong to the selected pet, so the bird's row is tapped before its text is
    // read.
    game.TapWhenReady("PetUi[1]/petButton");
    EXPECT_EQ(TextOf("PetPopup/skillRoot/skill0/explainText"), "Grants one of three blessings for 4.3 s, every 20 s.");
}

} // namespace
} // namespace varnok
