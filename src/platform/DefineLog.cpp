/*
 * Turns the game's values into text for the log. JSON and form fields pass through Masked and
 * MaskedText, which call each other so that secrets are also found in JSON packed inside strings.
 * The other overloads print their values without that step.
 */
#include "platform/DefineLog.h"

#include "base/Text.h"

namespace varnok::Define {
namespace {

constexpr std::string_view kMask = "***";
constexpr int kIndent = 4;

// Compares in lower case and by ending: "accessToken" is masked, "tokenCount" is not.
bool IsSecret(std::string_view key) {
    const std::string name = ToLower(key);
    return name == "sk" || name == "sessionkey" || name == "passphrase" || name.ends_with("token");
}

Json Masked(const Json& json);

/// Requests and replies carry JSON inside texts too.
std::string MaskedText(const std::string& text) {
    const std::optional<Json> json = Json::TryParse(text);
    // Only objects and arrays are rewritten. A text such as "007" or "12" comes back untouched,
    // even if it parses as a JSON value.
    return json && (json->IsObject() || json->IsArray()) ? Masked(*json).Dump() : text;
}

Json Masked(const Json& json) {
    Json masked = json;
    if (json.IsObject()) {
        // Walks the original while writing to the copy, so Set cannot disturb the loop. A secret
        // key hides its whole member, even an object.
        for (const auto& [key, member] : json.Members()) {
            masked.Set(key, IsSecret(key) ? Json(kMask) : Masked(member));
        }
    } else if (json.IsArray()) {
        for (Json& element : masked.Elements()) {
            element = Masked(element);
        }
    } else if (json.IsString()) {
        masked = MaskedText(json.AsString());
    }
    return masked;
}

} // namespace

std::string ConvertToLogString(const Json& message) {
    return Masked(message).Dump();
}

std::string ConvertToLogString(const HttpForm& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) {
        // The fields "token" with "abc" and "level" with "5" come out as "token=***&level=5".
        fields.push_back(name + '=' + (IsSecret(name) ? std::string(kMask) : MaskedText(value)));
    }
    return Join(fields, "&");
}

std::string ConvertToLogString(const PlatformPlayer& player) {
    return player.ToString();
}

std::string ConvertToLogString(const TimezoneData& timezone) {
    return timezone.ToJson().Dump(kIndent);
}

std::string ConvertToLogString(const QDM& record) {
    const Json fields = Json::Object({
        {"os", record.os},
        {"kind", record.kind},
        {"version", record.version},
        {"server_url", record.server_url},
        {"server_id", record.server_id},
        {"chat_url", record.chat_url},
        {"chat_setting", record.chat_setting},
        {"cdn_url", record.cdn_url},
        {"cdn_suburl", record.cdn_suburl},
    });
    return fields.Dump(kIndent);
}

std::string ConvertToLogString(const std::vector<std::string>& texts) {
    return Json(texts).Dump();
}

std::string ConvertToLogString(std::nullptr_t) {
    return "null";
}

} // namespace varnok::Define
