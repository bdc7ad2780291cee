#pragma once

#include <optional>
#include <string>

#include "chat/ChatItemContents.h"

namespace varnok {

/// One line as it arrived, and the record read from it.
class ChatItem {
public:
    explicit ChatItem(std::string text);
    /// A line made here, such as the greeting of a channel.
    ChatItem(int chatType, int channelIndex, std::string nickname, std::string_view message, int costumeId, int level,
             int rank, int varnokTitleId);

    /// The JSON form, or the older form of six pieces between "/". Anything else, a damaged JSON text and an older
    /// line of another number of pieces give nothing: such a line is dropped.
    static std::optional<ChatItemContents> ParseContents(std::string_view text);

    std::string contents;
    std::optional<ChatItemContents> detailContents;
};

} // namespace varnok
