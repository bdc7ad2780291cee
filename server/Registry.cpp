/*
 * Answers the calls that create players, sign them in and out, and link them to provider accounts.
 * Registry::Answer finds the path in kEndpoints, and Run checks the passphrase where the endpoint
 * asks for it, opens a Snapshot or a Transaction and passes a RegistryCall to the handler. A
 * handler that throws a Denial undoes its changes, and Answer turns the Denial into an error
 * answer. A handler that returns normally has its changes committed, even if what it returns is a
 * Failure, and Link relies on that for conflicts.
 */
#include "server/Registry.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Text.h"
#include "protocol/RegistryTerms.h"
#include "protocol/ServerPaths.h"
#include "server/Fields.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

using namespace RegistryTerms;

// Counted from the call that raised the conflict: one raised at 10:00 is stored with an end of
// 11:00, and a repeated Link passes a new end.
constexpr std::chrono::hours kConflictLifetime{1};

/// Ends a call with one of the registry's error codes, undoing what it changed.
struct Denial : std::runtime_error {
    // The code is kept as a view, so it must outlive the exception, as the RegistryTerms constants
    // do. The reason is copied, and both reach the client.
    Denial(std::string_view code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    std::string_view code;
};

/// One call being answered.
struct RegistryCall {
    // A Snapshot for endpoints that only read, otherwise the Transaction that Run commits after
    // the handler returns.
    StoreAccess& store;
    const Fields& fields;
    Time now;
    /// The provider account that the call names, its passphrase checked. Its player id is 0 while nobody holds it.
    ProviderAccount account;
    /// The player that the call made, for the log once it is committed.
    std::optional<int64_t> created;
};

int NamedProvider(const Fields& fields) {
    const int64_t provider = fields.Integer("provider");
    // Tested at full width before the cast, so a number too large for an int is refused, not cut
    // down to a valid provider.
    if (std::ranges::find(kProviders, provider) == kProviders.end()) {
        throw Denial(kMalformed, "Unknown provider");
    }
    return static_cast<int>(provider);
}

// Returns a reference into the fields, so the name lives only as long as they do.
const std::string& AccountName(const Fields& fields) {
    const std::string& name = fields.Text("name");
    const auto isControl = [](char32_t character) {
        // Covers the control characters below the space, delete, and the second control block from
        // 0x80 to 0x9F; 0xA0 and above pass.
        return character < ' ' || (0x7F <= character && character < 0xA0);
    };
    // The limit is in bytes, so a two-byte letter counts twice. The length is tested before the
    // name is decoded, and a name with blanks at either end is refused, not trimmed.
    if (name.empty() || name.size() > kMaxNameBytes || Trim(name) != name ||
        std::ranges::any_of(ToUtf32(name), isControl)) {
        throw Denial(kBadName, "The name is blank, too long or not printable");
    }
    return name;
}

/// Checks or hashes the passphrase. That is slow on purpose, so the store is not held meanwhile.
ProviderAccount ProveAccount(Store& store, const Fields& fields) {
    const int provider = NamedProvider(fields);
    const std::string& name = AccountName(fields);
    const std::string& passphrase = fields.Text("passphrase");
    // Both bounds are tested before the store is read or anything is hashed.
    if (passphrase.size() < kMinPassphraseBytes || passphrase.size() > kMaxPassphraseBytes) {
        throw Denial(kBadPassphrase, "The passphrase is too short or too long");
    }
    const std::optional<ProviderAccount> known = Snapshot(store).players.FindProviderAccount(provider, name);
    if (known && !VerifySecret(passphrase, known->passphraseHash)) {
        throw Denial(kWrongPassphrase, "The passphrase is wrong");
    }
    // An unknown name yields an account with player id 0 and a fresh hash. Nothing is stored yet:
    // SignIn or Link does that later.
    return known ? *known : ProviderAccount{provider, name, 0, HashSecret(passphrase)};
}

/// False when another call made or removed the account while its passphrase was being checked.
bool IsStillAsProven(PlayerStore& players, const ProviderAccount& proven) {
    // If two first sign-ins use the same name at once, both are proven with id 0. The later one
    // then finds a stored account with another hash, gets false, and Run proves it again against
    // that account. An account that was known but is gone also gives false, as its id is not 0.
    const std::optional<ProviderAccount> stored = players.FindProviderAccount(proven.provider, proven.name);
    return stored ? stored->passphraseHash == proven.passphraseHash : proven.hid == 0;
}

// Returns the id only when the token belongs to it. SignOut and Status carry on without a caller,
// while handlers that need one go through Caller, which throws.
std::optional<int64_t> FindCaller(RegistryCall& call) {
    const int64_t hid = call.fields.Integer("hid");
    return HoldsToken(call.store.players, hid, call.fields.Text("token")) ? std::optional(hid) : std::nullopt;
}

int64_t Caller(RegistryCall& call) {
    if (const std::optional<int64_t> hid = FindCaller(call)) {
        return *hid;
    }
    throw Denial(kInvalidSession, "The token is not valid");
}

Json DescribePlayer(RegistryCall& call, int64_t hid) {
    Json providers = Json::Array();
    for (const ProviderAccount& account : call.store.players.ProviderAccounts(hid)) {
        providers.Add(Json::Object({{"provider", account.provider}, {"userId", account.name}}));
    }
    return Json::Object({{"hid", hid}, {"providers", providers}});
}

/// Adds a new token of the player to an answer, with the device's id: the one it has, or else a new one.
Json WithSignIn(RegistryCall& call, Json player) {
    // The store receives only the token's digest; the token itself exists just in this answer and
    // cannot be read back later.
    const std::string token = NewSecret();
    const std::string_view device = call.fields.OptionalText("did");
    call.store.players.AddToken(player["hid"].AsLong(), DigestOf(token));
    return player.Set("token", token).Set("did", device.empty() ? NewSecret() : std::string(device));
}

Json CreateGuest(RegistryCall& call) {
    call.created = call.store.players.Create();
    return WithSignIn(call, Json::Object({{"hid", *call.created}}));
}

Json Resume(RegistryCall& call) {
    return DescribePlayer(call, Caller(call));
}

// An account that nobody holds gets a new player on its first sign-in, so one call serves both new
// and returning players. The id is set before Link, which stores the account with it.
Json SignIn(RegistryCall& call) {
    if (call.account.hid == 0) {
        call.account.hid = call.store.players.Create();
        call.store.players.Link(call.account);
        call.created = call.account.hid;
    }
    return WithSignIn(call, DescribePlayer(call, call.account.hid));
}

// There are three outcomes. A free account is linked to the caller, an account of another player
// raises a conflict, and one the caller already holds changes nothing, so a repeated call gets the
// same description.
Json Link(RegistryCall& call) {
    const int64_t hid = Caller(call);
    const std::string& device = call.fields.Text("did");
    if (device.empty()) {
        throw Denial(kMalformed, "\"did\" must not be empty");
    }
    if (call.account.hid == 0) {
        const std::vector<ProviderAccount> held = call.store.players.ProviderAccounts(hid);
        // A player holds at most one account per provider: with one at provider 1, linking a
        // second free one there is denied.
        if (std::ranges::find(held, call.account.provider, &ProviderAccount::provider) != held.end()) {
            throw Denial(kAlreadyLinked, "The player has another account at this provider");
        }
        call.account.hid = hid;
        call.store.players.Link(call.account);
    } else if (call.account.hid != hid) {
        // The failure is returned, not thrown: a throw would skip the commit and lose the conflict
        // that Settle looks for.
        call.store.players.RaiseConflict({hid, call.account.hid, DigestOf(device)}, call.now + kConflictLifetime);
        return Registry::Failure(kConflict, "The account belongs to another player")
            .Set("other", DescribePlayer(call, call.account.hid));
    }
    return DescribePlayer(call, hid);
}

Json Unlink(RegistryCall& call) {
    const int64_t hid = Caller(call);
    call.store.players.Unlink(hid, NamedProvider(call.fields));
    return DescribePlayer(call, hid);
}

// Answers the conflict that Link raised. Keeping drops it and leaves the caller signed in as
// before; switching signs the device in as the other player with a new token.
Json Settle(RegistryCall& call) {
    const int64_t hid = Caller(call);
    const std::string& choice = call.fields.Text("choice");
    if (choice == kKeepCurrent) {
        call.store.players.DropConflict(hid);
        return DescribePlayer(call, hid);
    }
    if (choice != kSwitchToOther) {
        throw Denial(kMalformed, "Unknown choice");
    }
    // The conflict stays open, so that a switch whose answer was lost can be asked for again.
    for (const Conflict& conflict : call.store.players.OpenConflicts(call.now)) {
        // The device must be the one that met the conflict: its id is matched with the digest that
        // Link stored.
        if (conflict.hid == hid && MatchesDigest(call.fields.Text("did"), conflict.deviceHash)) {
            return WithSignIn(call, DescribePlayer(call, conflict.otherHid));
        }
    }
    throw Denial(kNoConflict, "No conflict is open on this device");
}

Json SignOut(RegistryCall& call) {
    // An invalid token still gets the empty answer, so signing out twice is no error. A player who
    // has left is removed altogether; otherwise only this token goes, and the player's others
    // stay.
    if (const std::optional<int64_t> hid = FindCaller(call)) {
        if (call.store.players.HasLeft(*hid)) {
            call.store.players.Remove(*hid);
        } else {
            call.store.players.RemoveToken(*hid, DigestOf(call.fields.Text("token")));
        }
    }
    return Json::Object();
}

Json Status(RegistryCall& call) {
    // The player is optional. Without an id, or with a token that does not match, the answer still
    // tells of maintenance but reports nobody as barred.
    const std::optional<int64_t> hid = call.fields.Has("hid") ? FindCaller(call) : std::nullopt;
    const std::optional<std::string> notice = call.store.Maintenance();
    const std::optional<std::string> reason = hid ? call.store.players.BarredFor(*hid) : std::nullopt;
    return Json::Object({{"maintenance", notice.has_value()},
                         {"notice", notice.value_or("")},
                         {"barred", reason.has_value()},
                         {"reason", reason.value_or("")}});
}

struct Endpoint {
    std::string_view path;
    Json (*handler)(RegistryCall&);
    bool namesAccount = false;
    /// It only reads, on a snapshot beside the writer.
    bool onlyReads = false;
};

// After path and handler come namesAccount and onlyReads, both false when left out. A handler that
// writes must not be marked as reading only: it would get a Snapshot, and Run commits nothing on
// that branch.
constexpr Endpoint kEndpoints[] = {
    {ServerPaths::kSdkGuest, CreateGuest},   {ServerPaths::kSdkResume, Resume, false, true},
    {ServerPaths::kSdkSignIn, SignIn, true}, {ServerPaths::kSdkLink, Link, true},
    {ServerPaths::kSdkUnlink, Unlink},       {ServerPaths::kSdkSettle, Settle},
    {ServerPaths::kSdkSignOut, SignOut},     {ServerPaths::kSdkStatus, Status, false, true},
};

Json Run(const Endpoint& endpoint, Store& store, const Fields& fields, Time now, const PlayerLog& log) {
    if (endpoint.onlyReads) {
        Snapshot snapshot(store);
        RegistryCall call{snapshot, fields, now};
        return endpoint.handler(call);
    }
    // Goes round again only when the account changed during the check. The outdated transaction
    // closes at the end of each round, so it is not open during the next slow check, and the
    // handler runs in the last round alone.
    while (true) {
        const ProviderAccount account = endpoint.namesAccount ? ProveAccount(store, fields) : ProviderAccount();
        Transaction transaction(store);
        if (!endpoint.namesAccount || IsStillAsProven(transaction.players, account)) {
            RegistryCall call{transaction, fields, now, account};
            const Json answer = endpoint.handler(call);
            transaction.Commit();
            // Told only after the commit, so the log never names a player whose creation was
            // undone.
            if (call.created) {
                log.Tell({PlayerNews::Kind::Created, *call.created});
            }
            return answer;
        }
    }
}

} // namespace

// No value means that the path is none of the registry's. For a known path, failures of the call
// come back as an error object, not as exceptions.
std::optional<Json> Registry::Answer(std::string_view path, std::string_view body) {
    const Endpoint* endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
    if (endpoint == std::end(kEndpoints)) {
        return std::nullopt;
    }
    try {
        // A call without a body is answered with empty fields, as a status request may need none.
        return Run(*endpoint, store, body.empty() ? Fields() : Fields(body, "body"), clock(), log);
    } catch (const Denial& denial) {
        return Failure(denial.code, denial.what());
    } catch (const Refusal& refusal) {
        // Denial and Refusal both derive from std::exception, so they must be caught before it;
        // otherwise a client's mistake would be logged and answered as a server fault.
        return Failure(kMalformed, refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a fixed text.
        LogWarning(fmt::format("{} failed on the server: {}", path, error.what()));
        return Failure(kServerFault, "The server could not answer the call");
    }
}

Json Registry::Failure(std::string_view code, std::string_view reason) {
    return Json::Object({{"error", code}, {"message", reason}});
}

} // namespace varnok::server
