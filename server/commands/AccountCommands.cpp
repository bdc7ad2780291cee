/*
 * Answers the commands about a player's account: signing in, the heartbeat, leaving, the summary
 * of a conflicting account, and the nickname. LogIn finds the account by the player's hid or
 * creates one, then begins a session on it. Leave removes the account and marks the player as
 * having left, a mark that LogIn clears. CreateNickname names only an account whose nickname is
 * still empty. A request that is refused throws before the command has changed anything in the
 * store.
 */
#include "base/Text.h"
#include "protocol/Nickname.h"
#include "server/Secrets.h"
#include "server/chat/ChatServer.h"
#include "server/commands/Commands.h"

namespace varnok::server {
namespace {

/// A stored value; the empty text, which the conflict view leaves out, when there is none.
Json StoredValue(Call& call, int64_t usn, std::string_view table, std::string_view column) {
    const std::optional<StoredRow> stored = call.store.accounts.FindRow(usn, table);
    // With no row an empty object is parsed instead, so a missing row and a missing column both
    // end in the empty text.
    const Json row = Json::Parse(stored ? std::string_view(stored->fields) : "{}");
    const Json* value = row.Find(column);
    return value ? *value : Json("");
}

void CheckNickname(const std::string& nickname, Catalogue& catalogue) {
    const std::optional<NicknameFault> fault = FindNicknameFault(nickname, catalogue.ForbiddenNicknameWords());
    // Excess length alone has a status of its own; every other fault is answered with
    // NicknameInvalid.
    if (fault == NicknameFault::TooLong) {
        throw Refusal(StatusCode::NicknameTooLong, "The nickname is too long");
    }
    if (fault) {
        throw Refusal(StatusCode::NicknameInvalid, "The nickname is blank or not allowed");
    }
}

} // namespace

ReturnValue LogIn(Call& call) {
    const std::string& device = call.fields.Text("did");
    if (device.empty()) {
        throw Refusal(StatusCode::Malformed, "\"did\" must not be empty");
    }
    const int64_t hid = call.account.hid;
    const std::optional<Account> known = call.store.accounts.FindByPlayer(hid);
    const int64_t usn = known ? known->usn : call.store.accounts.Create(hid);
    const std::string sessionKey = NewSecret();
    // The store is handed digests of the device and the key; the key itself goes out in the reply
    // below.
    call.store.accounts.BeginSession(usn, DigestOf(device), DigestOf(sessionKey));
    call.store.accounts.ForgetSaveOrder(usn);
    call.store.players.SetHasLeft(hid, false);
    call.news = PlayerNews{PlayerNews::Kind::SignedIn, hid, known ? known->nickname : ""};
    // `nb` is 1 when this call created the account and 0 when it was found.
    return Json::Object({{"row", Json::Object({{"sn", usn}, {"sk", sessionKey}, {"nb", known ? 0 : 1}})}});
}

ReturnValue Heartbeat(Call& call) {
    // Never a new key: a save can leave with the old one while this reply is on its way.
    return Json::Object({{"sk", call.fields.Text("sk")}});
}

ReturnValue Leave(Call& call) {
    call.store.accounts.RemoveByPlayer(call.account.hid);
    call.store.players.SetHasLeft(call.account.hid, true);
    return Json::Object();
}

ReturnValue SummariseConflictingAccount(Call& call) {
    const std::optional<Account> other = call.store.accounts.FindByPlayer(call.fields.Integer("hid"));
    // No account for that hid is an ordinary answer, a reply without rows, and not a refusal.
    if (!other) {
        return RowsValue();
    }
    return RowsValue(Json::Array({Json::Object({
        {"nickname", other->nickname},
        {"level", StoredValue(call, other->usn, "PlayerData", "level")},
        {"gem", StoredValue(call, other->usn, "CoinData", "Gem")},
        {"trainingPoint", StoredValue(call, other->usn, "CoinData", "TrainingPoint")},
        {"gold", StoredValue(call, other->usn, "CoinData", "Gold")},
    })}));
}

ReturnValue GetUserInfo(Call& call) {
    return Json::Object({{"row", Json::Object({{"nickname", call.account.nickname}})}});
}

ReturnValue CreateNickname(Call& call) {
    const std::string& nickname = call.fields.Text("nickname");
    CheckNickname(nickname, call.catalogue);
    // Asking again for the name he already has succeeds and changes nothing, so a repeated request
    // does no harm. This must come before the next check, which would refuse it as taken.
    if (nickname == call.account.nickname) {
        return Json::Object();
    }
    if (!call.account.nickname.empty()) {
        throw Refusal(StatusCode::NicknameTaken, "This player already has a nickname");
    }
    // Names are told apart only by more than case, and the chat's own name is never a player's.
    if (EqualsIgnoreCase(nickname, ChatServer::kAnnouncer) || !call.store.accounts.FindByNickname(nickname).empty()) {
        throw Refusal(StatusCode::NicknameTaken, "The nickname is taken");
    }
    call.store.accounts.SetNickname(call.account.usn, nickname);
    return Json::Object();
}

} // namespace varnok::server
