/*
 * Walks once per language through the coin bag, the entry window, the stage tabs with their
 * dialogs, the banner and both results, and hands each to Inspect under a name that ends in the
 * language code. The steps build on each other, since a tap needs the screen that the one before
 * it opened.
 */
#include "base/Format.h"
#include "tests/stages/StageFlowTest.h"
#include "widgets/coins/CoinBagPopup.h"

namespace varnok {
namespace {

class StageScreens : public StageFlowTest, public testing::WithParamInterface<LanguageState> {
protected:
    // The language is set before any popup is built, so that every text and sprite is made for it.
    StageScreens() {
        SetCurrentLanguage(GetParam());
        CSpriteManager::Instance().ResetBindingSprites();
        Reach(75);
        Reach(21, Road(eStageBattleType::HardStage));
    }

    void Look(const std::string& name) {
        Step(kStepsPerSecond - 5);
        Inspect(Format("{0}_{1}", name, LanguageCode(GetParam())));
    }

    // The dialog's name serves both as the label for Inspect and as the path to its close button.
    void Visit(std::string_view button, const std::string& dialog) {
        screen.Tap(button);
        Look(dialog);
        screen.Tap(dialog + "/closeButton");
        Step();
    }
};

TEST_P(StageScreens, EveryTextFitsFromTheWindowToTheResults) {
    user().dicPetDatas.At(PetData::KeyPetPanda).isPurchase = true;
    OpenPopup<CoinBagPopup>().SetCoinBagPopup();
    Visit("PurchaseCheckCoin[1]/coinButton", "CoinBagPopup");
    OpenPopup<BattleEntryPopup>().SetBattleEntryPopup();
    Look("Entry");
    screen.Tap("normalStageButton");
    screen.Tap("Chapter[2]/chapterButton");
    Look("NormalTab");
    screen.Tap("hardModeButton");
    screen.Tap("StageRow[19]/stageButton");
    Look("HardTab");
    // Gives both roads one repeat. The sweep below uses up the hard one, so the start button then
    // asks about a refill.
    repeatsLeft() = Road(eStageBattleType::HardStage).kind().Limit(user()).currentCount = 1;
    Visit("efficiencyButton", "NormalStageEfficiencyPopup");
    Visit("autoSellButton", "MaterialSettingPopup");
    Visit("fastClearButton", "NormalStageBossFastClearPopup");
    screen.Tap("battleStartButton");
    Look("Refill");

    Reach(10);
    StageTable& row = CDataManager::dicStageTable.At(10);
    LayOut({{7}}, row);
    Enter(eStageBattleType::NormalStage, 10);
    Look("Banner");
    AwaitResult();
    Look("Clear");

    LayOut({{7, 1'000'000'000, 1'000'000'000}}, row);
    Enter(eStageBattleType::NormalStage, 10);
    AwaitResult();
    Look("Fail");
}

INSTANTIATE_TEST_SUITE_P(Languages, StageScreens, testing::ValuesIn(kLanguages));

} // namespace
} // namespace varnok
