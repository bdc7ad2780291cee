#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

/// One channel of the chat web server's list.
struct ChannelNodeInfo {
    /// Its place in the latest list, from 0; not part of the answer.
    int channelId = 0;
    std::string name;
    int user_count = 0;

    int joinedUserCount() const { return user_count; }
};

/// The chat web server's answer to the channel list. Only the channels are used.
struct ChatChannelData {
    std::string region;
    std::string app_version;
    std::string server_time;
    std::vector<ChannelNodeInfo> channel_list;

    /// Nothing when the text is not an object with a list of channels, each with a name and a number.
    static std::optional<ChatChannelData> Read(std::string_view text);
};

/// How crowded a channel is, from the most.
enum class eChatChannelState { VeryChaotic, Chaotic, Normal, Smoothness, VerySmoothness };

/// The band of `joined` members out of `maxUserCount`, compared as floats.
eChatChannelState GetChatChannelState(int joinedUserCount, int maxUserCount);

} // namespace varnok
