#include "net/GameInfoData.h"

#include "base/Extention_Method.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "net/Backend.h"
#include "net/ZRNetManager.h"
#include "protocol/WriteToken.h"

namespace varnok {
namespace {

Json TableFields(std::string_view tableName) {
    return Json::Object({{"table", tableName}});
}

Json WithSignedRow(Json fields, const Param& param) {
    const std::string curTime = GameInfoData::MakeStrCurTime();
    const std::string fieldData = param.GetJson();
    fields.Set("field_data", fieldData);
    fields.Set("token", GameInfoData::MakeVerificationHash(fieldData, curTime));
    fields.Set("curtime", curTime);
    return fields;
}

Json UpdateFields(std::string_view tableName, std::string_view log, const Param& param, std::string_view gainData) {
    Json fields = WithSignedRow(TableFields(tableName).Set("inDate", ""), param);
    fields.Set("sk", CDataManager::sessionkey());
    if (!IsNoneOrEmpty(log)) {
        fields.Set("log", log);
    }
    if (!IsNoneOrEmpty(gainData)) {
        fields.Set("gain_data", gainData);
    }
    return fields;
}

BackendReturnObject Write(const ZRNetAPI& cmd, Json fields) {
    if (!Backend::IsInitialized()) {
        return BackendReturnObject::GetErrorReturnObject(std::to_string(static_cast<int>(StatusCode::NotLoggedIn)),
                                                         "Nobody is signed in");
    }
    return ZRNetManager::Instance().Request(cmd, std::move(fields));
}

BackendRequestAsyncOperation WriteAsync(const ZRNetAPI& cmd, Json fields, BackendCallback callback) {
    if (!Backend::IsInitialized()) {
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
    return Write(ZRNetAPI::DB_INSERT_DEFAULT, TableFields(tableName));
}

BackendRequestAsyncOperation GameInfoData::InsertAsync(std::string_view tableName, BackendCallback callback) const {
    return WriteAsync(ZRNetAPI::DB_INSERT_DEFAULT, TableFields(tableName), std::move(callback));
}

BackendReturnObject GameInfoData::Update(std::string_view tableName, std::string_view inDate, const Param& param,
                                         std::string_view gainData) const {
    BackendReturnObject reply = Write(ZRNetAPI::DB_UPDATE, UpdateFields(tableName, inDate, param, gainData));
    if (!reply.IsSuccess()) {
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
    return UpdateAsync(tableName, inDate, param, {}, std::move(callback));
}

std::optional<BackendReturnObject> GameInfoData::InsertLog(std::string_view logType, const Param& param) const {
    LogInfo(Format("{0}: {1}", logType, param.GetJson()));
    return std::nullopt;
}

std::string GameInfoData::MakeStrCurTime() {
    return std::to_string(CTimeManager::Now().ToUnixSeconds());
}

std::string GameInfoData::MakeVerificationHash(std::string_view fieldData, std::string_view curTime) {
    return MakeWriteToken(CDataManager::usn(), curTime, fieldData);
}

} // namespace varnok
