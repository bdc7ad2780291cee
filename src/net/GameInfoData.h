#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/BackendRequestAsyncOperation.h"
#include "protocol/Param.h"

namespace varnok {

/// One table's part of a batch. `log` and `gainData` are sent unless they are empty or "None".
struct BatchRow {
    std::string_view tableName;
    Param row;
    std::string log{};
    std::string gainData{};
};

/// A post whose reward a batch holds.
struct BatchPost {
    std::string msn;
    bool isRank = false;
};

/// Reads and writes the player's tables on the server. While nobody is signed in, no write is sent: a blocking one
/// fails with NotLoggedIn, and a non-blocking one never completes.
class GameInfoData {
public:
    BackendReturnObject GetPrivateContents(std::string_view tableName) const;
    BackendRequestAsyncOperation GetPrivateContentsAsync(std::string_view tableName,
                                                         BackendCallback callback = {}) const;

    BackendReturnObject Insert(std::string_view tableName, const Param& param) const;
    BackendRequestAsyncOperation InsertAsync(std::string_view tableName, const Param& param,
                                             BackendCallback callback = {}) const;

    /// These two have the server make its default row.
    BackendReturnObject Insert(std::string_view tableName) const;
    BackendRequestAsyncOperation InsertAsync(std::string_view tableName, BackendCallback callback = {}) const;

    /// `inDate` is the save's log text. It and `gainData` are sent unless they are empty or "None".
    /// Alone among the blocking calls, this one shows a refusal to the player by itself.
    BackendReturnObject Update(std::string_view tableName, std::string_view inDate, const Param& param,
                               std::string_view gainData = {}) const;
    BackendRequestAsyncOperation UpdateAsync(std::string_view tableName, std::string_view inDate, const Param& param,
                                             std::string_view gainData, BackendCallback callback) const;
    BackendRequestAsyncOperation UpdateAsync(std::string_view tableName, std::string_view inDate, const Param& param,
                                             BackendCallback callback = {}) const;

    /// Stores every row, claims every post and spends the coupon in one transaction on the server, or does none of it.
    /// Each row is signed as Update signs it. Like Update, it shows a refusal to the player by itself. With a coupon,
    /// the reply's value holds what the server answered for it.
    BackendReturnObject UpdateBatch(const std::vector<BatchRow>& rows, const std::vector<BatchPost>& posts = {},
                                    std::string_view coupon = {}) const;

    /// The server keeps no such log: nothing is sent, and there is no reply.
    std::optional<BackendReturnObject> InsertLog(std::string_view logType, const Param& param) const;

    /// The game clock's time in Unix seconds.
    static std::string MakeStrCurTime();
    static std::string MakeVerificationHash(std::string_view fieldData, std::string_view curTime);
};

} // namespace varnok
