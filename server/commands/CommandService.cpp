#include "server/commands/CommandService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "protocol/SaveTerms.h"
#include "protocol/ZRNetAPI.h"
#include "server/Secrets.h"
#include "server/commands/Commands.h"
#include "server/commands/Repeats.h"

namespace varnok::server {
namespace {

/// What a request must prove.
enum class Proof {
    /// Nothing when it comes without data; with data, the identity.
    Open,
    /// "sk" is a platform token of the player "hid".
    PlatformToken,
    /// A conflict with the player "hid" is open on the device "did".
    Conflict,
    /// "usn", "hid" and "did" are those of the account's latest login.
    Identity,
    /// The identity, and "sk" is that login's session key.
    Session,
};

/// What a command does to the store.
enum class Access {
    /// Only reads it, on a snapshot, beside the writer and the other readers.
    Reads,
    /// Writes it, under the write lock. One that prepares its write does the work that it can on a snapshot first.
    Writes,
};

/// What a request that arrives again gets.
enum class Repeat {
    /// It is carried out again, which changes nothing more than the first did.
    Again,
    /// When it carries a request id, the first one's answer: it is carried out once.
    Answered,
};

struct Command {
    const ZRNetAPI& name;
    Proof proof;
    Access access;
    Repeat repeat;
    ReturnValue (*handler)(Call&);
    Preparation (*prepare)(Call&) = nullptr;
};

// The draws take the next numbers of the server's one random source, and keep their answer for a repeat. The score's
// "rid" names its board, and the same score again changes nothing.
constexpr Command kCommands[] = {
    {ZRNetAPI::GM_LOGIN, Proof::PlatformToken, Access::Writes, Repeat::Again, LogIn},
    {ZRNetAPI::GM_USERACNT, Proof::Conflict, Access::Reads, Repeat::Again, SummariseConflictingAccount},
    {ZRNetAPI::GM_HEARTBEAT, Proof::Session, Access::Reads, Repeat::Again, Heartbeat},
    {ZRNetAPI::GM_LEAVE, Proof::PlatformToken, Access::Writes, Repeat::Again, Leave},
    {ZRNetAPI::DB_CHART_LIST, Proof::Open, Access::Reads, Repeat::Again, ListCharts},
    {ZRNetAPI::DB_CHART_CONTENTS, Proof::Identity, Access::Reads, Repeat::Again, GetChartContents},
    {ZRNetAPI::DB_PRIVATE_CONTENTS, Proof::Identity, Access::Reads, Repeat::Again, ReadRow},
    {ZRNetAPI::DB_INSERT, Proof::Identity, Access::Writes, Repeat::Answered, nullptr, PrepareInsert},
    {ZRNetAPI::DB_INSERT_DEFAULT, Proof::Identity, Access::Writes, Repeat::Answered, nullptr, PrepareDefaultInsert},
    {ZRNetAPI::DB_UPDATE, Proof::Session, Access::Writes, Repeat::Answered, nullptr, PrepareUpdate},
    {ZRNetAPI::DB_UPDATE_BATCH, Proof::Session, Access::Writes, Repeat::Answered, nullptr, PrepareBatch},
    {ZRNetAPI::DB_PROBABILITY_LIST, Proof::Open, Access::Reads, Repeat::Again, ListCards},
    {ZRNetAPI::DB_PROBABILITYS, Proof::Identity, Access::Writes, Repeat::Answered, DrawFromCard},
    {ZRNetAPI::DB_USER_INFO, Proof::Identity, Access::Reads, Repeat::Again, GetUserInfo},
    {ZRNetAPI::DB_CREATE_NICKNAME, Proof::Identity, Access::Writes, Repeat::Answered, CreateNickname},
    {ZRNetAPI::DB_GET_SERVERTIME, Proof::Open, Access::Reads, Repeat::Again, GetServerTime},
    {ZRNetAPI::DB_RANK_LIST, Proof::Identity, Access::Reads, Repeat::Again, ListRanks},
    {ZRNetAPI::DB_RANK_TABLE_LIST, Proof::Identity, Access::Reads, Repeat::Again, ListBoards},
    {ZRNetAPI::DB_MY_RANK, Proof::Identity, Access::Reads, Repeat::Again, GetOwnRank},
    {ZRNetAPI::DB_RANK_REWARD_LIST, Proof::Identity, Access::Reads, Repeat::Again, ListRankRewards},
    {ZRNetAPI::DB_UPDATE_USER_SCORE, Proof::Identity, Access::Writes, Repeat::Again, UpdateScore},
    {ZRNetAPI::DB_MAIL_GET_LIST, Proof::Identity, Access::Reads, Repeat::Again, ListMail},
    {ZRNetAPI::DB_MAIL_RECEIVE, Proof::Identity, Access::Writes, Repeat::Answered, ReceiveMail},
    {ZRNetAPI::DB_COUPON_USE, Proof::Identity, Access::Writes, Repeat::Answered, UseCoupon},
};

/// DB_COUPON_USE that only asks what the coupon gives.
constexpr Command kCouponPeek = {ZRNetAPI::DB_COUPON_USE, Proof::Identity, Access::Reads, Repeat::Again, PeekCoupon};

const Command& FindCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name.ToString() == name) {
            return command;
        }
    }
    throw Refusal(StatusCode::NotFound, "Unknown command");
}

/// The command as the fields ask for it.
const Command& Variant(const Command& command, const Fields& fields) {
    const bool isPeek = &command.name == &ZRNetAPI::DB_COUPON_USE && fields.OptionalText(kCouponPeekField) == "1";
    return isPeek ? kCouponPeek : command;
}

Account CheckPlatformToken(StoreAccess& store, const Fields& fields) {
    const int64_t hid = fields.Decimal("hid");
    if (!HoldsToken(store.players, hid, fields.Text("sk"))) {
        throw Refusal(StatusCode::Unauthorized, "The platform token is not valid");
    }
    return {.hid = hid};
}

void CheckConflict(StoreAccess& store, const Fields& fields, Time now) {
    const int64_t otherHid = fields.Integer("hid");
    const std::string& device = fields.Text("did");
    for (const Conflict& conflict : store.players.OpenConflicts(now)) {
        if (conflict.otherHid == otherHid && MatchesDigest(device, conflict.deviceHash)) {
            return;
        }
    }
    throw Refusal(StatusCode::Unauthorized, "This device has no conflict with that player");
}

Account CheckIdentity(StoreAccess& store, const Fields& fields) {
    const int64_t usn = fields.Integer("usn");
    if (usn == 0) {
        throw Refusal(StatusCode::NotLoggedIn, "Log in first");
    }
    const std::string& device = fields.Text("did");
    const std::optional<Account> account = store.accounts.FindByPlayer(fields.Integer("hid"));
    if (!account || account->usn != usn || !MatchesDigest(device, account->deviceHash)) {
        throw Refusal(StatusCode::Unauthorized, "This is not the account's latest login");
    }
    return *account;
}

Account CheckSession(StoreAccess& store, const Fields& fields) {
    const Account account = CheckIdentity(store, fields);
    if (!MatchesDigest(fields.Text("sk"), account.sessionHash)) {
        throw Refusal(StatusCode::Unauthorized, "The session key is not that of the latest login");
    }
    return account;
}

Account CheckProof(Proof proof, const Call& call, bool hasData) {
    switch (proof) {
    case Proof::Open:
        return hasData ? CheckIdentity(call.store, call.fields) : Account();
    case Proof::PlatformToken:
        return CheckPlatformToken(call.store, call.fields);
    case Proof::Conflict:
        CheckConflict(call.store, call.fields, call.now);
        return {};
    case Proof::Identity:
        return CheckIdentity(call.store, call.fields);
    case Proof::Session:
        break;
    }
    return CheckSession(call.store, call.fields);
}

} // namespace

CommandService::CommandService(Store& store, Catalogue& catalogue, Clock clock, uint64_t randomSeed,
                               const PlayerLog& log)
    : store(store), catalogue(catalogue), clock(std::move(clock)), random(randomSeed), log(log) {}

std::string CommandService::Execute(std::string_view name, std::optional<std::string_view> data,
                                    ReplyMemory::Charge& reply) {
    try {
        constexpr std::string_view kStart = R"({"statusCode":200,"message":"Success","returnValue":)";
        const std::string returnValue = Run(name, data, reply);
        std::string text;
        text.reserve(kStart.size() + returnValue.size() + 1);
        return text.append(kStart).append(returnValue).append("}");
    } catch (const Refusal& refusal) {
        return ReplyFor(refusal).Dump();
    } catch (const ReplyMemory::Exhausted&) {
        throw;
    } catch (const std::exception& error) {
        // The reason, a database's included, may name a file or a table, which is for the operator to see and not
        // the player.
        LogWarning(fmt::format("A command failed on the server: {}", error.what()));
        return ReplyFor({StatusCode::ServerFault, "The server could not carry out the command"}).Dump();
    }
}

Json CommandService::ReplyFor(const Refusal& refusal) {
    return Json::Object({{"statusCode", static_cast<int>(refusal.status)}, {"message", refusal.what()}});
}

std::string CommandService::Run(std::string_view name, std::optional<std::string_view> data,
                                ReplyMemory::Charge& reply) {
    const Command& named = FindCommand(name);
    const Fields fields = data ? Fields(*data, "data") : Fields();
    const Command& command = Variant(named, fields);
    const std::optional<std::string> requestId =
        command.repeat == Repeat::Answered ? RequestIdOf(fields) : std::nullopt;
    const auto admit = [&](StoreAccess& store) {
        if (store.Maintenance()) {
            throw Refusal(StatusCode::Maintenance, "The server is under maintenance");
        }
        Call call{store, catalogue, random, fields, clock(), reply};
        call.account = CheckProof(command.proof, call, data.has_value());
        if (store.players.BarredFor(call.account.hid)) {
            // Only at the login, which every start of his game sends, and not for each request after it.
            if (&command.name == &ZRNetAPI::GM_LOGIN) {
                const std::optional<Account> known = store.accounts.FindByPlayer(call.account.hid);
                log.Tell({PlayerNews::Kind::BarredRefused, call.account.hid, known ? known->nickname : ""});
            }
            throw Refusal(StatusCode::Barred, "This player is barred");
        }
        return call;
    };

    if (command.access == Access::Reads) {
        Snapshot snapshot(store);
        Call call = admit(snapshot);
        // Otherwise it settles the week as any first command of a week does, and so writes.
        if (!IsRaidWeekDue(snapshot, call.now)) {
            return command.handler(call).text;
        }
    }
    // A save reads the row on a snapshot and merges it once that has been let go, holding neither a reading connection
    // nor the write lock.
    std::optional<PreparedWrite> prepared;
    if (command.prepare) {
        const Preparation preparation = [&] {
            Snapshot snapshot(store);
            Call call = admit(snapshot);
            return command.prepare(call);
        }();
        prepared = preparation();
    }
    // Everything is checked again under the write lock, so that the write stands on what it finds there.
    Transaction transaction(store, prepared ? prepared->bytes : 0);
    Call call = admit(transaction);
    // Under the write lock, so that a repeat that arrives while the first is being carried out waits for its answer.
    if (requestId) {
        if (std::optional<std::string> answer = FirstAnswer(transaction, call.account.usn, *requestId, name)) {
            return std::move(*answer);
        }
    }
    // A refusal undoes the settlement with the rest, and leaves it to the next command.
    SettleRaidWeek(transaction, catalogue, call.now);
    std::optional<ReturnValue> returnValue = prepared ? prepared->apply(call) : command.handler(call);
    if (!returnValue) {
        // The row has been saved since it was read. Merged again on a snapshot it could meet another save each time,
        // for as long as the player's other devices go on saving; here nothing can change it meanwhile.
        returnValue = command.prepare(call)().apply(call);
    }
    if (!returnValue) {
        throw std::logic_error("A write prepared under the write lock found the store changed");
    }
    if (requestId) {
        transaction.requests.Keep(call.account.usn, *requestId, {std::string(name), returnValue->text});
    }
    transaction.Commit();
    if (call.news) {
        log.Tell(*call.news);
    }
    return std::move(returnValue->text);
}

} // namespace varnok::server
