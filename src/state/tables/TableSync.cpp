/*
 * Loads one of the player's tables into the records in `user`, or writes those records back, using
 * the functions that the table's `UserTable` supplies. Both entry points end in `Run`, which calls
 * `LoadAndWrite`; a load goes through `Read` to `TakeRow`, which leaves the row in `storedRow` for
 * `ReplaceRecords` to turn into records. An account without a row gets one from `Insert`. The
 * steps share `storedRow` and the login flag, so a `TableSync` serves a single run. What outlasts
 * it is kept in `user`: the names of the loaded tables and whether writing has stopped.
 */
#include "state/tables/TableSync.h"

#include "base/Format.h"
#include "base/Text.h"
#include "net/Backend.h"
#include "protocol/StatusCode.h"
#include "state/UserData.h"
#include "state/tables/SaveTogether.h"

// The steps are routines so that they are written once for both transports. With the blocking one they never wait.

namespace varnok {
namespace {

bool IsRefusedForWantOfLogin(const BackendReturnObject& reply) {
    return !reply.IsSuccess() && ParseInt(reply.GetStatusCode()) == static_cast<int>(StatusCode::NotLoggedIn);
}

Routine Keep(Task<bool> task, bool* result) {
    *result = co_await task;
}

} // namespace

// A save made while a scope is open ends in `Record` and sends nothing here. Otherwise one `Step`
// carries the routine to its end, because with `blocks` set no request is awaited; a step that did
// suspend would leave `hasSucceeded` false.
bool TableSync::RunBlocking(UserData& user, const UserTable& table, bool isUpdate, const SaveNote& note) {
    if (bool isStored = false; isUpdate && SaveTogether::Record(user, table, note, &isStored)) {
        return isStored;
    }
    TableSync sync(user, table, true);
    bool hasSucceeded = false;
    Keep(sync.Run(isUpdate, note), &hasSucceeded).Step();
    return hasSucceeded;
}

// The sync and the note live in this coroutine's frame, but `user` and `table` are references and
// must outlive the task. Open save scopes are not consulted here.
Task<bool> TableSync::RunAsStep(UserData& user, const UserTable& table, bool isUpdate) {
    TableSync sync(user, table, !table.loadsWithoutBlocking);
    const SaveNote note;
    co_return co_await sync.Run(isUpdate, note);
}

Task<bool> TableSync::Run(bool isUpdate, SaveNote note) {
    const bool isDone = co_await LoadAndWrite(isUpdate, std::move(note));
    // Without a login nothing is stored, nor will be until the next one loads every table again.
    if (isUpdate && !isDone && !isRefusedForWantOfLogin) {
        user.m_isWritingStopped = true;
    }
    co_return isDone;
}

Task<bool> TableSync::LoadAndWrite(bool isUpdate, SaveNote note) {
    if (!isUpdate || !user.m_loadedTables.contains(table.name)) {
        // The name goes before the request, so a reload that fails leaves the table marked as not
        // loaded, and the next save loads it again before it writes.
        user.m_loadedTables.erase(table.name);
        const bool isLoaded = co_await Load();
        if (!isLoaded) {
            co_return false;
        }
        user.m_loadedTables.insert(table.name);
    }
    bool isDone = !isUpdate;
    // Stops at the first success; with `saveAttempts` at 3, a write that fails once and then
    // succeeds is sent twice.
    for (int attempt = 0; !isDone && attempt < table.saveAttempts; ++attempt) {
        isDone = co_await Write(note);
    }
    co_return isDone;
}

Task<bool> TableSync::Load() {
    const bool isRead = co_await Read();
    if (!isRead) {
        co_return false;
    }
    if (!storedRow) {
        if (table.makeDefault) {
            table.makeDefault(user);
            OnRecordsReplaced();
        }
        const bool isCreated = co_await Insert();
        // With `makeDefault` the records are already in memory, so the row read back is not turned
        // into records again. A row that the server made still has to be, below.
        if (!isCreated || table.makeDefault) {
            co_return isCreated;
        }
    }
    co_return co_await LoadStoredRow();
}

Task<bool> TableSync::LoadStoredRow() {
    const SaveNote noNote;
    // At most two passes. A converted row is written, read back and replaced once more; if that
    // second pass asks for `SaveAndReload` again, the load fails instead of looping for ever.
    for (bool isReloaded = false;; isReloaded = true) {
        const std::optional<Repair> repair = ReplaceRecords();
        if (!repair || repair == Repair::None) {
            co_return repair.has_value();
        }
        if (repair == Repair::SaveAndReload && isReloaded) {
            co_return Fail("the repaired row was not stored");
        }
        if (repair == Repair::SaveWithWallet || repair == Repair::SaveWithStages) {
            co_return SaveWithWhatItPaid(*repair);
        }
        const bool isWritten = co_await Write(noNote);
        if (!isWritten || repair == Repair::Save) {
            co_return isWritten;
        }
        const bool isRead = co_await ReadExisting();
        if (!isRead) {
            co_return false;
        }
    }
}

bool TableSync::SaveWithWhatItPaid(Repair repair) {
    // The table must count as loaded before `SetDataInfo`, since saving an unloaded table would
    // load it first and so come back to this repair. Inside an outer scope, `Finish` only joins
    // that scope, and true does not yet mean stored.
    user.m_loadedTables.insert(table.name);
    SaveTogether together(user);
    user.SetDataInfo(table.name, true);
    if (repair == Repair::SaveWithWallet) {
        user.SetCoinData(true);
    } else {
        user.SetStageData(true);
    }
    return together.Finish();
}

// A `JsonError` ends here as a popup and an empty result, which the caller tells apart from
// `Repair::None`.
std::optional<Repair> TableSync::ReplaceRecords() {
    try {
        const Repair repair = table.read(user, *storedRow);
        OnRecordsReplaced();
        return repair;
    } catch (const JsonError& error) {
        Fail(error.what());
        return std::nullopt;
    }
}

void TableSync::OnRecordsReplaced() {
    if (table.onLoaded) {
        table.onLoaded(user);
    }
}

bool TableSync::Fail(std::string_view problem) const {
    Backend::Utils.ShowServerErrPopup(Format("{0}: {1}", table.name, problem));
    return false;
}

Task<bool> TableSync::Read() {
    BackendReturnObject reply;
    if (blocks) {
        reply = Backend::GameInfo.GetPrivateContents(table.name);
    } else {
        const BackendRequestAsyncOperation request = Backend::GameInfo.GetPrivateContentsAsync(table.name);
        reply = co_await request;
    }
    co_return Check(reply) && TakeRow(reply);
}

// Takes the first row and ignores others. A `JsonError` counts as a failure and not as an empty
// list, or a malformed reply would have default records inserted for an existing player.
bool TableSync::TakeRow(const BackendReturnObject& reply) {
    // Only a list that is there and empty means a new player.
    try {
        const Json* value = reply.GetReturnValuetoJSON();
        const Json rows = value ? (*value)["rows"] : Json();
        storedRow = rows.Elements().empty() ? std::nullopt : std::optional(rows.Elements().front());
    } catch (const JsonError& error) {
        return Fail(error.what());
    }
    return !storedRow || storedRow->IsObject() || Fail("the row is not an object");
}

Task<bool> TableSync::ReadExisting() {
    const bool isRead = co_await Read();
    co_return isRead && (storedRow || Fail("the row was not stored"));
}

Task<bool> TableSync::Insert() {
    std::optional<Param> row;
    // Without `makeDefault` no row is sent, only the table's name.
    if (table.makeDefault) {
        row = table.firstRow ? table.firstRow() : table.write(user);
    }
    BackendReturnObject reply;
    if (blocks) {
        reply = row ? Backend::GameInfo.Insert(table.name, *row) : Backend::GameInfo.Insert(table.name);
    } else {
        const BackendRequestAsyncOperation request =
            row ? Backend::GameInfo.InsertAsync(table.name, *row) : Backend::GameInfo.InsertAsync(table.name);
        reply = co_await request;
    }
    if (!Check(reply)) {
        co_return false;
    }
    co_return co_await ReadExisting();
}

bool TableSync::Check(const BackendReturnObject& reply) {
    // Set anew for success and failure alike, so that `Run` judges by the latest checked reply and
    // not by an earlier refusal.
    isRefusedForWantOfLogin = IsRefusedForWantOfLogin(reply);
    // The transport has already told the player of an answer that never came.
    if (!reply.IsSuccess() && !reply.IsStandIn()) {
        Backend::Utils.ShowServerErrPopup(reply);
    }
    return reply.IsSuccess();
}

Task<bool> TableSync::Write(SaveNote note) {
    if (user.m_isWritingStopped) {
        co_return false;
    }
    // The row is built before the gain data is taken, so nothing that `takeGainData` changes in
    // the records shows in this row. Its result replaces any gain data that the caller gave.
    const Param row = table.write(user);
    if (table.takeGainData) {
        note.gainData = table.takeGainData(user);
    }
    if (blocks) {
        // Unlike the other commands, an update shows its own failure.
        const BackendReturnObject reply = Backend::GameInfo.Update(table.name, note.log, row, note.gainData);
        isRefusedForWantOfLogin = IsRefusedForWantOfLogin(reply);
        co_return reply.IsSuccess();
    }
    const BackendRequestAsyncOperation request =
        Backend::GameInfo.UpdateAsync(table.name, note.log, row, note.gainData, {});
    const BackendReturnObject reply = co_await request;
    co_return reply.IsSuccess();
}

} // namespace varnok
