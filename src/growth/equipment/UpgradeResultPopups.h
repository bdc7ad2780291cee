#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Tween.h"
#include "rules/upgrades/EquipmentLevel.h"
#include "widgets/inventory/ItemHeader.h"
#include "widgets/inventory/UpgradeStatLines.h"

namespace varnok {

/// What an upgrade brought, shown as an experience bar that counts up, a second a bar. The opener has decided and
/// saved all; closing during the count stops it where it stands.
class UpgradeResultPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void OnClickClose() override;

protected:
    /// Counts the walk's bars one after another, then plays the end of the upgrade.
    void CountExperience(const std::vector<ExpSegment>& segments, eSound runningSound);
    virtual void OnClosed() {}

    Child<ItemHeader> itemHeader{this, "itemHeader"};
    Label expText{this, "expText"};
    Bar expGageImage{this, "expGageImage"};

private:
    void ShowCount(int64_t value, int needExp);
    void OnCountComplete();

    Tween sequence;
    eSound countSound = eSound::None;
};

/// The levels before and after, their stats, and a bar for each level gained.
class LevelUpgradeCompletePopup : public UpgradeResultPopup {
public:
    using UpgradeResultPopup::UpgradeResultPopup;

    /// `allExp` is what the materials or the coins gave.
    void SetLevelUpgradeCompletePopup(const ItemPtr& item, int currentLevel, int currentExp, int afterLevel, int allExp,
                                      Action onClose);

protected:
    eSound popupOpenSoundType() const override { return eSound::Equipment_Enchantment_Progress; }
    void OnClosed() override;

private:
    Label currentLevelText{this, "currentLevelText"};
    Label afterLevelText{this, "afterLevelText"};
    Child<UpgradeStatLines> itemStatInfos{this, "itemStatInfos"};
    Action onClose;
};

/// The last bar before a grade-up as the materials fill it, in one second.
class GradeAddMaterialCompletePopup : public UpgradeResultPopup {
public:
    using UpgradeResultPopup::UpgradeResultPopup;

    /// `allExp` is the item's experience and the materials', capped at the need.
    void SetGRadeAddMaterial(const ItemPtr& item, int currentExp, int allExp);

protected:
    eSound popupOpenSoundType() const override { return eSound::Equipment_Enchantment_Start; }
};

} // namespace varnok
