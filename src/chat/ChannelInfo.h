#pragma once

#include "chat/ChannelNodeInfo.h"
#include "engine/view/Widget.h"

namespace varnok {

/// One row of the channel panel: the channel's number and how crowded it is.
class ChannelInfo : public Widget {
public:
    using Widget::Widget;

    void SetChannelInfo(const ChannelNodeInfo& channelInfo);
    void OnClickChannel();

    /// The band's label and colour.
    static std::string BandLabel(eChatChannelState state);

private:
    Label m_channelNameText{this, "channelNameText"};
    Label m_channelPopulationText{this, "channelPopulationText"};
    Button m_channelButton{this, "channelButton", [this] { OnClickChannel(); }};

    ChannelNodeInfo m_channelinfo;
    eChatChannelState m_chatChannelState = eChatChannelState::VeryChaotic;
};

} // namespace varnok
