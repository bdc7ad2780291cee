/*
 * Fills one boost's text with its rate. The boost type selects both the text id and the source of
 * the rate: experience comes from the player's data, the two currencies from the coin pack values.
 */
#include "battle/overlay/BeginnerBuffView.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/define/Formulas.h"
#include "rules/products/CPIDManager.h"

namespace varnok {
namespace {

float GetRate(eBeginnerBuffType type) {
    if (type == eBeginnerBuffType::Exp) {
        return Define::GetBeginnerEXPRate(CDataManager::userData());
    }
    return CPIDManager::GetValueCoinPackUnLimit(type == eBeginnerBuffType::Gold ? eCoinType::Gold
                                                                                : eCoinType::TrainingPoint);
}

} // namespace

// Relies on the enum's numbers: Exp is 0 and takes the ExperienceBoost text itself, Gold the next
// id, TrainingPoint the one after.
void BeginnerBuffView::SetBeginnerBuffView(eBeginnerBuffType type) {
    // The boosts' texts follow one another in the order of the boost types.
    const std::string& text = CDataManager::GetStrExTableLocale(TextId::ExperienceBoost + static_cast<int>(type));
    explainText.SetText(Format(text, GetRate(type)));
    boostUP.SetActive(type != eBeginnerBuffType::Exp);
}

} // namespace varnok
