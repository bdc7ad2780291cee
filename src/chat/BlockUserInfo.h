#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// One blocked player in the block-list panel, with the button that lets his lines through again.
class BlockUserInfo : public Widget {
public:
    using Widget::Widget;

    void SetBlockUserInfo(std::string nickName, Action actUpdateBlockList);
    void OnClickUnBlock();

private:
    Label m_blockUserNickNameText{this, "blockUserNickNameText"};
    Button m_unblockButton{this, "unblockButton", [this] { OnClickUnBlock(); }};

    std::string m_nickName;
    Action m_actUpdateBlockList;
};

} // namespace varnok
