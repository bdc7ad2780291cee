/*
 * Fills a meter row from values already worked out elsewhere: Init sets the name and a blank row,
 * then each UpdateDamageCalculator rewrites all three figures.
 */
#include "raid/RaidDamageCalculatorViewer.h"

#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {

void RaidDamageCalculatorViewer::Init(int playerIndex) {
    characterOrderNameText.SetText(playerIndex == kPetRow ? CDataManager::GetStrExTableLocale(TextId::RaidPetMeter)
                                                          : Define::GetCharacterOrderName(playerIndex));
    UpdateDamageCalculator({});
}

void RaidDamageCalculatorViewer::UpdateDamageCalculator(const RaidMeterRow& row) {
    damageText.SetText(Define::GetNumSeparator(row.accureDamage, true));
    // The percentage and the bar read the same shownShare, so no party total is needed here.
    percentDamageText.SetText(FormatMeterShare(row.shownShare));
    damageFillAmount.SetFill(static_cast<float>(row.shownShare));
}

} // namespace varnok
