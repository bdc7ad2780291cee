/*
 * Adds each reported blow to a total that starts at 0 with every new popup, and redraws the label
 * from it.
 */
#include "devtools/Ui_DPSTest.h"

#include "core/define/Numbers.h"

namespace varnok {

void Ui_DPSTest::OnCreated() {
    CPopupBase::OnCreated();
    actUpdateDamageCalculator.Set(*this, [this](double playerDamage) { UpdateDamageCalculator(playerDamage); });
    damageText.SetText(Define::GetNumSeparator(0, true));
}

void Ui_DPSTest::UpdateDamageCalculator(double playerDamage) {
    accureDamage += playerDamage;
    damageText.SetText(Define::GetNumSeparator(accureDamage, true));
}

} // namespace varnok
