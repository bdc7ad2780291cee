#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "protocol/BackendReturnObject.h"
#include "state/tables/UserTable.h"

namespace varnok {

/// What travels with a save, for the server's log.
struct SaveNote {
    std::string log{};
    std::string gainData{};
};

/// The steps by which every table is loaded and saved. They stop at the first failure, which is shown to the player
/// once, and then give false.
class TableSync {
public:
    static bool RunBlocking(UserData& user, const UserTable& table, bool isUpdate, const SaveNote& note);
    /// Lets frames pass during each request, if the table is one that asks for it.
    static Task<bool> RunAsStep(UserData& user, const UserTable& table, bool isUpdate);

private:
    TableSync(UserData& user, const UserTable& table, bool blocks) : user(user), table(table), blocks(blocks) {}

    /// After a failed save, writes nothing more for this player.
    Task<bool> Run(bool isUpdate, SaveNote note);
    Task<bool> LoadAndWrite(bool isUpdate, SaveNote note);
    Task<bool> Load();
    Task<bool> LoadStoredRow();
    /// Stores the repaired row with the wallet or the stages that the repair changed, as one change.
    bool SaveWithWhatItPaid(Repair repair);
    /// None for a damaged row.
    std::optional<Repair> ReplaceRecords();
    void OnRecordsReplaced();
    /// Shows a problem that is not a failed request.
    bool Fail(std::string_view problem) const;

    // The requests.
    /// Shows a failed reply, unless the transport has.
    bool Check(const BackendReturnObject& reply);
    Task<bool> Read();
    bool TakeRow(const BackendReturnObject& reply);
    Task<bool> ReadExisting();
    /// Reads the new row back.
    Task<bool> Insert();
    Task<bool> Write(SaveNote note);

    UserData& user;
    const UserTable& table;
    const bool blocks;
    std::optional<Json> storedRow;        ///< From the last read.
    bool isRefusedForWantOfLogin = false; ///< The last request was refused because nobody was signed in.
};

} // namespace varnok
