#pragma once

#include <functional>

#include "growth/training/SkillIcon.h"

namespace varnok {

/// One buff of the buff equip screen. A tap equips it, if it is unlocked, and shows its details.
class BuffSlot : public Widget {
public:
    using Widget::Widget;

    void SetBuffSlot(BuffStatData& record, std::function<void(BuffStatData&)> showDetails);
    void UpdateBuffClick();
    void OnClickBuffSlot();

private:
    Child<SkillIcon> buffImage{this, "buffImage"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Node buffClickImage{this, "buffClickImage"};
    Label lockRoot{this, "lockRoot"};
    Button slotButton{this, "slotButton", [this] { OnClickBuffSlot(); }};

    BuffStatData* buffStatData = nullptr;
    std::function<void(BuffStatData&)> actSetBuffInfo;
};

} // namespace varnok
