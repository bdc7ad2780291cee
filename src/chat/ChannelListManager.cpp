/*
 * Fetches the channel list through the hub, numbers the channels, joins one when asked or needed,
 * and then hands the list to the caller.
 */
#include "chat/ChannelListManager.h"

#include "chat/CChatManager.h"

namespace varnok {

void ChannelListManager::SearchChannel(bool isFast, bool isInit, Callback callback) {
    if (!CChatManager::GetChatStatus()) {
        return;
    }
    CChatManager::GetChannelList([this, isFast, isInit, callback](bool isSuccess, const ChatChannelData* data) {
        if (!isSuccess || !data) {
            return;
        }
        m_channelList = data->channel_list;
        // The place in the list becomes the id, so numbering must come before a join or the
        // callback reads it.
        for (size_t i = 0; i < m_channelList.size(); ++i) {
            m_channelList[i].channelId = static_cast<int>(i);
        }
        CChatManager* hub = CChatManager::Instance();
        if (hub && (isInit || isFast || !hub->currentChannelNodeInfo)) {
            // A channel with 199 members is taken and one with 200 is passed over. If none has
            // room, nothing is joined, yet the callback still runs.
            const auto withRoom = std::ranges::find_if(
                m_channelList, [](const ChannelNodeInfo& channel) { return channel.user_count <= kMostMembersToJoin; });
            if (withRoom != m_channelList.end()) {
                hub->JoinChannel(*withRoom);
            }
        }
        if (callback) {
            callback(m_channelList);
        }
    });
}

void ChannelListManager::CheckChatStatus() {
    if (CChatManager::GetChatStatus()) {
        SearchChannel(true, false, {});
    }
}

} // namespace varnok
