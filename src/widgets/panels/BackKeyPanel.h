#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// A dialog that lives inside its owner's template instead of on the popup stack. While it is shown, the back key and
/// its `closeButton` hide it.
class BackKeyPanel : public Widget {
public:
    using Widget::Widget;

    void OnClickClose() { SetActive(false); }
    bool OnBackButton();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Button closeButton{this, "closeButton", [this] { OnClickClose(); }};
};

} // namespace varnok
