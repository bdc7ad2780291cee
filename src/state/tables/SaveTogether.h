#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/Lifetime.h"
#include "net/GameInfoData.h"
#include "state/tables/TableSync.h"

namespace varnok {

class UserData;

/// What the open save scopes of one player have recorded and not yet sent.
struct RecordedSaves {
    struct Table {
        const UserTable* table;
        SaveNote note;
    };
    std::vector<Table> tables;
    std::vector<BatchPost> posts;
    std::string coupon;
};

/// Stores whatever one player action changes as one change: every table that it saves, the posts whose rewards they
/// hold and the coupon that it spends, all or none.
///
/// While a scope is open, the save of a loaded table (`SetXData(true)`, `SetDataInfo(name, true)`) is only recorded,
/// with its log and gain data, and answers true; once writing has stopped it answers false, as outside a scope. A table
/// that was never loaded is loaded and written at once, as outside a scope. When the outermost scope ends, the rows of
/// the recorded tables are taken from the records as they are then and sent in one DB_UPDATE_BATCH; a single table
/// with no post and no coupon goes as its own DB_UPDATE, as outside a scope. Scopes opened inside it join it.
///
/// Any other blocking request made inside a scope (a read, a draw, a coupon's check) first sends what has been
/// recorded, so that the server sees the writes before it; the scope then goes on recording. An action therefore asks
/// the server what it needs before it opens its scope.
///
/// A failed send stops all writing, and its popup restarts the game on what the server holds: the claim that it
/// carried is offered again, and a batch that did land but whose reply was lost is answered from the server's memory.
class SaveTogether : private Lifetime {
public:
    explicit SaveTogether(UserData& user);
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;
    /// Finishes the scope, if Finish has not.
    ~SaveTogether();

    /// The post's claim travels with the tables that receive its reward.
    void AddPost(BatchPost post);
    /// The coupon is spent with the tables that receive its reward.
    void SetCoupon(std::string code);

    /// Ends the scope. The outermost one sends what was recorded and says whether the server stored it; an inner one
    /// says true, unless writing has stopped.
    bool Finish();
    /// After the outermost scope's Finish: what the server answered for the coupon, or null.
    const Json& CouponReply() const { return couponReply; }

    /// Whether a save of `table` was recorded instead of sent; `isStored` is then its answer.
    static bool Record(UserData& user, const UserTable& table, const SaveNote& note, bool* isStored);

private:
    /// Sends what the scopes have recorded so far. `value`, if given, takes the reply's value.
    static bool Send(UserData& user, Json* value);
    static bool SendTables(UserData& user, const RecordedSaves& saves, Json* value);

    UserData& user;
    bool isFinished = false;
    Json couponReply;
};

} // namespace varnok
