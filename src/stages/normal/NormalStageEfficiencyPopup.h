#pragma once

#include "core/popups/CPopupBase.h"
#include "rules/stages/Road.h"

namespace varnok {

/// What a stage pays of one coin in a minute, an hour and eight hours.
class CoinEfficiencyInfo : public Widget {
public:
    using Widget::Widget;

    void SetCoinEfficiencyInfo(std::string_view priceType, std::span<const int64_t> values);

private:
    Picture priceTypeImage{this, "priceTypeImage"};
    Label priceNameText{this, "priceNameText"};
    std::vector<Label> coinEffiencyValues = BindAll<Label>(this, "valueText");
};

/// Compares what the cleared stages of a road pay when they are repeated.
class NormalStageEfficiencyPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetNormalStageEfficiencyPopup(const StageTable& stageTable, eStageBattleType selectedStageBattleType);

    void OnClickLeftStage() { StepTo(stageNumber - 1); }
    void OnClickRightStage() { StepTo(stageNumber + 1); }

private:
    void SetCoinEfficiencyValues();
    void StepTo(int stageId);

    Picture mapImage{this, "mapImage"};
    Label stageNameText{this, "stageNameText"};
    Label clearTimeText{this, "clearTimeText"};
    Node beginnerBuffRoot{this, "beginnerBuffRoot"};
    Node beginnerBuffText{this, "beginnerBuffText"};
    List coinEfficiencyInfos{this, "coinEfficiencyInfos"};
    Button leftButton{this, "leftButton", [this] { OnClickLeftStage(); }};
    Button rightButton{this, "rightButton", [this] { OnClickRightStage(); }};

    Road road;
    int stageNumber = 1;
};

} // namespace varnok
