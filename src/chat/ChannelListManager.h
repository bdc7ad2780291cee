#pragma once

#include <functional>
#include <vector>

#include "chat/ChannelNodeInfo.h"

namespace varnok {

/// The channels last fetched, and the choice of the first one with room.
class ChannelListManager {
public:
    /// Fewer members than a full channel's.
    static constexpr int kMostMembersToJoin = 199;

    using Callback = std::function<void(const std::vector<ChannelNodeInfo>&)>;

    /// Fetches the list; when `isFast` or `isInit`, or the player is in no channel, joins the first with room. The
    /// callback is not run when the chat cannot be used or the fetch fails.
    void SearchChannel(bool isFast, bool isInit, Callback callback);
    void CheckChatStatus();

    const std::vector<ChannelNodeInfo>& Channels() const { return m_channelList; }

private:
    std::vector<ChannelNodeInfo> m_channelList;
};

} // namespace varnok
