/*
 * Holds one chat line as a record that can be written to JSON and read back. Records built from a
 * message mask it at once, while those read from JSON keep the raw text until message() is called.
 * The accessors also supply fallbacks for announcements, which may arrive without a name or text
 * of their own.
 */
#include "chat/ChatItemContents.h"

#include "base/Json.h"
#include "chat/CChatManager.h"
#include "chat/ChatFilter.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {

ChatItemContents::ChatItemContents(std::string_view message)
    : msg(ProcessForbiddenWord(message)), i(0), m_isProcessedForbiddenWord(true) {}

ChatItemContents::ChatItemContents(std::string_view message, const UserData& user)
    : msg(ProcessForbiddenWord(message)),
      c(user.chatData.costumeId),
      l(user.playerData.level),
      r(user.rankData.rankBattleScore.rank),
      n(CDataManager::nickName()),
      t(user.chatData.varnokTitleId),
      m_isProcessedForbiddenWord(true) {}

// The older form has no field for the kind, so the rank carries it: a rank equal to
// kSlashAnnouncement makes the line an announcement, and any other rank a normal line.
ChatItemContents::ChatItemContents(std::string_view message, int costumeId, int level, int rank, std::string nickName,
                                   int varnokTitleId)
    : ChatItemContents(rank == kSlashAnnouncement ? kSlashAnnouncement : Normal, 0, std::move(nickName), message,
                       costumeId, level, rank, varnokTitleId) {}

ChatItemContents::ChatItemContents(int chatType, int channelIndex, std::string nickName, std::string_view message,
                                   int costumeId, int level, int rank, int varnokTitleId)
    : a(chatType),
      msg(ProcessForbiddenWord(message)),
      i(channelIndex),
      c(costumeId),
      l(level),
      r(rank),
      n(std::move(nickName)),
      t(varnokTitleId),
      m_isProcessedForbiddenWord(true) {}

std::optional<ChatItemContents> ChatItemContents::FromJson(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) {
        return std::nullopt;
    }
    // A missing field or one of the wrong type reads as 0, or as empty text below, so only text
    // that is not a JSON object is rejected.
    const auto number = [&](std::string_view key) {
        const Json* value = json->Find(key);
        return value && value->IsInt() ? value->AsInt() : 0;
    };
    const auto words = [&](std::string_view key) {
        const Json* value = json->Find(key);
        return value && value->IsString() ? value->AsString() : std::string();
    };
    ChatItemContents contents;
    contents.a = number("a");
    contents.msg = words("msg");
    contents.m = words("m");
    // The channel index is not read from the text, and ToString leaves it out as well.
    contents.i = 0;
    contents.c = number("c");
    contents.l = number("l");
    contents.r = number("r");
    contents.n = words("n");
    contents.t = number("t");
    return contents;
}

std::string ChatItemContents::nickname() const {
    // A nameless line that is not Normal takes its channel's name, so with index 0 it shows the
    // name of channel 0. A negative index leaves the name empty.
    if (n.empty() && a != Normal && i >= 0) {
        return CChatManager::GetChannelName(i);
    }
    return n;
}

// Tries the newer field, then the older one, then the string table. It is not const because the
// first call stores the masked text and sets the flag, which spares later calls the filter.
std::string ChatItemContents::message() {
    if (!msg.empty()) {
        if (!m_isProcessedForbiddenWord) {
            msg = ProcessForbiddenWord(msg);
            m_isProcessedForbiddenWord = true;
        }
        return msg;
    }
    if (!m.empty()) {
        // The older field reaches the screen as well, so it is masked like the newer.
        return ProcessForbiddenWord(m);
    }
    // For lines other than Normal the kind doubles as a text id, so an announcement can be sent
    // without words and appear in the reader's language.
    if (a != Normal && CDataManager::dicStringExTable.Find(a)) {
        return CDataManager::GetStrExTableLocale(a);
    }
    return msg;
}

// A costume missing from the table falls back to the announcement costume, so a sender's unknown
// id still gives a usable one.
int ChatItemContents::costumeId() const {
    if (isAnnounce() || !CDataManager::dicCostumeTable.Find(c)) {
        return AnnounceCostumeId;
    }
    return c;
}

// Writes msg as it stands now, which is the masked text once the filter has run.
std::string ChatItemContents::ToString() const {
    return Json::Object({{"a", a}, {"msg", msg}, {"m", m}, {"c", c}, {"l", l}, {"r", r}, {"n", n}, {"t", t}}).Dump();
}

} // namespace varnok
