/*
 * Turns a line's text into a record, or a record made here into its text, so that a ChatItem holds
 * both forms.
 */
#include "chat/ChatItem.h"

#include "base/Text.h"

namespace varnok {
namespace {

constexpr size_t kSlashPieces = 6;

// A piece that is not a number counts as 0 and does not reject the line.
int NumberOf(std::string_view piece) {
    return ParseInt(piece).value_or(0);
}

} // namespace

// Parsing reads the member, not the moved-from parameter; this relies on contents being declared
// before detailContents.
ChatItem::ChatItem(std::string text) : contents(std::move(text)), detailContents(ParseContents(contents)) {}

ChatItem::ChatItem(int chatType, int channelIndex, std::string nickname, std::string_view message, int costumeId,
                   int level, int rank, int varnokTitleId)
    : detailContents(ChatItemContents(chatType, channelIndex, std::move(nickname), message, costumeId, level, rank,
                                      varnokTitleId)) {
    contents = detailContents->ToString();
}

std::optional<ChatItemContents> ChatItem::ParseContents(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == '{' && text.back() == '}') {
        return ChatItemContents::FromJson(text);
    }
    const std::vector<std::string> pieces = Split(text, '/');
    if (pieces.size() != kSlashPieces) {
        return std::nullopt;
    }
    // "hi/3/12/40/Ann/2" gives message "hi", costume 3, level 12, rank 40, nickname "Ann" and
    // title 2.
    return ChatItemContents(pieces[0], NumberOf(pieces[1]), NumberOf(pieces[2]), NumberOf(pieces[3]), pieces[4],
                            NumberOf(pieces[5]));
}

} // namespace varnok
