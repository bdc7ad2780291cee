/*
 * Posts each registry call as JSON and turns the response into a RegistryReply. Call sends and
 * times the request, ReadReply sorts the response into network failure, refusal or success, and
 * CallForPlayer adds TakePlayer, which puts a changed player into the store and saves it. The
 * request fields are built from that same store, so what one call has stored is what the next one
 * sends. Status and SignOut use Call directly and take no player from the reply.
 */
#include "sdk/standin/RegistryClient.h"

#include "base/JsonValueExtention.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/services/HttpClient.h"
#include "protocol/RegistryTerms.h"
#include "protocol/ServerPaths.h"

namespace varnok {
namespace {

constexpr std::chrono::seconds kTimeout{10};

RegistryReply Failure(int code, std::string message) {
    RegistryReply reply;
    reply.result = {.code = code, .message = std::move(message)};
    return reply;
}

int CodeOf(std::string_view error) {
    if (error == RegistryTerms::kConflict) {
        return SdkCode::kConflict;
    }
    return error == RegistryTerms::kInvalidSession ? SdkCode::kInvalidSession : SdkCode::kRefused;
}

// A response that failed, or whose body is not a JSON object, becomes kNetwork with the
// HttpFailure in errorCode. A refusal is therefore recognised only in a response that succeeded,
// by its non-empty "error" field.
RegistryReply ReadReply(const HttpResponse& response) {
    const std::optional<Json> body = response.Succeeded() ? Json::TryParse(response.body) : std::nullopt;
    if (!body || !body->IsObject()) {
        RegistryReply reply = Failure(SdkCode::kNetwork, "The registry did not answer");
        reply.result.errorCode = static_cast<int>(response.failure);
        reply.result.errorMessage = response.error;
        return reply;
    }
    RegistryReply reply;
    if (const std::string error = SafeGetString(*body, "error"); !error.empty()) {
        reply = Failure(CodeOf(error), SafeGetString(*body, "message"));
        reply.result.errorMessage = error;
    }
    // Kept for a refusal too, since TakePlayer reads the other player of a conflict from it.
    reply.body = *body;
    return reply;
}

Json WithAccount(Json fields, const ProviderAccount& account) {
    return fields.Set("provider", static_cast<int>(account.provider))
        .Set("name", account.name)
        .Set("passphrase", account.passphrase);
}

} // namespace

Task<RegistryReply> RegistryClient::Resume() {
    return CallForPlayer(ServerPaths::kSdkResume, PlayerFields());
}

Task<RegistryReply> RegistryClient::SignInAsGuest() {
    if (HoldsGuest()) {
        const RegistryReply reply = co_await Resume();
        // Only an ended session leads on to a new guest. After a network failure, say, the reply
        // goes back as it is, and no second guest is made while the first may still be good.
        if (reply.result.code != SdkCode::kInvalidSession) {
            co_return reply;
        }
    }
    auto call = CallForPlayer(ServerPaths::kSdkGuest, DeviceFields());
    co_return co_await call;
}

Task<RegistryReply> RegistryClient::SignIn(ProviderAccount account) {
    if (HoldsGuest()) {
        auto link = Link(account);
        const RegistryReply reply = co_await link;
        // A conflict or a wrong passphrase goes back to the caller; only a guest whose session has
        // ended gives way to a plain sign-in.
        if (reply.result.code != SdkCode::kInvalidSession) {
            co_return reply;
        }
    }
    auto call = CallForPlayer(ServerPaths::kSdkSignIn, WithAccount(DeviceFields(), account));
    co_return co_await call;
}

Task<RegistryReply> RegistryClient::SignOut() {
    // The fields are gathered before the store is emptied, because they carry the id and token of
    // the player who is leaving.
    auto call = Call(ServerPaths::kSdkSignOut, PlayerFields());
    store.player.reset();
    store.Save();
    return call;
}

Task<RegistryReply> RegistryClient::Link(ProviderAccount account) {
    return CallForPlayer(ServerPaths::kSdkLink, WithAccount(PlayerFields(), account));
}

Task<RegistryReply> RegistryClient::Unlink(ProviderType provider) {
    return CallForPlayer(ServerPaths::kSdkUnlink, PlayerFields().Set("provider", static_cast<int>(provider)));
}

Task<RegistryReply> RegistryClient::Settle(std::string_view choice) {
    return CallForPlayer(ServerPaths::kSdkSettle, PlayerFields().Set("choice", choice));
}

Task<RegistryReply> RegistryClient::Status() {
    return Call(ServerPaths::kSdkStatus, PlayerFields());
}

bool RegistryClient::HoldsGuest() const {
    return store.player && CorvexExtention::IsGuest(*store.player);
}

Json RegistryClient::DeviceFields() const {
    return store.deviceId.empty() ? Json::Object() : Json::Object({{"did", store.deviceId}});
}

Json RegistryClient::PlayerFields() const {
    Json fields = DeviceFields();
    if (store.player) {
        fields.Set("hid", store.player->playerId).Set("token", store.player->playerToken);
    }
    return fields;
}

Task<RegistryReply> RegistryClient::Call(std::string_view path, Json fields) {
    const Future<HttpResponse> response;
    Engine::Instance().Http().PostJson(address + std::string(path), fields.Dump(), kTimeout, response.Setter());
    const DateTime sent = Time::UtcNow();
    const HttpResponse answer = co_await response;
    RegistryReply reply = ReadReply(answer);
    reply.result.latencyMs = Time::UtcNow().ToUnixMilliseconds() - sent.ToUnixMilliseconds();
    co_return reply;
}

Task<RegistryReply> RegistryClient::CallForPlayer(std::string_view path, Json fields) {
    auto call = Call(path, std::move(fields));
    RegistryReply reply = co_await call;
    try {
        TakePlayer(reply);
    } catch (const JsonError& error) {
        // The new reply has no player, so a view that waits for one stays open and shows a fault.
        reply = Failure(SdkCode::kRefused, error.what());
    }
    co_return reply;
}

void RegistryClient::TakePlayer(RegistryReply& reply) {
    if (reply.result.code == SdkCode::kConflict) {
        reply.player = ReadPlayer(reply.body["other"]);
        reply.player->did = store.deviceId;
    }
    if (!reply.result.IsSuccess()) {
        return;
    }
    PlatformPlayer player = ReadPlayer(reply.body);
    if (player.playerToken.empty()) { // Only a sign-in brings a token and a device id.
        // With player 7 stored, a reply for 7 without a token keeps the stored one. A reply for 8
        // throws, as it would otherwise be saved with the token of 7.
        if (!store.player || store.player->playerId != player.playerId) {
            throw JsonError("a player came without a token");
        }
        player.playerToken = store.player->playerToken;
        player.did = store.deviceId;
    }
    reply.player = player;
    // An unchanged player costs no write. The device id is copied first, because the move below
    // takes the contents of player.
    if (store.player != player) {
        store.deviceId = player.did;
        store.player = std::move(player);
        store.Save();
    }
}

} // namespace varnok
