#include "server/commands/CommandService.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "protocol/ZRNetAPI.h"
#include "server/Secrets.h"
#include "server/commands/Commands.h"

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

struct Command {
    const ZRNetAPI& name;
    Proof proof;
    Json (*handler)(Call&);
};

constexpr Command kCommands[] = {
    {ZRNetAPI::GM_LOGIN, Proof::PlatformToken, LogIn},
    {ZRNetAPI::GM_USERACNT, Proof::Conflict, SummariseConflictingAccount},
    {ZRNetAPI::GM_HEARTBEAT, Proof::Session, Heartbeat},
    {ZRNetAPI::GM_LEAVE, Proof::PlatformToken, Leave},
    {ZRNetAPI::DB_CHART_LIST, Proof::Open, ListCharts},
    {ZRNetAPI::DB_CHART_CONTENTS, Proof::Identity, GetChartContents},
    {ZRNetAPI::DB_PRIVATE_CONTENTS, Proof::Identity, ReadRow},
    {ZRNetAPI::DB_INSERT, Proof::Identity, InsertRow},
    {ZRNetAPI::DB_INSERT_DEFAULT, Proof::Identity, InsertDefaultRow},
    {ZRNetAPI::DB_UPDATE, Proof::Session, UpdateRow},
    {ZRNetAPI::DB_PROBABILITY_LIST, Proof::Open, ListCards},
    {ZRNetAPI::DB_PROBABILITYS, Proof::Identity, DrawFromCard},
    {ZRNetAPI::DB_USER_INFO, Proof::Identity, GetUserInfo},
    {ZRNetAPI::DB_CREATE_NICKNAME, Proof::Identity, CreateNickname},
    {ZRNetAPI::DB_GET_SERVERTIME, Proof::Open, GetServerTime},
    {ZRNetAPI::DB_RANK_LIST, Proof::Identity, ListRanks},
    {ZRNetAPI::DB_RANK_TABLE_LIST, Proof::Identity, ListBoards},
    {ZRNetAPI::DB_MY_RANK, Proof::Identity, GetOwnRank},
    {ZRNetAPI::DB_RANK_REWARD_LIST, Proof::Identity, ListRankRewards},
    {ZRNetAPI::DB_UPDATE_USER_SCORE, Proof::Identity, UpdateScore},
    {ZRNetAPI::DB_MAIL_GET_LIST, Proof::Identity, ListMail},
    {ZRNetAPI::DB_MAIL_RECEIVE, Proof::Identity, ReceiveMail},
    {ZRNetAPI::DB_COUPON_USE, Proof::Identity, UseCoupon},
};

const Command& FindCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name.ToString() == name) {
            return command;
        }
    }
    throw Refusal(StatusCode::NotFound, "Unknown command");
}

Account CheckPlatformToken(Transaction& store, const Fields& fields) {
    const int64_t hid = fields.Decimal("hid");
    if (!HoldsToken(store.players, hid, fields.Text("sk"))) {
        throw Refusal(StatusCode::Unauthorized, "The platform token is not valid");
    }
    return {.hid = hid};
}

void CheckConflict(Transaction& store, const Fields& fields, Time now) {
    const int64_t otherHid = fields.Integer("hid");
    const std::string& device = fields.Text("did");
    for (const Conflict& conflict : store.players.OpenConflicts(now)) {
        if (conflict.otherHid == otherHid && MatchesDigest(device, conflict.deviceHash)) {
            return;
        }
    }
    throw Refusal(StatusCode::Unauthorized, "This device has no conflict with that player");
}

Account CheckIdentity(Transaction& store, const Fields& fields) {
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

Account CheckSession(Transaction& store, const Fields& fields) {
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

CommandService::CommandService(Store& store, Catalogue& catalogue, Clock clock, uint64_t randomSeed)
    : store(store), catalogue(catalogue), clock(std::move(clock)), random(randomSeed) {}

Json CommandService::Execute(std::string_view name, std::optional<std::string_view> data) {
    try {
        Json reply = Json::Object({{"statusCode", static_cast<int>(StatusCode::Success)}, {"message", "Success"}});
        reply.Set("returnValue", Run(name, data));
        return reply;
    } catch (const Refusal& refusal) {
        return ReplyFor(refusal);
    } catch (const std::exception& error) {
        // The reason, a database's included, may name a file or a table, which is for the operator to see and not
        // the player.
        LogWarning(fmt::format("A command failed on the server: {}", error.what()));
        return ReplyFor({StatusCode::ServerFault, "The server could not carry out the command"});
    }
}

Json CommandService::ReplyFor(const Refusal& refusal) {
    return Json::Object({{"statusCode", static_cast<int>(refusal.status)}, {"message", refusal.what()}});
}

Json CommandService::Run(std::string_view name, std::optional<std::string_view> data) {
    const Command& command = FindCommand(name);
    const Fields fields = data ? Fields(*data, "data") : Fields();

    Transaction transaction(store);
    if (transaction.Maintenance()) {
        throw Refusal(StatusCode::Maintenance, "The server is under maintenance");
    }
    Call call{transaction, catalogue, random, fields, clock()};
    call.account = CheckProof(command.proof, call, data.has_value());
    if (transaction.players.BarredFor(call.account.hid)) {
        throw Refusal(StatusCode::Barred, "This player is barred");
    }
    // A refusal undoes the settlement with the rest, and leaves it to the next command.
    SettleRaidWeek(transaction, catalogue, call.now);
    Json returnValue = command.handler(call);
    transaction.Commit();
    return returnValue;
}

} // namespace varnok::server
