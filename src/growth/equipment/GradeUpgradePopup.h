#pragma once

#include "rules/upgrades/EquipmentGrade.h"
#include "widgets/inventory/ItemHeader.h"
#include "widgets/inventory/MaterialInventory.h"

namespace varnok {

/// Raises the grade of an item at its highest level: materials fill the last bar, over as many visits as it takes,
/// and then the last step is paid for. At the chart's last grade the full bar is all there is.
class GradeUpgradePopup : public MaterialInventory {
public:
    using MaterialInventory::MaterialInventory;

    /// Also how the screen draws itself again after a fill; it keeps its grid, bag and tab.
    void SetGradeUpgradePopup(const ItemPtr& item);

    void OnClickAddFinalMaterial();
    void OnClickGradeUp();

protected:
    void InsertMaterial(bool isSort) override;
    bool IsPreviewExpMaxCheck(const ItemList& chosen) const override;
    MaterialChoice GetMaterialChoice() const override;
    bool IsGridLocked() const override { return step != eGradeUpStep::AddMaterial; }
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void SetAddMaterialPopup();
    void SetGradeUpPopup();
    void SetGradeMaxPopup();
    void UpdateItemExpView(int exp, int needExp);

    eGradeUpStep step = eGradeUpStep::AddMaterial;
    GradeFill fill;

    Node materialAddPopup{this, "materialAddPopup"};
    Node gradeUpPopup{this, "gradeUpPopup"};
    Node gradeMaxPopup{this, "gradeMaxPopup"};

    Child<ItemHeader> materialItemHeader{this, "materialItemHeader"};
    Label itemExpText{this, "itemExpText"};
    Bar itemExpGageImage{this, "itemExpGageImage"};
    Label materialCountText{this, "materialCountText"};
    Label addMaterialPriceValueText{this, "addMaterialPriceValueText"};
    Label addMaterialTrainigPointText{this, "addMaterialTrainigPointText"};
    Button addFinalMaterialButton{this, "addFinalMaterialButton", [this] { OnClickAddFinalMaterial(); }};

    Child<ItemHeader> currentItemHeader{this, "currentItemHeader"};
    Child<ItemHeader> afterItemHeader{this, "afterItemHeader"};
    Label currentItemGradeNameText{this, "currentItemGradeNameText"};
    Label afterItemGradeNameText{this, "afterItemGradeNameText"};
    Picture priceTypeImage{this, "priceTypeImage"};
    Label priceValueText{this, "priceValueText"};
    Label trainingPointText{this, "trainingPointText"};
    Button gradeUpButton{this, "gradeUpButton", [this] { OnClickGradeUp(); }};

    Child<ItemHeader> gradeMaxItemHeader{this, "gradeMaxItemHeader"};
    Label itemGradeNameText{this, "itemGradeNameText"};
};

} // namespace varnok
