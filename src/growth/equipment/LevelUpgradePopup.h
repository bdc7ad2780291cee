/*
 * Declares a material screen built around one stored `preview`. The overrides let the base class
 * report a changed choice and test a possible one, while the private methods redraw the figures
 * and carry out either kind of upgrade.
 */
#pragma once

#include "rules/upgrades/EquipmentLevel.h"
#include "widgets/inventory/ItemHeader.h"
#include "widgets/inventory/MaterialInventory.h"
#include "widgets/inventory/UpgradeStatLines.h"

namespace varnok {

/// Raises an item's level with other items as material, or with coins alone. At the highest level it gives way to
/// the grade-up.
class LevelUpgradePopup : public MaterialInventory {
public:
    using MaterialInventory::MaterialInventory;

    void SetLevelUpgradePopup(const ItemPtr& item);

    void OnClickLevelUpgrade();
    // A tap asks for confirmation first; the confirmed answer calls the same method with false.
    void OnClickNonMaterialGoldUpgrade() { DoNonMaterialGoldUpgrade(true); }

protected:
    void InsertMaterial(bool isSort) override;
    bool IsPreviewExpMaxCheck(const ItemList& chosen) const override;
    MaterialChoice GetMaterialChoice() const override { return {.filter = materialSetting}; }
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void DoNonMaterialGoldUpgrade(bool showReconfirmPopup);
    // Applies the plan and redraws. The result popup must already be open, as it takes the old
    // level from the item.
    void SaveNonMaterialGoldUpgradeData(const GoldLevelUp& plan);
    void OpenResult(int afterLevel, int allExp);
    void OnLevelUpgradeComplete();
    // Drops the chosen materials and redraws all from the item's saved state.
    void Refresh();
    void UpdateItemExpView(const ExpWalk& walk);
    void UpdatePriceView();
    /// The stats now and, unless `isInit`, at the previewed level.
    void UpdateStatView(bool isInit);

    // Handed out as the filter of GetMaterialChoice.
    eMaterialSetting materialSetting = eMaterialSetting::LevelUpgradeSetting;
    // Must match the inserted materials, since OnClickLevelUpgrade spends it without computing it
    // again.
    LevelUpPreview preview;

    Child<ItemHeader> itemHeader{this, "itemHeader"};
    Label itemNameText{this, "itemNameText"};
    Label itemLevelText{this, "itemLevelText"};
    Label itemExpText{this, "itemExpText"};
    Bar itemExpGageImage{this, "itemExpGageImage"};
    Label materialCountText{this, "materialCountText"};
    Label upgradePriceValueText{this, "upgradePriceValueText"};
    Label upgradeTrainigPointText{this, "upgradeTrainigPointText"};
    Child<UpgradeStatLines> itemStatInfos{this, "itemStatInfos"};
    Button levelUpgradeButton{this, "levelUpgradeButton", [this] { OnClickLevelUpgrade(); }};
    Button goldUpgradeButton{this, "goldUpgradeButton", [this] { OnClickNonMaterialGoldUpgrade(); }};
};

} // namespace varnok
