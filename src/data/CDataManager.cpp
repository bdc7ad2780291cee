/*
 * Gives static access to the data of one login through a single live instance, which the
 * constructor registers and the destructor clears. Text lookups search the chart registries and
 * choose a column by the current language. The player's identity and state are kept in the
 * instance, and their accessors go through a check that throws when it is missing. The login reply
 * fills in the identity, and a heartbeat later renews just the session key.
 */
#include "data/CDataManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/JsonValueExtention.h"
#include "base/Language.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "protocol/TableNames.h"

namespace varnok {
namespace {

// Hands back one of its own arguments by reference, so they must outlive the use of the result. A
// language without a case here gets English.
template <typename Text>
const Text& ForCurrentLanguage(const Text& korean, const Text& simplified, const Text& traditional,
                               const Text& english) {
    switch (CurrentLanguage()) {
    case LanguageState::Korean:
        return korean;
    case LanguageState::ChineseSimplified:
        return simplified;
    case LanguageState::ChineseTraditional:
        return traditional;
    default:
        return english;
    }
}

const std::optional<std::string>& CurrentText(const LocaleTexts& row) {
    return ForCurrentLanguage(row.langKO, row.langCN, row.langTW, row.langEN);
}

// Returns a reference and not a copy: into the registry's row, or to one of the two static
// fallbacks, which stay valid for good. A result taken from a row must not be kept beyond the life
// of that row.
template <typename Registry, typename Key>
const std::string& LookUp(const Registry& registry, std::string_view chartName, Key key, bool isForLog) {
    static const std::string kNoKey = "No_key!";
    static const std::string kNoValue = "No_Value!";

    const LocaleTexts* row = registry.Find(key);
    if (!row) {
        ReportError(fmt::format("{} has no text {}", chartName, key));
        return kNoKey;
    }
    const std::optional<std::string>& text = isForLog ? row->langKO : CurrentText(*row);
    return text && !text->empty() ? *text : kNoValue;
}

} // namespace

CDataManager* CDataManager::_instance = nullptr;

CDataManager::CDataManager() {
    // A restart must destroy the old manager before it makes the next. The throw comes before
    // `_instance` is touched, and no destructor runs for an object whose constructor threw, so the
    // first manager stays registered.
    if (_instance) {
        throw std::logic_error("a data manager exists already");
    }
    _instance = this;
    TableHandler::SetStringDefTable();
}

CDataManager::~CDataManager() {
    m_userData.reset(); // First, since the player's state may point into the registries.
    ClearRegistries();
    _instance = nullptr;
}

CDataManager& CDataManager::Live() {
    if (!_instance) {
        throw std::logic_error("there is no data manager");
    }
    return *_instance;
}

const std::string& CDataManager::GetStrTableLocale(std::string_view id, bool bLog) {
    return LookUp(dicStringTable, "String", id, bLog);
}

const std::string& CDataManager::GetStrExTableLocale(int idx, bool bLog) {
    return LookUp(dicStringExTable, "StringEx", idx, bLog);
}

const std::string& CDataManager::GetStrDefTableLocale(int idx) {
    return LookUp(dicStringDefTable, "StringDefTable", idx, /*isForLog=*/false);
}

std::string CDataManager::TryGetStrExTableLocale(int idx, std::string_view defaultKO, DefaultText defaultCN,
                                                 DefaultText defaultTW, DefaultText defaultEN) {
    // Unlike LookUp, this reports no error for a missing row and goes on to the defaults. Only an
    // absent text falls through: one that is present but empty is returned as it is.
    if (const StringExTable* row = dicStringExTable.Find(idx); row && CurrentText(*row)) {
        return *CurrentText(*row);
    }
    // A language without a default of its own takes the Korean one. With only `defaultKO` and
    // `defaultEN` given, a Chinese player reads Korean.
    return SelectLocaleString(defaultKO, defaultCN.value_or(defaultKO), defaultTW.value_or(defaultKO),
                              defaultEN.value_or(defaultKO));
}

std::string CDataManager::SelectLocaleString(std::string_view strKO, std::string_view strCN, std::string_view strTW,
                                             std::string_view strEN) {
    return std::string(ForCurrentLanguage(strKO, strCN, strTW, strEN));
}

int CDataManager::GetConst(std::string_view name) {
    return dicConstTable.At(name).constValue;
}

std::vector<DateTime> CDataManager::StringToDateTime(const std::vector<std::string>& texts) {
    std::vector<DateTime> dates(texts.size());
    std::ranges::transform(texts, dates.begin(), DateTime::Parse);
    return dates;
}

UserData& CDataManager::userData() {
    if (!HasUserData()) {
        throw std::logic_error("there is no player's state");
    }
    return *_instance->m_userData;
}

bool CDataManager::isTitleToLobby() {
    // Reads the flag and clears it in one step. It starts as true in each manager, so after a
    // restart the first question is answered with true again.
    return std::exchange(Live().m_isTitleToLobby, false);
}

void CDataManager::SetUserData(std::shared_ptr<UserData> userData) {
    // A null pointer is accepted and puts the manager back to having no player's state, after
    // which userData() throws.
    Live().m_userData = std::move(userData);
}

void CDataManager::SetUserId(int64_t usn, std::string sessionkey, bool isNewbie) {
    CDataManager& manager = Live();
    manager.m_usn = usn;
    manager.m_sessionkey = std::move(sessionkey);
    manager.m_isNewbie = isNewbie;
}

void CDataManager::SetUserId(const Json& row) {
    // "nb" is a number used as a flag: 0 means no, and any other value means yes.
    SetUserId(GetInt(row["sn"]), GetString(row["sk"]), SafeGetInt(row, "nb") != 0);
}

void CDataManager::SetRefreshSK(const Json& value) {
    Live().m_sessionkey = GetString(value["sk"]);
}

void CDataManager::SetNickName(std::string nickName) {
    Live().m_nickName = std::move(nickName);
}

bool CDataManager::IsTestAccount(std::string_view accountId) {
    // The whole entry must match, with upper and lower case told apart.
    return std::ranges::count(Settings::Get().testDeviceAndEmails, accountId) > 0;
}

int CDataManager::getUserDataTableCounts() {
    return static_cast<int>(kUserDataTableNames.size());
}

} // namespace varnok
