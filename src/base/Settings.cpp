/*
 * Loads the settings from a JSON file and keeps one copy for the whole program. Load fills a
 * Settings field by field, and a JsonError on the way leaves it as a std::runtime_error that names
 * the file. Get loads at its first call; if that throws, the next call tries again.
 */
#include "base/Settings.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "base/Paths.h"

namespace varnok {
namespace {

// The result refers into `json`, which must outlive it; the callers here copy it at once.
const std::string& TextSetting(const Json& json, const std::string& key) {
    if (!json[key].IsString()) {
        throw JsonError("\"" + key + "\" must be a text");
    }
    return json[key].AsString();
}

// Without the key both ids stay empty, but an object that is present must hold both texts.
Settings::AdIds AdIdsSetting(const Json& json, const std::string& key) {
    const Json* ids = json.Find(key);
    return ids ? Settings::AdIds{TextSetting(*ids, "appId"), TextSetting(*ids, "rewardVideoUnitId")}
               : Settings::AdIds();
}

} // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    try {
        const Json json = Json::Parse(ReadFile(file));
        Settings settings;
        settings.tokenConstant = TextSetting(json, "tokenConstant");
        settings.encryptedChartTag = TextSetting(json, "encryptedChartTag");
        settings.plainChartTag = TextSetting(json, "plainChartTag");
        settings.serverUrl = TextSetting(json, "serverUrl");
        settings.cdnUrl = TextSetting(json, "cdnUrl");
        for (const Json& account : json["testDeviceAndEmails"].Elements()) {
            settings.testDeviceAndEmails.push_back(account.AsString());
        }
        // The struct's own initial value is passed in, so the default is written in one place.
        settings.platform = SafeGetString(json, "platform", settings.platform);
        settings.androidAds = AdIdsSetting(json, "androidAds");
        settings.iosAds = AdIdsSetting(json, "iosAds");
        settings.chatUrl = SafeGetString(json, "chatUrl");
        settings.publisherUrl = SafeGetString(json, "publisherUrl");
        return settings;
    } catch (const JsonError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

const Settings& Settings::Get() {
    static const Settings settings = Load(Paths::Assets() / "config" / "settings.json");
    return settings;
}

} // namespace varnok
