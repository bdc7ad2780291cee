/*
 * Collects the saves made within a scope and sends them as one batch. The state lives in UserData,
 * so nested scopes share one depth and one collection, which the outermost sends when it finishes
 * or just before another blocking request. Rows are built at sending, from UserData as it is then.
 * A batch that fails for another reason than a missing login stops later writing.
 */
#include "state/tables/SaveTogether.h"

#include "base/Text.h"
#include "net/Backend.h"
#include "net/ZRNetManager.h"
#include "protocol/SaveTerms.h"
#include "protocol/StatusCode.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// A later note replaces what an earlier save of the same table said.
void Join(SaveNote& earlier, const SaveNote& later) {
    if (!later.log.empty()) {
        earlier.log = later.log;
    }
    if (!later.gainData.empty()) {
        earlier.gainData = later.gainData;
    }
}

bool IsRefusedForWantOfLogin(const BackendReturnObject& reply) {
    return ParseInt(reply.GetStatusCode()) == static_cast<int>(StatusCode::NotLoggedIn);
}

} // namespace

SaveTogether::SaveTogether(UserData& user) : user(user) {
    // The old depth is tested, so only the outermost scope installs the hook; nested ones merely
    // count.
    if (user.m_saveScopeDepth++ == 0) {
        ZRNetManager::actBeforeBlockingRequest.Set(*this, [&user] { Send(user, nullptr); });
    }
}

SaveTogether::~SaveTogether() {
    Finish();
}

void SaveTogether::AddPost(BatchPost post) {
    user.m_recordedSaves.posts.push_back(std::move(post));
}

void SaveTogether::SetCoupon(std::string code) {
    user.m_recordedSaves.coupon = std::move(code);
}

bool SaveTogether::Finish() {
    // The destructor calls this as well. The flag keeps the depth from being lowered twice after
    // an explicit call.
    if (std::exchange(isFinished, true)) {
        return !user.m_isWritingStopped;
    }
    if (--user.m_saveScopeDepth > 0) {
        return !user.m_isWritingStopped;
    }
    ZRNetManager::actBeforeBlockingRequest.Clear();
    Json value;
    const bool isStored = Send(user, &value);
    if (isStored && value.IsObject() && value.Contains(kBatchCouponReply)) {
        couponReply = value[kBatchCouponReply];
    }
    return isStored;
}

// False means the save was not taken and isStored is untouched, so the caller has to store the
// table itself. True means it was handled here, with isStored telling whether writing is still
// possible.
bool SaveTogether::Record(UserData& user, const UserTable& table, const SaveNote& note, bool* isStored) {
    if (user.m_saveScopeDepth == 0 || user.m_isSendingSaves || !user.m_loadedTables.contains(table.name)) {
        return false;
    }
    *isStored = !user.m_isWritingStopped;
    if (!*isStored) {
        return true;
    }
    std::vector<RecordedSaves::Table>& tables = user.m_recordedSaves.tables;
    // Tables are told apart by address, which must stay valid until the batch is sent.
    const auto earlier = std::ranges::find(tables, &table, &RecordedSaves::Table::table);
    if (earlier == tables.end()) {
        tables.push_back({&table, note});
    } else {
        Join(earlier->note, note);
    }
    return true;
}

bool SaveTogether::Send(UserData& user, Json* value) {
    if (user.m_isSendingSaves) {
        return true;
    }
    // Emptied before sending, so saves that fail are not kept for another try.
    const RecordedSaves saves = std::exchange(user.m_recordedSaves, {});
    if (saves.tables.empty() && saves.posts.empty() && saves.coupon.empty()) {
        return !user.m_isWritingStopped;
    }
    if (user.m_isWritingStopped) {
        return false;
    }
    user.m_isSendingSaves = true;
    const bool isStored = SendTables(user, saves, value);
    user.m_isSendingSaves = false;
    return isStored;
}

bool SaveTogether::SendTables(UserData& user, const RecordedSaves& saves, Json* value) {
    // One table alone is stored whole by its own update, which older servers know too.
    if (saves.tables.size() == 1 && saves.posts.empty() && saves.coupon.empty()) {
        const RecordedSaves::Table& only = saves.tables.front();
        return TableSync::RunBlocking(user, *only.table, true, only.note);
    }
    std::vector<BatchRow> rows;
    for (const auto& [table, note] : saves.tables) {
        // The write happens now, so a table recorded twice needs just one row with its latest
        // state.
        BatchRow row{.tableName = table->name, .row = table->write(user), .log = note.log, .gainData = note.gainData};
        if (table->takeGainData) {
            row.gainData = table->takeGainData(user);
        }
        rows.push_back(std::move(row));
    }
    const BackendReturnObject reply = Backend::GameInfo.UpdateBatch(rows, saves.posts, saves.coupon);
    if (!reply.IsSuccess()) {
        // Without a login nothing is stored, nor will be until the next one loads every table again.
        user.m_isWritingStopped = user.m_isWritingStopped || !IsRefusedForWantOfLogin(reply);
        return false;
    }
    if (const Json* returned = reply.GetReturnValuetoJSON(); returned && value) {
        *value = *returned;
    }
    return true;
}

} // namespace varnok
