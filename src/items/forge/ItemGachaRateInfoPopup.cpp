/*
 * Lists the chance of each rarity in a box and turns each rate into a short percentage.
 */
#include "items/forge/ItemGachaRateInfoPopup.h"

#include <cmath>

#include <fmt/format.h>

#include "core/define/Grades.h"
#include "data/rows/GachaTables.h"

namespace varnok {

std::string ItemGachaRateInfoPopup::FormatRate(float rate) {
    std::string text = fmt::format("{:.3f}", std::round(double{rate} * 1000) / 1000);
    text.erase(text.find_last_not_of('0') + 1);
    // The trimming of zeros stops at the point: 12.5 goes from "12.500" to "12.5", while 7 goes
    // from "7.000" to "7." and loses the point here.
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + "%";
}

void ItemGachaRateInfoPopup::SetItemGachRateInfo(const GachaBoxRateTable& rates) {
    for (size_t i = 0; i < gradeRoot.size() && i < rates.liRateValues.size(); ++i) {
        const float rate = rates.liRateValues[i];
        // Rarities count from 1, so the first rate belongs to rarity 1.
        const int rarity = static_cast<int>(i) + 1;
        gradeRoot[i].SetActive(rate != 0);
        if (rate != 0) {
            gradeText[i].SetText(Define::GetGradeName(rarity));
            gradeText[i].SetColor(Define::GetGradeColor(rarity));
            rateText[i].SetText(FormatRate(rate));
        }
    }
}

} // namespace varnok
