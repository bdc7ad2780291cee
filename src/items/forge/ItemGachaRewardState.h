#pragma once

#include <string>

#include "engine/view/Widget.h"

namespace varnok {

/// The milestone of a main type: how many epic draws it still needs, and the claim of its box once full.
class ItemGachaRewardState : public Widget {
public:
    using Widget::Widget;

    void SetItemGachaRewardState(std::string_view mainType);
    void UpdateState();
    void OnClickComplete(Button pressed);

private:
    Picture boxImage{this, "boxImage"};
    Bar progressBar{this, "progressBar"};
    Label progressText{this, "progressText"};
    Label rewardText{this, "rewardText"};
    Node completeRoot{this, "completeRoot"};
    Button completeButton{this, "completeButton", [this] { OnClickComplete(completeButton); }};

    std::string gachaRewardItemMainType;
};

} // namespace varnok
