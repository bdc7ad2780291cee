#pragma once

#include <string>
#include <vector>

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
    std::vector<Node> gradeRoot = BindAll<Node>(this, "gradeRoot");
    std::vector<Label> gradeText = BindAll<Label>(this, "gradeText");
    std::vector<Label> rateText = BindAll<Label>(this, "rateText");
};

} // namespace varnok
