#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/ChartRegistries.h"
#include "data/TableHandler.h"

namespace varnok {

class UserData;

/// The game's data for one login: the charts, the texts, who is playing and his state. One exists at a time, and a
/// restart replaces it.
class CDataManager : public ChartRegistries {
public:
    /// Reads the built-in messages.
    CDataManager();
    /// Empties every registry.
    ~CDataManager();
    CDataManager(const CDataManager&) = delete;
    CDataManager& operator=(const CDataManager&) = delete;

    /// No pointer while there is no manager.
    static CDataManager* Instance() { return _instance; }

    // Texts in the current language, or in Korean for the server's log. A missing row gives "No_key!" and is reported
    // as an error; a missing or empty text gives "No_Value!".
    static const std::string& GetStrTableLocale(std::string_view id, bool bLog = false);
    static const std::string& GetStrExTableLocale(int idx, bool bLog = false);
    static const std::string& GetStrDefTableLocale(int idx);

    using DefaultText = std::optional<std::string_view>;
    /// For texts needed before the charts may have loaded. Failing all else it gives `defaultKO`.
    static std::string TryGetStrExTableLocale(int idx, std::string_view defaultKO, DefaultText defaultCN,
                                              DefaultText defaultTW, DefaultText defaultEN);
    static std::string SelectLocaleString(std::string_view strKO, std::string_view strCN, std::string_view strTW,
                                          std::string_view strEN);

    /// The value of a row of the Const chart. Throws, naming it, when there is none.
    static int GetConst(std::string_view name);

    static DateTime StringToDateTime(std::string_view text) { return DateTime::Parse(text); }
    static std::vector<DateTime> StringToDateTime(const std::vector<std::string>& texts);

    // The player. These throw std::logic_error while there is no manager.
    static UserData& userData();
    static bool HasUserData() { return _instance && _instance->m_userData; }
    static int64_t usn() { return Live().m_usn; }
    static const std::string& sessionkey() { return Live().m_sessionkey; }
    static const std::string& nickName() { return Live().m_nickName; }
    static bool isNewbie() { return Live().m_isNewbie; }
    /// True only the first time that it is asked.
    static bool isTitleToLobby();

    static void SetUserData(std::shared_ptr<UserData> userData);
    static void SetUserId(int64_t usn, std::string sessionkey, bool isNewbie);
    /// From the "row" of the login reply.
    static void SetUserId(const Json& row);
    /// From the return value of a heartbeat.
    static void SetRefreshSK(const Json& value);
    static void SetNickName(std::string nickName);

    /// Whether the settings list this account or device among those that stay out of the rankings.
    static bool IsTestAccount(std::string_view accountId);

    TableHandler& tableHandler() { return m_tableHandler; }
    int loadedTableCount() const { return m_tableHandler.loadedTableCount(); }
    static int tableMaxCount() { return TableHandler::TableMaxCount(); }
    static int getUserDataTableCounts();

    int loadedUserDataCount = 0;
    int userDataMaxCount = 0;
    bool isReceiveOfflineReward = false; ///< The offline reward of this login has been settled.

private:
    static CDataManager& Live();

    static CDataManager* _instance;

    TableHandler m_tableHandler;
    std::shared_ptr<UserData> m_userData; ///< Shared only so that this layer need not know how to delete it.
    int64_t m_usn = 0;
    std::string m_sessionkey;
    std::string m_nickName;
    bool m_isNewbie = false;
    bool m_isTitleToLobby = true;
};

} // namespace varnok
