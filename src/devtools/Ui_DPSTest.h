#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"

namespace varnok {

/// The running total of the damage dealt in the damage-test stage.
class Ui_DPSTest : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void UpdateDamageCalculator(double playerDamage);
    double AccureDamage() const { return accureDamage; }

    bool IsIgnoreBackButton() const override { return true; }

    /// The counter that is open, if any.
    static inline Slot<void(double playerDamage)> actUpdateDamageCalculator;

protected:
    void OnCreated() override;

private:
    Label damageText{this, "damageText"};
    double accureDamage = 0;
};

} // namespace varnok
