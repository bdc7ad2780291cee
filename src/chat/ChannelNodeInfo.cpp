/*
 * Reads the chat web server's channel list from JSON and sorts member counts into crowding bands.
 */
#include "chat/ChannelNodeInfo.h"

#include "base/Json.h"
#include "base/JsonValueExtention.h"

namespace varnok {

std::optional<ChatChannelData> ChatChannelData::Read(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    const Json* list = json ? json->Find("channel_list") : nullptr;
    if (!list || !list->IsArray()) {
        return std::nullopt;
    }
    ChatChannelData data{
        SafeGetString(*json, "region"), SafeGetString(*json, "app_version"), SafeGetString(*json, "server_time"), {}};
    for (const Json& entry : list->Elements()) {
        const Json* name = entry.Find("name");
        const Json* count = entry.Find("user_count");
        // One malformed entry rejects the whole answer, so a caller gets a complete list or
        // nothing.
        if (!name || !name->IsString() || !count || !count->IsInt()) {
            return std::nullopt;
        }
        // The id 0 is a placeholder until ChannelListManager numbers the list.
        data.channel_list.push_back({0, name->AsString(), count->AsInt()});
    }
    return data;
}

eChatChannelState GetChatChannelState(int joinedUserCount, int maxUserCount) {
    // Divided as floats, since whole numbers would give 0 for any channel that is not full. The
    // limits are tested from the top down: 100 of 200 is 0.5, Chaotic, while 49 of 200 is 0.245,
    // Smoothness.
    const float ratio = static_cast<float>(joinedUserCount) / static_cast<float>(maxUserCount);
    if (ratio >= 0.95f) {
        return eChatChannelState::VeryChaotic;
    }
    if (ratio >= 0.5f) {
        return eChatChannelState::Chaotic;
    }
    if (ratio >= 0.25f) {
        return eChatChannelState::Normal;
    }
    if (ratio >= 0.05f) {
        return eChatChannelState::Smoothness;
    }
    return eChatChannelState::VerySmoothness;
}

} // namespace varnok
