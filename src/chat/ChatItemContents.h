#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

class UserData;

/// One chat line and what the others see of its sender. It travels as JSON with the eight fields "a", "msg", "m",
/// "c", "l", "r", "n" and "t".
class ChatItemContents {
public:
    enum ChatType { Normal = 0, ChatDiaconnected = 486, GreetingChannelEnter = 488 };
    /// What the older slash form marks an announcement with, in its rank.
    static constexpr int kSlashAnnouncement = -999;
    static constexpr int AnnounceCostumeId = 100;

    ChatItemContents() = default;
    explicit ChatItemContents(std::string_view message);
    /// The player's own line.
    ChatItemContents(std::string_view message, const UserData& user);
    /// A line of the older slash form.
    ChatItemContents(std::string_view message, int costumeId, int level, int rank, std::string nickName,
                     int varnokTitleId);
    ChatItemContents(int chatType, int channelIndex, std::string nickName, std::string_view message, int costumeId,
                     int level, int rank, int varnokTitleId);

    /// A JSON object gives its fields by key; anything else gives nothing.
    static std::optional<ChatItemContents> FromJson(std::string_view text);

    bool isAnnounce() const { return a != 0; }
    /// The sender's name, or for a system line the channel's.
    std::string nickname() const;
    /// The masked text, or the older "m", or the system line's own text.
    std::string message();
    int chatType() const { return a; }
    int channelIndex() const { return i; }
    /// A costume that the chart lacks is shown as the announcement's.
    int costumeId() const;
    int level() const { return l; }
    int rank() const { return r; }
    int varnokTitleId() const { return t; }

    /// The JSON form.
    std::string ToString() const;

    int a = Normal;
    std::string msg;
    std::string m;
    int i = -1;
    int c = 0;
    int l = 0;
    int r = 0;
    std::string n;
    int t = 0;
    bool m_isProcessedForbiddenWord = false;
};

} // namespace varnok
