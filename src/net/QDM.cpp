/*
 * Turns the text of the server selection file into records and picks the one that fits a system
 * and a version. Parse reads the elements of "values" leniently, Select takes the first match in
 * file order, and InstallAddresses hands a record's addresses to ZRNetManager, which also stores
 * them. With no match, ServerIdOf falls back to "GLOBAL".
 */
#include "net/QDM.h"

#include <algorithm>
#include <span>

#include "base/Json.h"
#include "base/Text.h"
#include "net/ZRNetManager.h"
#include "protocol/ServerPaths.h"

namespace varnok {
namespace {

constexpr std::string_view kAny = "*";

// "*" is special only in the record's list: a target of "*" needs a literal "*" there. An empty
// list serves nothing, so a record without "os" or "version" is not selected.
bool Serves(const std::vector<std::string>& served, std::string_view target) {
    return std::ranges::any_of(served, [&](const std::string& entry) { return entry == target || entry == kAny; });
}

// An empty path stays empty, so a record without cdn_suburl gets no second slash.
std::string AsFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

// The span points into the list, which must outlive it.
std::span<const Json> ElementsOf(const Json* list) {
    return list && list->IsArray() ? std::span(list->Elements()) : std::span<const Json>();
}

std::string TextOf(const Json* value) {
    return value && value->IsString() ? value->AsString() : std::string();
}

std::vector<std::string> TextsOf(const Json* list) {
    std::vector<std::string> texts;
    for (const Json& element : ElementsOf(list)) {
        texts.push_back(TextOf(&element));
    }
    return texts;
}

QDM ReadRecord(const Json& record) {
    return {
        .os = TextsOf(record.Find("os")),
        .kind = TextOf(record.Find("kind")),
        .version = TextsOf(record.Find("version")),
        .server_url = TextOf(record.Find("server_url")),
        .server_id = TextOf(record.Find("server_id")),
        .chat_url = TextOf(record.Find("chat_url")),
        .chat_setting = TextOf(record.Find("chat_setting")),
        .cdn_url = TextOf(record.Find("cdn_url")),
        .cdn_suburl = TextOf(record.Find("cdn_suburl")),
    };
}

} // namespace

bool QDM::IsMatched(std::string_view targetOS, std::string_view targetVersion) const {
    return IsOsMatched(targetOS) && IsVersionMatched(targetVersion);
}

bool QDM::IsOsMatched(std::string_view targetOS) const {
    return Serves(os, targetOS);
}

bool QDM::IsVersionMatched(std::string_view targetVersion) const {
    return Serves(version, targetVersion);
}

std::string QDM::GetFullCdnUrl() const {
    if (cdn_url.empty()) {
        return {};
    }
    return (Contains(cdn_url, "://") ? "" : "https://") + AsFolder(cdn_url) + AsFolder(cdn_suburl);
}

void QDM::InstallAddresses() const {
    if (!server_url.empty()) {
        ZRNetManager::SetServerUrl(server_url);
    }
    if (!cdn_url.empty()) {
        // SetCdnUrl takes its address as it is, so the scheme and the final slash must be there
        // already; SetServerUrl adds what is lacking itself.
        ZRNetManager::SetCdnUrl(GetFullCdnUrl());
    }
}

QdmContainer QdmContainer::Parse(std::string_view text) {
    const Json file = Json::TryParse(text).value_or(Json());
    QdmContainer container;
    for (const Json& record : ElementsOf(file.Find("values"))) {
        container.values.push_back(ReadRecord(record));
    }
    return container;
}

std::string QdmContainer::Url() {
    return ZRNetManager::CDN_URL_PRODUCT() + std::string(ServerPaths::kServerSelection);
}

std::string QdmContainer::ServerIdOf(const std::optional<QDM>& selected) {
    return selected && !selected->server_id.empty() ? selected->server_id : "GLOBAL";
}

std::optional<QDM> QdmContainer::Select(std::string_view targetOS, std::string_view targetVersion) const {
    const auto found =
        std::ranges::find_if(values, [&](const QDM& record) { return record.IsMatched(targetOS, targetVersion); });
    return found == values.end() ? std::nullopt : std::optional(*found);
}

std::optional<QDM> QdmContainer::Select(Device::Platform platform, std::string_view targetVersion) const {
    // Desktop matches only records whose os list holds "*", not those for "aos" or "ios" alone.
    if (platform == Device::Platform::Desktop) {
        return Select(kAny, targetVersion);
    }
    return Select(platform == Device::Platform::Android ? "aos" : "ios", targetVersion);
}

} // namespace varnok
