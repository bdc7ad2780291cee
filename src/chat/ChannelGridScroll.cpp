/*
 * Matches a pool of row widgets to a channel list by index, growing the pool before any row is
 * filled.
 */
#include "chat/ChannelGridScroll.h"

namespace varnok {

void ChannelGridScroll::PopulateChannel(const std::vector<ChannelNodeInfo>& channels) {
    while (m_liChannelInfoUIs.size() < channels.size()) {
        m_liChannelInfoUIs.push_back(&Spawn<ChannelInfo>(m_channelGrid.Content()));
    }
    // With five rows made and three channels, rows 0 to 2 are filled and rows 3 and 4 are hidden.
    for (size_t i = 0; i < m_liChannelInfoUIs.size(); ++i) {
        const bool isShown = i < channels.size();
        m_liChannelInfoUIs[i]->SetActive(isShown);
        if (isShown) {
            m_liChannelInfoUIs[i]->SetChannelInfo(channels[i]);
        }
    }
}

void ChannelGridScroll::HideRows() {
    for (ChannelInfo* row : m_liChannelInfoUIs) {
        row->SetActive(false);
    }
}

} // namespace varnok
