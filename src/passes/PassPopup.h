#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "rules/badges/ContentUpdateState.h"

namespace varnok {

class StagePassGroup;

/// The four stage passes: a category at a time, one of its passes, and that pass's steps with their two rewards.
class PassPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Also the refresh after a change of category.
    void SetStagePassPopup();
    void OnClickStagePassCategory(int index);
    void OnClickPassType(int index);
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    static constexpr int kCategoryCount = 4;
    static constexpr int kPassTypeButtons = 5;

    /// What a category remembers while the popup is open: its passes in button order and the chosen one.
    struct PassTypeInfo {
        std::vector<std::string> stagePassTypes;
        std::string currentStagePassType;
        int subButtonIndex = 0;
    };

    void SetCategoryButton();
    /// The chosen category's passes; the others keep what they chose.
    void SetPass();
    void SetPassTypeInfo();
    void SetPassSubButtons();
    /// A line for each step of the chosen pass, in chart order; spare lines are hidden.
    void SetStagePassGroups();
    void UpdatePassTypeInfo();

    // The track headers' pictures, by category.
    static constexpr std::array<std::string_view, kCategoryCount> freeSprites{
        "Pass_Free_Stage", "Pass_Free_RiftStage", "Pass_Free_RiftHardStage", "Pass_Free_Level"};
    static constexpr std::array<std::string_view, kCategoryCount> purchaseSprites{
        "Pass_Paid_Stage", "Pass_Paid_RiftStage", "Pass_Paid_RiftHardStage", "Pass_Paid_Level"};
    static constexpr std::array<std::string_view, kCategoryCount> shadowSprites{
        "Pass_Glow_Stage", "Pass_Glow_RiftStage", "Pass_Glow_RiftHardStage", "Pass_Glow_Level"};

    Label titleNameText{this, "titleText"};
    Picture freeImage{this, "freeImage"};
    Picture freeBgImage{this, "freeBgImage"};
    Picture purchaseImage{this, "purchaseImage"};
    Picture purchaseBgImage{this, "purchaseBgImage"};
    std::array<Button, kCategoryCount> categoryButtons{{
        {this, "categoryButton0", [this] { OnClickStagePassCategory(0); }},
        {this, "categoryButton1", [this] { OnClickStagePassCategory(1); }},
        {this, "categoryButton2", [this] { OnClickStagePassCategory(2); }},
        {this, "categoryButton3", [this] { OnClickStagePassCategory(3); }},
    }};
    std::array<Button, kPassTypeButtons> passSubButtons{{
        {this, "passSubButton0", [this] { OnClickPassType(0); }},
        {this, "passSubButton1", [this] { OnClickPassType(1); }},
        {this, "passSubButton2", [this] { OnClickPassType(2); }},
        {this, "passSubButton3", [this] { OnClickPassType(3); }},
        {this, "passSubButton4", [this] { OnClickPassType(4); }},
    }};
    List stepRoot{this, "stepRoot"};

    std::array<PassTypeInfo, kCategoryCount> passTypeInfos;
    std::vector<StagePassGroup*> stagePassGroups;
    int currentPassIndex = 0;
};

/// Lit while a reached step of any pass has a reward waiting.
class StagePassUpdate_Once : public ContentUpdateState_Once {
public:
    explicit StagePassUpdate_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::StagePass, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

} // namespace varnok
