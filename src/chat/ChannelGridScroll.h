#pragma once

#include <vector>

#include "chat/ChannelInfo.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The channel panel's scrolling list, one row a channel. Rows are made as the list first needs them and kept.
class ChannelGridScroll : public Widget {
public:
    using Widget::Widget;

    /// Shows a row for each channel, in order, and hides the rows left over.
    void PopulateChannel(const std::vector<ChannelNodeInfo>& channels);
    void HideRows();

private:
    List m_channelGrid{this, "channelGrid"};
    std::vector<ChannelInfo*> m_liChannelInfoUIs;
};

} // namespace varnok
