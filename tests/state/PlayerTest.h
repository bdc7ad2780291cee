#pragma once

#include <atomic>

#include "base/JsonValueExtention.h"
#include "protocol/TableNames.h"
#include "tests/core/SceneTest.h"
#include "tests/net/GuestOnServer.h"
#include "tools/playtest/Veteran.h"

namespace varnok {

/// A real server, the built charts, and a new player who has logged in and loaded. The game's clock and the server's
/// stand at Wednesday, 4 March 2026, 12:00. The test itself can own slots and callbacks.
class PlayerTest : public WithCharts, public EngineTest, public Lifetime {
protected:
    /// A command that the game sent. A batch is recorded table by table, each with the fields of its table.
    struct Request {
        std::string command;
        std::string table; ///< Empty for a command that names none.
        Json data;
        int number = 0; ///< Of the request that carried it, counted from the first.
    };

    PlayerTest() {
        engine.Http().observer = [this](const HttpRequest& request) { Record(request); };
        EXPECT_TRUE(LoadPlayer());
        requests.clear();
    }

    static UserData& user() { return CDataManager::userData(); }
    static DateTime Now() { return CTimeManager::Now(); }

    /// Moves the game's clock and the server's, with no tick and no play time.
    void SetNow(DateTime time) {
        serverTime = time;
        CTimeManager::Instance().m_currentDateTime = time;
    }

    /// Runs a routine until it ends, or until it waits with no request under way. None for one that did not end.
    template <class T>
    std::optional<T> Await(Task<T> task) {
        std::optional<T> result;
        const RoutineHandle routine = engine.Kept().Start(KeepResult(std::move(task), &result));
        AwaitReplies();
        routine.Stop();
        return result;
    }

    /// Steps until every non-blocking request has been answered.
    void AwaitReplies() { guest.AwaitReplies(); }

    /// Another guest, of whom nothing is stored or loaded yet.
    void LogInNewPlayer() {
        ReplaceUserData();
        guest.LogInNewGuest();
    }

    /// The load of a login, into a new UserData. It stops at the first table that fails.
    bool LoadPlayer() {
        ReplaceUserData();
        if (!std::ranges::all_of(kUserDataTableNames, [this](std::string_view table) { return LoadTable(table); })) {
            return false;
        }
        user().SetOnLoadFinish();
        return true;
    }

    bool LoadTable(std::string_view table) {
        return Await(user().SetDataInfoCoroutine(std::string(table), false)).value_or(false);
    }

    /// Every table but the two rank rows, whose scores belong to the ranking commands.
    void SaveEverything() {
        for (const std::string_view table : kUserDataTableNames) {
            EXPECT_TRUE(table.starts_with("Rank_") || user().SetDataInfo(table, true)) << table;
        }
        requests.clear();
    }

    void BecomeVeteran() {
        MakeVeteran(user(), Now());
        user().coinData.ClearGainCoins();
        SaveEverything();
    }

    /// What the server holds now. The read is not recorded.
    Json StoredRow(std::string_view table) {
        const BackendReturnObject reply = Backend::GameInfo.GetPrivateContents(table);
        requests.pop_back();
        return reply.Rows() ? (*reply.Rows())[size_t{0}] : Json();
    }

    /// Stores a row as an earlier version of the game, or the server, may have left it.
    void Store(std::string_view table, std::string_view rowText) {
        Param row;
        for (const auto& [column, value] : Json::Parse(rowText).Members()) {
            row.Add(column, value);
        }
        ASSERT_TRUE(Backend::GameInfo.Insert(table, row).IsSuccess());
    }

    /// Loads the player, and gives the commands that were sent for one table, such as "read write".
    std::string LoadAndTrace(std::string_view table) {
        requests.clear();
        EXPECT_TRUE(LoadPlayer());
        std::string trace;
        for (const Request& request : requests) {
            if (request.table == table) {
                trace += request.command.starts_with("DB_UPDATE") ? "write " : "read ";
            }
        }
        return trace.substr(0, trace.size() - 1);
    }

    /// The commands since the last call, such as "DB_UPDATE CoinData" or "DB_UPDATE_BATCH CoinData MissionData".
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> lines;
        int last = -1;
        for (const Request& request : std::exchange(requests, {})) {
            if (request.number == last) {
                lines.back() += " " + request.table;
                continue;
            }
            last = request.number;
            lines.push_back(request.table.empty() ? request.command : request.command + " " + request.table);
        }
        return lines;
    }

    /// The same, without the reads of tables.
    std::vector<std::string> TakeWrites() {
        std::erase_if(requests, [](const Request& request) { return request.command == "DB_PRIVATE_CONTENTS"; });
        return TakeRequests();
    }

    /// Answers the chosen commands with a server error, without their reaching the server. Empty lets all through.
    void RefuseRequests(std::function<bool(const Request&)> isRefused) {
        engine.Http().interceptor = [this, isRefused](const HttpRequest&) {
            return isRefused && isRefused(requests.back())
                       ? HttpInterception::Answer(R"({"statusCode":500,"message":"Refused"})")
                       : HttpInterception();
        };
    }

    /// Brings up the display and the core's managers, which a test of rules otherwise does without.
    void EnablePopups() {
        engine.Scene().Add<CSceneManager>();
        engine.Scene().Add<CSpriteManager>();
        engine.Scene().Add<CSoundManager>();
        Spawn<CIndicatorManager>(Node::Of(Layer::Indicator));
        engine.Scene().Add<CPopupManager>();
    }

    /// Says how many there were.
    int CloseErrorPopups() {
        int count = 0;
        for (; CPopupManager::Instance().IsOpenServerPopup(); ++count) {
            CPopupManager::Instance().CloseServerPopup();
            Step();
        }
        return count;
    }

    std::vector<Request> requests;
    std::atomic<DateTime> serverTime = DateTime(2026, 3, 4, 12);
    GuestOnServer guest{[this] { return serverTime.load(); }};
    std::shared_ptr<UserData> userData; ///< Keep a copy to compare with after the next load.

private:
    template <class T>
    static Routine KeepResult(Task<T> task, std::optional<T>* result) {
        *result = co_await task;
    }

    void ReplaceUserData() {
        userData = std::make_shared<UserData>();
        CDataManager::SetUserData(userData);
    }

    void Record(const HttpRequest& request) {
        const Json data = Json::TryParse(request.Field("data")).value_or(Json::Object());
        const std::string command = request.Field("request");
        const int number = ++sentCount;
        const Json* tables = data.IsObject() ? data.Find("tables") : nullptr;
        if (command != "DB_UPDATE_BATCH" || !tables || !tables->IsArray() || tables->Elements().empty()) {
            requests.push_back({command, SafeGetString(data, "table"), data, number});
            return;
        }
        for (const Json& table : tables->Elements()) {
            requests.push_back({command, SafeGetString(table, "table"), table, number});
        }
    }

    int sentCount = 0;
};

} // namespace varnok
