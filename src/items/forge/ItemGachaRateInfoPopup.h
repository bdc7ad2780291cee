#pragma once

#include <array>
#include <string>

#include "core/popups/CPopupBase.h"

namespace varnok {

struct GachaBoxRateTable;

/// The chance of each rarity in a box, as the server draws it. A rarity that never comes is left out.
class ItemGachaRateInfoPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetItemGachRateInfo(const GachaBoxRateTable& rates);

    /// "12.346%": up to three decimals, without trailing zeros.
    static std::string FormatRate(float rate);

private:
    static constexpr int kRarities = 6;

    std::array<Node, kRarities> gradeRoot{{{this, "gradeRoot0"},
                                           {this, "gradeRoot1"},
                                           {this, "gradeRoot2"},
                                           {this, "gradeRoot3"},
                                           {this, "gradeRoot4"},
                                           {this, "gradeRoot5"}}};
    std::array<Label, kRarities> gradeText{{{this, "gradeText0"},
                                            {this, "gradeText1"},
                                            {this, "gradeText2"},
                                            {this, "gradeText3"},
                                            {this, "gradeText4"},
                                            {this, "gradeText5"}}};
    std::array<Label, kRarities> rateText{{{this, "rateText0"},
                                           {this, "rateText1"},
                                           {this, "rateText2"},
                                           {this, "rateText3"},
                                           {this, "rateText4"},
                                           {this, "rateText5"}}};
};

} // namespace varnok
