#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// A row with a stat's name and value.
class StatusInfo : public Widget {
public:
    using Widget::Widget;

    void SetStatusInfo(std::string_view title, std::string_view value, bool isPercent) {
        statusTitleText.SetText(title);
        statusValueText.SetText(std::string(value) + (isPercent ? "%" : ""));
    }

private:
    Label statusTitleText{this, "statusTitleText"};
    Label statusValueText{this, "statusValueText"};
};

} // namespace varnok
