/*
 * Loads one server's remembered state on construction and writes the whole of it back on each
 * Save. Save and Read, like WritePlayer and ReadPlayer, must agree on the key names, or a stored
 * file no longer loads. Other classes change the public members directly, so a change outlasts
 * this launch only once Save has been called.
 */
#include "sdk/standin/DeviceStore.h"

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/JsonValueExtention.h"
#include "base/Log.h"
#include "base/Paths.h"

namespace varnok {
namespace {

Json WritePlayer(const PlatformPlayer& player) {
    Json providers = Json::Array();
    for (const auto& [type, provider] : player.providers) {
        // The enum's number goes into the file, so renumbering ProviderType would change what
        // stored accounts mean.
        providers.Add(Json::Object({{"provider", static_cast<int>(type)}, {"userId", provider.providerUserId}}));
    }
    return Json::Object(
        {{"hid", player.playerId}, {"token", player.playerToken}, {"did", player.did}, {"providers", providers}});
}

std::filesystem::path FileOf(const SdkOptions& options) {
    // An address holds characters such as ':' and '/' that do not suit a file name, so its hash of
    // 64 hex digits is used. The built-in server needs a fixed name, because a new port would
    // change the hash and lose the account.
    const std::string name = options.isBuiltInServer ? "built-in" : Sha256Hex(options.serverAddress);
    return Paths::Data() / "accounts" / (name + ".json");
}

} // namespace

PlatformPlayer ReadPlayer(const Json& json) {
    PlatformPlayer player{json["hid"].AsLong(), SafeGetString(json, "token"), SafeGetString(json, "did"), {}};
    if (const Json* providers = json.Find("providers")) {
        for (const Json& provider : providers->Elements()) {
            const auto type = static_cast<ProviderType>(provider["provider"].AsInt());
            player.providers.Set(type, {type, provider["userId"].AsString()});
        }
    }
    return player;
}

DeviceStore::DeviceStore(const SdkOptions& options) : file(FileOf(options)) {
    // Without a file, as on a first launch, the members keep their defaults.
    if (std::error_code failure; !std::filesystem::exists(file, failure)) {
        return;
    }
    try {
        Read(Json::Parse(ReadFile(file)));
    } catch (const std::runtime_error& error) {
        LogWarning(fmt::format("{} is damaged: {}", file.string(), error.what()));
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".damaged", ignored);
    }
}

bool DeviceStore::Save() const {
    Json stored = Json::Object({{"did", deviceId},
                                {"agreeNotice", remotePush.isAgreeNotice},
                                {"agreeNight", remotePush.isAgreeNight},
                                {"pushes", Json::Array()}});
    // With nobody signed in the key is left out, and Read then leaves the player empty.
    if (player) {
        stored.Set("player", WritePlayer(*player));
    }
    for (const PendingPush& push : pushes) {
        stored.Find("pushes")->Add(
            Json::Object({{"id", push.id}, {"title", push.title}, {"message", push.message}, {"due", push.due}}));
    }
    try {
        WriteFileAtomically(file, stored.Dump(2), FileAccess::UserOnly);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        // The members keep their values, so the sign-in still holds for this launch.
        LogWarning(fmt::format("The sign-in cannot be remembered: {}", error.what()));
        return false;
    }
}

void DeviceStore::Read(const Json& stored) {
    deviceId = stored["did"].AsString();
    if (const Json* storedPlayer = stored.Find("player")) {
        player = ReadPlayer(*storedPlayer);
    }
    remotePush = {stored["agreeNotice"].AsBool(), stored["agreeNight"].AsBool()};
    for (const Json& push : stored["pushes"].Elements()) {
        pushes.push_back(
            {push["id"].AsInt(), push["title"].AsString(), push["message"].AsString(), GetDateTime(push["due"])});
    }
}

} // namespace varnok
