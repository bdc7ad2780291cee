/*
 * Reads and writes the player's tables on the game server. A write starts as table fields, gains
 * the row with its token and time, and then passes through Write or WriteAsync, which send it only
 * while a player is signed in. Updates add the session key and optional notes, and a batch carries
 * several rows, with mail and a coupon, in one request. Reads skip the sign-in check and go
 * directly to ZRNetManager.
 */
#include "net/GameInfoData.h"

#include "base/Extention_Method.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "net/Backend.h"
#include "net/ZRNetManager.h"
#include "protocol/SaveTerms.h"
#include "protocol/WriteToken.h"

namespace varnok {
namespace {

Json TableFields(std::string_view tableName) {
    return Json::Object({{"table", tableName}});
}

Json WithSignedRow(Json fields, const Param& param) {
    // Taken once and used for both the token and the "curtime" field. Reading the clock twice
    // could straddle a second, and the token would then not match the time sent with it.
    const std::string curTime = GameInfoData::MakeStrCurTime();
    // The same string is hashed and sent. Changing the row after this point, or serialising it
    // again in another form, would leave the token describing different text.
    const std::string fieldData = param.GetJson();
    fields.Set("field_data", fieldData);
    fields.Set("token", GameInfoData::MakeVerificationHash(fieldData, curTime));
    fields.Set("curtime", curTime);
    return fields;
}

// Empty notes are left out altogether, so the request has no "log" or "gain_data" field instead of
// a blank one.
Json WithNotes(Json fields, std::string_view log, std::string_view gainData) {
    if (!IsNoneOrEmpty(log)) {
        fields.Set("log", log);
    }
    if (!IsNoneOrEmpty(gainData)) {
        fields.Set("gain_data", gainData);
    }
    return fields;
}

Json UpdateFields(std::string_view tableName, std::string_view log, const Param& param, std::string_view gainData) {
    Json fields = WithSignedRow(TableFields(tableName).Set("inDate", ""), param);
    fields.Set("sk", CDataManager::sessionkey());
    return WithNotes(std::move(fields), log, gainData);
}

Json BatchFields(const std::vector<BatchRow>& rows, const std::vector<BatchPost>& posts, std::string_view coupon) {
    Json tables = Json::Array();
    for (const BatchRow& row : rows) {
        // Each row is signed on its own. Two rows built on either side of a second may carry
        // different times, yet each token still fits its own row.
        tables.Add(WithNotes(WithSignedRow(TableFields(row.tableName), row.row), row.log, row.gainData));
    }
    // The session key appears once for the whole batch, outside the rows.
    Json fields = Json::Object({{"sk", CDataManager::sessionkey()}});
    fields.Set(kBatchTablesField, std::move(tables));
    // Mail and coupon fields exist only when there is something to claim. Example: two rows, no
    // posts and an empty coupon give just the session key and a tables array of two.
    if (!posts.empty()) {
        Json mail = Json::Array();
        for (const BatchPost& post : posts) {
            mail.Add(Json::Object({{"msn", post.msn}, {"isRank", post.isRank}}));
        }
        fields.Set(kBatchMailField, std::move(mail));
    }
    if (!coupon.empty()) {
        fields.Set(kBatchCouponField, coupon);
    }
    return fields;
}

BackendReturnObject Write(const ZRNetAPI& cmd, Json fields) {
    if (!Backend::IsInitialized()) {
        // A local reply in the shape of a server refusal, so blocking callers can test IsSuccess
        // in the usual way although nothing was sent.
        return BackendReturnObject::GetErrorReturnObject(std::to_string(static_cast<int>(StatusCode::NotLoggedIn)),
                                                         "Nobody is signed in");
    }
    return ZRNetManager::Instance().Request(cmd, std::move(fields));
}

BackendRequestAsyncOperation WriteAsync(const ZRNetAPI& cmd, Json fields, BackendCallback callback) {
    if (!Backend::IsInitialized()) {
        // Unlike Write, this reports nothing: the callback is dropped and the empty operation does
        // not complete. Callers must not rely on the callback for clean-up while signed out.
        return {};
    }
    return ZRNetManager::Instance().RequestAsync(cmd, std::move(fields), std::move(callback));
}

} // namespace

BackendReturnObject GameInfoData::GetPrivateContents(std::string_view tableName) const {
    return ZRNetManager::Instance().Request(ZRNetAPI::DB_PRIVATE_CONTENTS, TableFields(tableName));
}

BackendRequestAsyncOperation GameInfoData::GetPrivateContentsAsync(std::string_view tableName,
                                                                   BackendCallback callback) const {
    return ZRNetManager::Instance().RequestAsync(ZRNetAPI::DB_PRIVATE_CONTENTS, TableFields(tableName),
                                                 std::move(callback));
}

BackendReturnObject GameInfoData::Insert(std::string_view tableName, const Param& param) const {
    return Write(ZRNetAPI::DB_INSERT, WithSignedRow(TableFields(tableName), param));
}

BackendRequestAsyncOperation GameInfoData::InsertAsync(std::string_view tableName, const Param& param,
                                                       BackendCallback callback) const {
    return WriteAsync(ZRNetAPI::DB_INSERT, WithSignedRow(TableFields(tableName), param), std::move(callback));
}

BackendReturnObject GameInfoData::Insert(std::string_view tableName) const {
    // No row is given, so the request names only the table and carries no token or time.
    return Write(ZRNetAPI::DB_INSERT_DEFAULT, TableFields(tableName));
}

BackendRequestAsyncOperation GameInfoData::InsertAsync(std::string_view tableName, BackendCallback callback) const {
    return WriteAsync(ZRNetAPI::DB_INSERT_DEFAULT, TableFields(tableName), std::move(callback));
}

BackendReturnObject GameInfoData::Update(std::string_view tableName, std::string_view inDate, const Param& param,
                                         std::string_view gainData) const {
    BackendReturnObject reply = Write(ZRNetAPI::DB_UPDATE, UpdateFields(tableName, inDate, param, gainData));
    if (!reply.IsSuccess()) {
        // The failure is shown here and the reply is still returned, so callers should react to it
        // without showing it again. Insert leaves the showing to its caller.
        Backend::Utils.ShowServerErrPopup(reply);
    }
    return reply;
}

BackendRequestAsyncOperation GameInfoData::UpdateAsync(std::string_view tableName, std::string_view inDate,
                                                       const Param& param, std::string_view gainData,
                                                       BackendCallback callback) const {
    return WriteAsync(ZRNetAPI::DB_UPDATE, UpdateFields(tableName, inDate, param, gainData), std::move(callback));
}

BackendRequestAsyncOperation GameInfoData::UpdateAsync(std::string_view tableName, std::string_view inDate,
                                                       const Param& param, BackendCallback callback) const {
    // The empty gainData makes WithNotes omit that field.
    return UpdateAsync(tableName, inDate, param, {}, std::move(callback));
}

BackendReturnObject GameInfoData::UpdateBatch(const std::vector<BatchRow>& rows, const std::vector<BatchPost>& posts,
                                              std::string_view coupon) const {
    BackendReturnObject reply = Write(ZRNetAPI::DB_UPDATE_BATCH, BatchFields(rows, posts, coupon));
    // The transport has already told the player of an answer that never came.
    if (!reply.IsSuccess() && !reply.IsStandIn()) {
        Backend::Utils.ShowServerErrPopup(reply);
    }
    return reply;
}

std::optional<BackendReturnObject> GameInfoData::InsertLog(std::string_view logType, const Param& param) const {
    // Writes to the local log only; no request is made, and the empty result tells callers that
    // there is no reply to inspect.
    LogInfo(Format("{0}: {1}", logType, param.GetJson()));
    return std::nullopt;
}

std::string GameInfoData::MakeStrCurTime() {
    // Whole seconds since the Unix epoch as decimal text, so 1700000000 becomes "1700000000".
    return std::to_string(CTimeManager::Now().ToUnixSeconds());
}

std::string GameInfoData::MakeVerificationHash(std::string_view fieldData, std::string_view curTime) {
    // The order changes here: this method takes the data first, MakeWriteToken the time first.
    // Both are string views, so the compiler would not notice a swap. The user number is included,
    // so the token also depends on who is logged in when it is made.
    return MakeWriteToken(CDataManager::usn(), curTime, fieldData);
}

} // namespace varnok
