/*
 * Drives the screen that turns chosen materials, or coins alone, into item levels. Each accepted
 * change of materials recomputes `preview`, from which the bar, the price and the stats are drawn
 * and which the upgrade button then checks and spends. The coin path works from a plan of its own
 * and leaves `preview` alone until the redraw. Both paths open the result popup before they change
 * the item, because that popup starts from the old level and experience. When the result is
 * closed, the item's new level decides whether this screen stays, closes or gives way to the
 * grade-up.
 */
#include "growth/equipment/LevelUpgradePopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/equipment/GradeUpgradePopup.h"
#include "growth/equipment/UpgradeResultPopups.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const MaterialScreenKind kLevelUpScreen{
    .state = eInventoryState::LevelUpgrade,
    .materialOnSound = eSound::Equipment_Enchantment_Material,
    .materialOffSound = eSound::Equipment_Enchantment_MaterialOff,
    .emptyFilterText = TextId::TickMaterialFilter,
    .hidesFilterOnPageChange = true,
};

void ShowRefusal(const Refusal& refusal) {
    ShowToast(refusal.GetMessage());
}

std::string ItemName(const ItemData& item) {
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item.itemId);
    return name ? CDataManager::GetStrTableLocale(name->equipmentName_TitleId) : "";
}

} // namespace

void LevelUpgradePopup::SetLevelUpgradePopup(const ItemPtr& item) {
    SetMaterialInventory(kLevelUpScreen, item);
    itemHeader->SetItemHeader(*item);
    itemNameText.SetText(ItemName(*item));
    preview = {};
    Refresh();
}

// Empties the material choice before it asks for a preview, so the figures start again from the
// item itself. It runs on opening and after each upgrade, when the materials chosen before are no
// longer valid.
void LevelUpgradePopup::Refresh() {
    ClearAllSlots();
    ClearInsertItems();
    preview = PreviewLevelUp(*itemData, liInsertItems);
    UpdateItemExpView(preview.walk);
    UpdatePriceView();
    UpdateStatView(true);
    UpdateInventoryBagButtons();
    UpdateMaterialItemState_All();
}

// A refusal returns before the preview is recomputed, so the figures on screen stay as they were.
// With `isSort` the refusal is silent, as the call then does not come from a single pick that
// needs an answer.
void LevelUpgradePopup::InsertMaterial(bool isSort) {
    if (const std::optional<Refusal> refusal = CheckLevelUpPreview(*itemData)) {
        if (!isSort) {
            ShowRefusal(*refusal);
        }
        return;
    }
    preview = PreviewLevelUp(*itemData, liInsertItems);
    UpdateItemExpView(preview.walk);
    UpdatePriceView();
    UpdateStatView(false);
    UpdateMaterialItemState_All();
}

// Runs the preview on the list it is given and leaves the `preview` member untouched, so a trial
// choice can be tested without changing what the upgrade button would spend.
bool LevelUpgradePopup::IsPreviewExpMaxCheck(const ItemList& chosen) const {
    return PreviewLevelUp(*itemData, chosen).walk.isMax;
}

void LevelUpgradePopup::UpdateItemExpView(const ExpWalk& walk) {
    const int maxLevel = MaxLevelOf(FindLevelRows(*itemData));
    itemLevelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelOfMax), walk.level, maxLevel));
    if (walk.isMax) {
        itemExpText.SetText(CDataManager::GetStrExTableLocale(TextId::Max));
        itemExpGageImage.SetFill(1);
    } else {
        itemExpText.SetText(Format("{0} / {1}", walk.exp, walk.needExp));
        // The casts keep the fraction: 50 of 200 fills 0.25, where integer division would give 0.
        // A need of zero leaves the bar empty instead of dividing by it.
        itemExpGageImage.SetFill(walk.needExp > 0 ? static_cast<float>(walk.exp) / static_cast<float>(walk.needExp)
                                                  : 0);
    }
    materialCountText.SetText(std::to_string(liInsertItems.size()));
}

void LevelUpgradePopup::UpdatePriceView() {
    upgradePriceValueText.SetText(Define::GetThousandCutValue(preview.price));
    upgradeTrainigPointText.SetText(Define::GetThousandCutValue(preview.trainingPoint));
}

void LevelUpgradePopup::UpdateStatView(bool isInit) {
    // On a redraw both levels are the item's own, so the lines compare the level with itself.
    itemStatInfos->SetUpgradeStatLines(*itemData, itemData->itemLevel,
                                       isInit ? itemData->itemLevel : preview.walk.level);
}

void LevelUpgradePopup::OnClickLevelUpgrade() {
    // Checks the stored preview, the same one the price labels were drawn from.
    if (const std::optional<Refusal> refusal = CheckLevelUp(*userData, *itemData, preview)) {
        ShowRefusal(*refusal);
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // The order matters from here on. The outcome needs the inserted list, which Refresh clears,
    // and the result popup needs the old level and experience, which ApplyLevelUp replaces.
    const LevelUpOutcome outcome = MaterialLevelUp(preview, liInsertItems);
    OpenResult(outcome.level, preview.allExp);
    ApplyLevelUp(*userData, itemData, outcome);
    Refresh();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

// Runs up to twice for one purchase: first to ask, then with false from the answer. The plan and
// its refusal are worked out anew each time, so nothing is carried over from the question.
void LevelUpgradePopup::DoNonMaterialGoldUpgrade(bool showReconfirmPopup) {
    const GoldLevelUp plan = PlanGoldLevelUp(*userData, *itemData);
    if (const std::optional<Refusal> refusal = CheckGoldLevelUp(*itemData, plan)) {
        ShowRefusal(*refusal);
        return;
    }
    if (showReconfirmPopup) {
        // The answer buys what the wallet then pays for, which may be less than the question said.
        const auto buy = WhileAlive([this] { DoNonMaterialGoldUpgrade(false); });
        OpenPopup<ReconfirmTextPopup>().SetReconfirmText(GoldLevelUpQuestion(*itemData, plan).GetMessage(), buy);
        return;
    }
    OpenResult(plan.level, plan.boughtExp);
    SaveNonMaterialGoldUpgradeData(plan);
}

void LevelUpgradePopup::SaveNonMaterialGoldUpgradeData(const GoldLevelUp& plan) {
    ApplyLevelUp(*userData, itemData, GoldOnlyLevelUp(plan));
    Refresh();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

// Reads the item's present level and experience as the starting point, so it has to be called
// before the upgrade is applied.
void LevelUpgradePopup::OpenResult(int afterLevel, int allExp) {
    OpenPopup<LevelUpgradeCompletePopup>().SetLevelUpgradeCompletePopup(
        itemData, itemData->itemLevel, itemData->itemExp, afterLevel, allExp,
        WhileAlive([this] { OnLevelUpgradeComplete(); }));
}

// By now the upgrade has been applied, so `itemLevel` is the level reached. Below the highest
// level the screen stays open for another round.
void LevelUpgradePopup::OnLevelUpgradeComplete() {
    if (itemData->itemLevel != MaxLevelOf(FindLevelRows(*itemData))) {
        return;
    }
    if (!CanGradeUpgrade(*itemData)) {
        OnClickClose();
        return;
    }
    // The item is still needed after CloseThis, so it is held in a local and not read from the
    // member of a closed popup.
    const ItemPtr item = itemData;
    CloseThis();
    OpenPopup<GradeUpgradePopup>().SetGradeUpgradePopup(item);
}

} // namespace varnok
