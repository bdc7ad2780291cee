#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// The form for a guild's name. No screen opens it, since the server has no guilds.
class GuildCreatePanel : public Widget {
public:
    using Widget::Widget;

protected:
    void OnDisabled() override {
        alertText.SetActive(false);
        inputField.SetText("");
    }

private:
    Input inputField{this, "inputField"};
    Label alertText{this, "alertText"};
};

} // namespace varnok
