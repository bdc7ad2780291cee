#pragma once

#include <vector>

#include "engine/view/Widget.h"

namespace varnok {

enum class eDynamicBuffType { ActiveBuff, PetBuff };

/// The icon of one running buff, with its remaining time. It is hidden, and so free, once that has run out.
class DynamicBuffViewer : public Widget {
public:
    using Widget::Widget;

    void SetDynamicBuff(eDynamicBuffType dynamicBuffType, std::string_view buffImageName, float startRemainTime,
                        std::string_view petImageName);
    void ResetBuff() { SetActive(false); }

private:
    Routine CoolTimeAsync(float startRemainTime);

    Picture dynamicBuffImage{this, "dynamicBuffImage"};
    Picture petImage{this, "petImage"};
    Bar coolTimeFillImage{this, "coolTimeFillImage"};
    Label coolTimeValueText{this, "coolTimeValueText"};
    RoutineHandle countdown;
};

/// A strip of the running buffs' icons. It only shows them: their owners switch the effects.
class CDynamicBuffManager : public Widget {
public:
    using Widget::Widget;

    /// When the strip is full, the buff goes without an icon.
    void SetDynamicBuff(eDynamicBuffType dynamicBuffType, std::string_view buffImageName, float startRemainTime,
                        std::string_view petImageName = {});

private:
    std::vector<Child<DynamicBuffViewer>> dynamicBuffViewers = BindAll<Child<DynamicBuffViewer>>(this, "dynamicBuff");
};

} // namespace varnok
