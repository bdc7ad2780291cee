#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/RandomSource.h"
#include "server/Catalogue.h"
#include "server/Fields.h"
#include "server/PlayerLog.h"
#include "server/Refusal.h"
#include "server/ReplyMemory.h"
#include "server/Time.h"
#include "server/store/Store.h"

// The handlers. Each returns its command's "returnValue" or throws a Refusal; CommandService says who may call which.
namespace varnok::server {

/// One command being carried out.
struct Call {
    /// A snapshot for a command that only reads, a transaction for one that writes.
    StoreAccess& store;
    Catalogue& catalogue;
    /// Used only by commands that write, which the write lock keeps in one order.
    RandomSource& random;
    const Fields& fields;
    Time now;
    /// What the reply counts against the memory of all replies, which a large one reserves before it is read.
    ReplyMemory::Charge& reply;
    /// Who is asking. A command that proves the platform token has only the player id, and an open one nothing.
    Account account;
    /// What the operator is told once the command is committed.
    std::optional<PlayerNews> news;
};

/// A command's "returnValue", as JSON text.
class ReturnValue {
public:
    ReturnValue(const Json& value) : text(value.Dump()) {}

    /// Text that is JSON already, such as a stored row, which is sent as it is.
    static ReturnValue Written(std::string text) {
        ReturnValue value;
        value.text = std::move(text);
        return value;
    }

    std::string text;

private:
    ReturnValue() = default;
};

/// A write that has been prepared, to be carried out under the write lock.
struct PreparedWrite {
    /// About what it writes.
    size_t bytes = 0;
    /// None when the store has changed since it was read in a way that the write must be prepared again.
    std::function<std::optional<ReturnValue>(Call&)> apply;
};

/// What a write does with what it has read on a snapshot, once that has been let go: the parsing and merging of a large
/// row, which holds neither a reading connection nor the write lock.
using Preparation = std::function<PreparedWrite()>;

inline Json RowsValue(Json rows = Json::Array()) {
    Json value;
    value.Set("rows", std::move(rows));
    return value;
}

// AccountCommands.cpp
ReturnValue LogIn(Call& call);
ReturnValue Heartbeat(Call& call);
ReturnValue Leave(Call& call);
ReturnValue SummariseConflictingAccount(Call& call);
ReturnValue GetUserInfo(Call& call);
ReturnValue CreateNickname(Call& call);

// ChartCommands.cpp
ReturnValue GetServerTime(Call& call);
ReturnValue ListCharts(Call& call);
ReturnValue GetChartContents(Call& call);
ReturnValue ListCards(Call& call);
ReturnValue DrawFromCard(Call& call);

// TableCommands.cpp
ReturnValue ReadRow(Call& call);
// A write that prepares itself reads on a snapshot what it needs, and returns how to prepare the rest.
Preparation PrepareInsert(Call& call);
Preparation PrepareDefaultInsert(Call& call);
/// Merges the columns sent into the stored row, and writes the result unless the row has been saved since.
Preparation PrepareUpdate(Call& call);

// RankCommands.cpp
ReturnValue ListBoards(Call& call);
ReturnValue UpdateScore(Call& call);
ReturnValue ListRanks(Call& call);
ReturnValue GetOwnRank(Call& call);
ReturnValue ListRankRewards(Call& call);
/// Whether a week has begun since the raid board was last emptied.
bool IsRaidWeekDue(StoreAccess& store, Time now);
/// Pays and empties the raid board if a week has begun since it was last emptied.
void SettleRaidWeek(StoreAccess& store, Catalogue& catalogue, Time now);

// MailCommands.cpp
ReturnValue ListMail(Call& call);
ReturnValue ReceiveMail(Call& call);

// CouponCommands.cpp
ReturnValue UseCoupon(Call& call);
/// Answers what the coupon gives, or why not, and spends nothing.
ReturnValue PeekCoupon(Call& call);
/// What DB_COUPON_USE answers for the code, or throws its refusal.
Json CheckCoupon(Call& call, std::string_view code);
/// Checks the coupon as CheckCoupon does and takes the player's use of it; returns its answer.
Json SpendCoupon(Call& call, std::string_view code);

// BatchCommands.cpp
/// Merges each table sent into its stored row, and stores them all, claims the posts and spends the coupon, in one
/// transaction; any refusal refuses the whole.
Preparation PrepareBatch(Call& call);

} // namespace varnok::server
