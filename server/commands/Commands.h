#pragma once

#include "base/Json.h"
#include "base/RandomSource.h"
#include "server/Catalogue.h"
#include "server/Fields.h"
#include "server/Refusal.h"
#include "server/Time.h"
#include "server/store/Store.h"

// The handlers. Each returns its command's "returnValue" or throws a Refusal; CommandService says who may call which.
namespace varnok::server {

/// One command being carried out.
struct Call {
    Transaction& store;
    Catalogue& catalogue;
    RandomSource& random;
    const Fields& fields;
    Time now;
    /// Who is asking. A command that proves the platform token has only the player id, and an open one nothing.
    Account account;
};

inline Json RowsValue(Json rows = Json::Array()) {
    Json value;
    value.Set("rows", std::move(rows));
    return value;
}

// AccountCommands.cpp
Json LogIn(Call& call);
Json Heartbeat(Call& call);
Json Leave(Call& call);
Json SummariseConflictingAccount(Call& call);
Json GetUserInfo(Call& call);
Json CreateNickname(Call& call);

// ChartCommands.cpp
Json GetServerTime(Call& call);
Json ListCharts(Call& call);
Json GetChartContents(Call& call);
Json ListCards(Call& call);
Json DrawFromCard(Call& call);

// TableCommands.cpp
Json ReadRow(Call& call);
Json InsertRow(Call& call);
Json InsertDefaultRow(Call& call);
Json UpdateRow(Call& call);

// RankCommands.cpp
Json ListBoards(Call& call);
Json UpdateScore(Call& call);
Json ListRanks(Call& call);
Json GetOwnRank(Call& call);
Json ListRankRewards(Call& call);
/// Pays and empties the raid board if a week has begun since it was last emptied.
void SettleRaidWeek(Transaction& store, Catalogue& catalogue, Time now);

// MailCommands.cpp
Json ListMail(Call& call);
Json ReceiveMail(Call& call);

// CouponCommands.cpp
Json UseCoupon(Call& call);

} // namespace varnok::server
