/*
 * Raises an item's grade in two stages: materials fill its experience, then a separate payment
 * lifts the grade. SetGradeUpgradePopup asks which step the item is at and shows the matching
 * panel. Choosing materials only refreshes a preview held in fill, and the two confirm buttons
 * check that the player may proceed before changing anything. After a fill the screen sets itself
 * up again from the item; after a grade-up it closes.
 */
#include "growth/equipment/GradeUpgradePopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/equipment/UpgradeResultPopups.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const MaterialScreenKind kGradeUpScreen{
    .state = eInventoryState::GradeUpgrade,
    .materialOnSound = eSound::Equipment_Upgrade_Material,
    .materialOffSound = eSound::Equipment_Upgrade_MaterialOff,
};

void ShowRefusal(const Refusal& refusal) {
    ShowToast(refusal.GetMessage());
}

void ShowRarityName(const Label& label, int rarity) {
    label.SetText(Define::GetGradeName(rarity));
    label.SetColor(Define::GetGradeColor(rarity));
}

} // namespace

void GradeUpgradePopup::SetGradeUpgradePopup(const ItemPtr& item) {
    SetMaterialInventory(kGradeUpScreen, item);
    // The inventory is given the item before this, as the preview and the step are both worked out
    // from itemData.
    fill = PreviewGradeFill(*itemData, liInsertItems);
    step = FindGradeUpStep(*itemData);
    materialAddPopup.SetActive(step == eGradeUpStep::AddMaterial);
    gradeUpPopup.SetActive(step == eGradeUpStep::GradeUp);
    gradeMaxPopup.SetActive(step == eGradeUpStep::GradeMax);
    switch (step) {
    case eGradeUpStep::AddMaterial:
        SetAddMaterialPopup();
        break;
    case eGradeUpStep::GradeUp:
        SetGradeUpPopup();
        break;
    case eGradeUpStep::GradeMax:
        SetGradeMaxPopup();
        break;
    }
    UpdateInventoryBagButtons();
    UpdateMaterialItemState_All();
}

MaterialChoice GradeUpgradePopup::GetMaterialChoice() const {
    // The filter depends on the item's rarity, and its own grade is the lowest passed on: an item
    // of grade 3 gives a minGrade of 3.
    return {.filter = GradeUpMaterialSetting(RarityOf(*itemData)), .minGrade = itemData->grade};
}

void GradeUpgradePopup::SetAddMaterialPopup() {
    materialItemHeader->SetItemHeader(*itemData, itemData->grade, true);
    // Starts from the experience the item really has; InsertMaterial replaces it with the
    // previewed value.
    UpdateItemExpView(itemData->itemExp, fill.needExp);
    addMaterialPriceValueText.SetText(Define::GetThousandCutValue(fill.price));
    addMaterialTrainigPointText.SetText(Define::GetThousandCutValue(fill.trainingPoint));
}

void GradeUpgradePopup::SetGradeUpPopup() {
    const int rarity = RarityOf(*itemData);
    currentItemHeader->SetItemHeader(*itemData, itemData->grade, true);
    // An item of grade 3 is shown as 3 and 4. The rarity names below are the same on both sides,
    // since this step raises the grade and not the rarity.
    afterItemHeader->SetItemHeader(*itemData, itemData->grade + 1, true);
    ShowRarityName(currentItemGradeNameText, rarity);
    ShowRarityName(afterItemGradeNameText, rarity);
    if (const GradeUpFinalCostTable* cost = FindGradeUpCost(*itemData)) {
        priceTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(cost->priceType));
        priceValueText.SetText(Define::GetThousandCutValue(cost->priceValue));
        trainingPointText.SetText(Define::GetThousandCutValue(cost->trainingPoint));
    }
}

void GradeUpgradePopup::SetGradeMaxPopup() {
    gradeMaxItemHeader->SetItemHeader(*itemData, itemData->grade, true);
    ShowRarityName(itemGradeNameText, RarityOf(*itemData));
}

void GradeUpgradePopup::UpdateItemExpView(int exp, int needExp) {
    itemExpText.SetText(Format("{0} / {1}", exp, needExp));
    // The cast keeps the fraction: 30 of 120 fills 0.25, where whole-number division would give 0.
    // If nothing is needed the bar is full, which also avoids dividing by zero.
    itemExpGageImage.SetFill(needExp > 0 ? static_cast<float>(exp) / static_cast<float>(needExp) : 1);
    materialCountText.SetText(std::to_string(liInsertItems.size()));
}

void GradeUpgradePopup::InsertMaterial(bool /*isSort*/) {
    // The confirm button checks and applies this stored result, so it must be worked out again
    // when the chosen materials change, or the price would not match them.
    fill = PreviewGradeFill(*itemData, liInsertItems);
    UpdateItemExpView(fill.exp, fill.needExp);
    addMaterialPriceValueText.SetText(Define::GetThousandCutValue(fill.price));
    addMaterialTrainigPointText.SetText(Define::GetThousandCutValue(fill.trainingPoint));
    UpdateMaterialItemState_All();
}

bool GradeUpgradePopup::IsPreviewExpMaxCheck(const ItemList& chosen) const {
    // Tests a list that is merely being considered, and leaves the stored fill and the labels as
    // they are.
    return PreviewGradeFill(*itemData, chosen).isFull;
}

void GradeUpgradePopup::OnClickAddFinalMaterial() {
    if (const std::optional<Refusal> refusal = CheckGradeFill(*userData, fill)) {
        ShowRefusal(*refusal);
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // The item's experience is read before ApplyGradeFill is given the item, so the popup gets the
    // old value along with the total after the fill.
    OpenPopup<GradeAddMaterialCompletePopup>().SetGRadeAddMaterial(itemData, itemData->itemExp, fill.allExp);
    ApplyGradeFill(*userData, itemData, liInsertItems, fill);
    ClearAllSlots();
    // The chosen items are cleared after they are applied and before the screen is set up again,
    // as that computes a new preview from the same list. The item may now be at the next step, and
    // its panel then replaces this one.
    ClearInsertItems();
    SetGradeUpgradePopup(itemData);
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void GradeUpgradePopup::OnClickGradeUp() {
    // A refusal leaves the item and the popup as they were, so the player can try again.
    if (const std::optional<Refusal> refusal = CheckGradeUp(*userData, *itemData)) {
        ShowRefusal(*refusal);
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    ApplyGradeUp(*userData, itemData);
    CPopupManager::Instance().UpdateGameBasicCoins();
    OnClickClose();
    // The toast uses none of this popup's members, so it can follow the close.
    ShowToast(CDataManager::GetStrExTableLocale(TextId::GradeRaised));
}

} // namespace varnok
