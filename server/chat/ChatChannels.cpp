/*
 * Keeps the chat's numbered channels and passes lines to the links in them. Subscribe lets a link
 * in and replays history; Publish checks a player's line and hands it to Deliver, which
 * AnnounceNow also uses, so announcements enter the history too. Deliver records the line, drops
 * the cached history frames and sends the members one shared frame. Channels hold plain pointers,
 * so a Member's address must stay put while a channel lists it.
 */
#include <algorithm>
#include <chrono>

#include "server/chat/ChatServerParts.h"

namespace varnok::server {

// The channels: who is in them, what they have heard, and the list of them.
namespace {

constexpr std::string_view kChannelPrefix = "varnok-";

/// A history is sent in frames of this many lines, so that no link's socket is handed much more than one line's worth
/// beyond LinkQueue::kHandedToSocket.
constexpr size_t kHistoryLinesAFrame = 10;

// The client pairs senders[i] with messages[i], so both arrays must grow together.
Json MessagesFrame(const std::string& channel, const std::vector<const chat::Line*>& lines) {
    Json senders = Json::Array();
    Json messages = Json::Array();
    for (const chat::Line* line : lines) {
        senders.Add(line->sender);
        messages.Add(line->text);
    }
    return Json::Object(
        {{"op", "messages"}, {"channel", channel}, {"senders", std::move(senders)}, {"messages", std::move(messages)}});
}

/// Only a player's own line in the game's form, type 0 and his own nickname, and not too long.
bool IsOwnPlayerLine(std::string_view text, const std::string& nickname) {
    if (text.size() > ChatServer::kMaxMessageBytes) {
        return false;
    }
    const std::optional<Json> line = Json::TryParse(text);
    if (!line || !line->IsObject()) {
        return false;
    }
    const Json* type = line->Find("a");
    const Json* sender = line->Find("n");
    // Announcements carry -999 in "a", so a player cannot post one as his own.
    return type && type->IsInteger() && type->AsLong() == 0 && sender && sender->IsString() &&
           sender->AsString() == nickname;
}

} // namespace

Json ChatServer::Parts::ChannelList() const {
    Json list = Json::Array();
    for (const Channel& channel : channels) {
        list.Add(Json::Object({{"name", channel.name}, {"user_count", static_cast<int64_t>(channel.members.size())}}));
    }
    return Json::Object({{"region", "ASIA"},
                         {"app_version", ""},
                         {"server_time", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                            std::chrono::system_clock::now().time_since_epoch())
                                                            .count())},
                         {"channel_list", std::move(list)}});
}

void ChatServer::Parts::AddChannel() {
    // After varnok-3 comes varnok-4; names stay unique only while no single channel is removed.
    channels.push_back({std::string(kChannelPrefix) + std::to_string(channels.size() + 1), {}, {}});
}

void ChatServer::Parts::KeepRoom() {
    const bool hasRoom =
        std::ranges::any_of(channels, [](const Channel& channel) { return channel.members.size() < kChannelCapacity; });
    if (!hasRoom) {
        AddChannel();
    }
}

void ChatServer::Parts::LeaveEveryChannel(Member& member) {
    for (Channel& channel : channels) {
        std::erase(channel.members, &member);
    }
}

ChatServer::Parts::Channel* ChatServer::Parts::Find(const std::string& name) {
    const auto found = std::ranges::find(channels, name, &Channel::name);
    return found == channels.end() ? nullptr : &*found;
}

// A link already in the channel is told that it joined but gets no history again; an unknown or
// full channel answers joined false.
void ChatServer::Parts::Subscribe(Member& member, const std::string& name, int history) {
    Channel* channel = Find(name);
    const bool isMember = channel && std::ranges::find(channel->members, &member) != channel->members.end();
    const bool joins = channel && !isMember && channel->members.size() < kChannelCapacity;
    if (joins) {
        channel->members.push_back(&member);
        // May add to channels while the pointer found above is still in use, so push_back must
        // leave the elements in place.
        KeepRoom();
    }
    Send(member, Json::Object({{"op", "subscribed"}, {"channel", name}, {"joined", joins || isMember}}));
    if (!joins) {
        return;
    }
    // A negative number asks for all that is kept. The sign is tested before the cast, which would
    // make -1 a huge count.
    const size_t count =
        history < 0 ? channel->history.size() : std::min(channel->history.size(), static_cast<size_t>(history));
    if (count < channel->history.size()) {
        for (const SharedFrame& frame : HistoryFrames(*channel, count)) {
            Send(member, frame);
        }
        return;
    }
    // Whole histories are alike for each newcomer, so the frames are reused until Deliver clears
    // them.
    if (channel->historyFrames.empty()) {
        channel->historyFrames = HistoryFrames(*channel, count);
    }
    for (const SharedFrame& frame : channel->historyFrames) {
        Send(member, frame);
    }
}

std::vector<SharedFrame> ChatServer::Parts::HistoryFrames(const Channel& channel, size_t count) {
    std::vector<SharedFrame> frames;
    // With 25 lines kept and 23 asked for, start runs 2, 12, 22 and gives frames of 10, 10 and 3
    // lines. A count above the history's size would wrap around, so callers must cap it.
    for (size_t start = channel.history.size() - count; start < channel.history.size(); start += kHistoryLinesAFrame) {
        std::vector<const Line*> lines;
        for (size_t i = start; i < std::min(start + kHistoryLinesAFrame, channel.history.size()); ++i) {
            lines.push_back(&channel.history[i]);
        }
        frames.push_back(MakeFrame(MessagesFrame(channel.name, lines)));
    }
    return frames;
}

void ChatServer::Parts::Unsubscribe(Member& member, const std::string& name) {
    if (Channel* channel = Find(name)) {
        std::erase(channel->members, &member);
    }
    Send(member, Json::Object({{"op", "unsubscribed"}, {"channel", name}}));
}

void ChatServer::Parts::Publish(const Member& member, const std::string& name, const std::string& text) {
    Channel* channel = Find(name);
    // A line refused here is dropped silently; Read still answers done.
    if (!channel || !IsOwnPlayerLine(text, member.nickname) ||
        std::ranges::find(channel->members, &member) == channel->members.end()) {
        return;
    }
    Deliver(*channel, {member.nickname, text});
}

void ChatServer::Parts::Deliver(Channel& channel, Line line) {
    channel.history.push_back(std::move(line));
    if (channel.history.size() > kHistoryLines) {
        channel.history.pop_front();
    }
    channel.historyFrames.clear();
    // The poster is a member too, so he gets his own line back.
    const SharedFrame frame = MakeFrame(MessagesFrame(channel.name, {&channel.history.back()}));
    for (Member* member : channel.members) {
        Send(*member, frame);
    }
}

void ChatServer::Parts::SendPrivate(const Member& member, const std::string& to, const std::string& text) {
    // Links that have not signed in have an empty nickname, so an empty name would match all of
    // them.
    if (to.empty() || !IsOwnPlayerLine(text, member.nickname)) {
        return;
    }
    // Made once for all of his links.
    SharedFrame frame;
    for (auto& [socket, other] : members) {
        if (other.nickname == to) {
            if (!frame) {
                frame = MakeFrame(Json::Object({{"op", "private"}, {"from", member.nickname}, {"text", text}}));
            }
            Send(other, frame);
        }
    }
}

void ChatServer::Parts::AnnounceNow(const std::string& text) {
    const std::string line = AnnouncementLine(text);
    for (Channel& channel : channels) {
        // Each channel needs its own frame, as the frame names the channel; a link in two channels
        // gets the announcement twice.
        Deliver(channel, {std::string(kAnnouncer), line});
    }
}

} // namespace varnok::server
