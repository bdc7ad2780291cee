#pragma once

#include <vector>

#include "chat/ChannelGridScroll.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The chat window's channel panel, one row a channel, with the fast join.
class ChannelController : public Widget {
public:
    using Widget::Widget;

    /// Opens or closes; it shows once the list has arrived.
    void OpenChannelList();
    void OnClickFastJoin();
    void ResetChannelList();
    void ResetChannelButtons();
    void UpdateOffChannelList();

    bool IsOpen() const { return m_isOpen; }

private:
    Node m_channelListRoot{this, "channelListRoot"};
    Child<ChannelGridScroll> m_channelRoot{this, "channelRoot"};
    Button m_openButton{this, "channelListButton", [this] { OpenChannelList(); }};
    Button m_fastJoinButton{this, "fastJoinButton", [this] { OnClickFastJoin(); }};

    std::vector<ChannelNodeInfo> m_liChannel;
    bool m_isOpen = false;
};

} // namespace varnok
