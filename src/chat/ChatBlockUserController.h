/*
 * Declares the panel that pairs a copy of the block list with a pool of rows, matched by index.
 */
#pragma once

#include <vector>

#include "chat/BlockUserInfo.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The chat window's panel of blocked players.
class ChatBlockUserController : public Widget {
public:
    using Widget::Widget;

    void OnClickBlockListButton(bool isOpen);
    void SetChatBlockUserController();
    void CreatetBlockList(size_t count);
    void ResetBlockListView();

private:
    Node m_blockListPanel{this, "blockListPanel"};
    List m_blockListRoot{this, "blockListRoot"};
    Node m_emptyText{this, "emptyText"};
    // Toggles on the panel's own active state, so there is no separate flag to keep in step.
    Button m_openButton{this, "blockListButton", [this] { OnClickBlockListButton(!m_blockListPanel.IsActiveSelf()); }};
    Button m_closeButton{this, "blockListCloseButton", [this] { OnClickBlockListButton(false); }};

    // Can be longer than m_blockList; the rows beyond it are hidden.
    std::vector<BlockUserInfo*> m_liBlockUserInfos;
    std::vector<std::string> m_blockList;
};

} // namespace varnok
