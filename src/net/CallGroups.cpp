/*
 * Maps each group of server calls to a command and its JSON fields, then hands both to
 * ZRNetManager. Small helpers build the fields, so that the blocking and non-blocking forms of a
 * call share the same names. Request returns the reply directly, while RequestAsync takes the
 * callback and returns an operation. Calls that need the player's number or session key read them
 * from CDataManager at the moment of the call.
 */
#include "net/CallGroups.h"

#include "data/CDataManager.h"
#include "net/ZRNetManager.h"
#include "protocol/SaveTerms.h"

namespace varnok {
namespace {

// Places are counted from 1, so this offset makes a rank list begin at the top.
constexpr int kFirstPlace = 1;
constexpr int64_t kNoUser = 0; ///< The user number before the game's login.

ZRNetManager& Client() {
    return ZRNetManager::Instance();
}

// The format is fixed here, so callers supply only the file name.
Json ChartFields(std::string_view file) {
    return Json::Object({{"file", file}, {"format", "raw"}});
}

Json DrawFields(std::string_view cardFileId, int count) {
    return Json::Object({{"CardFileID", cardFileId}, {"count", count}});
}

// The flag travels as the number 1 or 0, not as a JSON boolean. Both forms of
// ReceiveAdminPostItemV2 build their fields here and so cannot drift apart.
Json PostFields(std::string_view postIndate, bool isRankMail) {
    return Json::Object({{"msn", postIndate}, {"is_rank", isRankMail ? 1 : 0}});
}

Json BoardFields(std::string_view rankUuid) {
    return Json::Object({{"rid", rankUuid}});
}

} // namespace

BackendReturnObject BChart::GetChartList() const {
    // This form sends no fields at all, whereas the callback form names the file "file_version".
    // Keep the difference in mind when replacing one with the other.
    return Client().Request(ZRNetAPI::DB_CHART_LIST, std::nullopt);
}

BackendRequestAsyncOperation BChart::GetChartList(BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_CHART_LIST, ChartFields("file_version"), std::move(callback));
}

BackendReturnObject BChart::GetChartContents(std::string_view chartName) const {
    return Client().Request(ZRNetAPI::DB_CHART_CONTENTS, ChartFields(chartName));
}

BackendRequestAsyncOperation BChart::GetChartContents(std::string_view chartName, BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_CHART_CONTENTS, ChartFields(chartName), std::move(callback));
}

BackendRequestAsyncOperation BProbability::GetProbabilityCardList(BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_PROBABILITY_LIST, std::nullopt, std::move(callback));
}

BackendReturnObject BProbability::GetProbabilitys(std::string_view CardFileID, int count) const {
    // Unlike the callback form, this hands the reply straight back to the caller, who has to check
    // it for a refusal.
    return Client().Request(ZRNetAPI::DB_PROBABILITYS, DrawFields(CardFileID, count));
}

BackendRequestAsyncOperation BProbability::GetProbabilitys(std::string_view CardFileID, int count,
                                                           BackendCallback callback) const {
    // The draw's reader tells the player of a refusal, and lets its caller undo what it did at the tap.
    return Client().RequestAsync(ZRNetAPI::DB_PROBABILITYS, DrawFields(CardFileID, count), std::move(callback), true);
}

BackendReturnObject BackendMember::GetUserInfo() const {
    // Sends an empty JSON object, which is distinct from the std::nullopt passed by calls such as
    // GetChartList.
    return Client().Request(ZRNetAPI::DB_USER_INFO, Json::Object());
}

BackendRequestAsyncOperation BackendMember::CreateNickname(std::string_view nickname, BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_CREATE_NICKNAME, Json::Object({{"nickname", nickname}}),
                                 std::move(callback));
}

BackendRequestAsyncOperation BackendMember::IsAccessTokenAlive(BackendCallback callback) const {
    // Until the game's login has given a session, there is none to keep alive: the load that follows the login starts
    // the heartbeats.
    const PlatformIdentity identity = ZRNetManager::actGetIdentity();
    // Both conditions matter: a player can be signed in to the platform while usn is still
    // kNoUser. The operation returned then is empty and the callback is dropped, so a routine that
    // awaits it is not resumed.
    if (!identity.IsSigned() || CDataManager::usn() == kNoUser) {
        return {};
    }
    // Read on each heartbeat, so a session key replaced by a later login is picked up without
    // further work.
    Json data = Json::Object({{"sk", CDataManager::sessionkey()}, {"appid", identity.appId}});
    return Client().RequestAsync(ZRNetAPI::GM_HEARTBEAT, std::move(data), std::move(callback));
}

BackendReturnObject BCoupon::UseCoupon(std::string_view couponCode) const {
    return Client().Request(ZRNetAPI::DB_COUPON_USE, Json::Object({{"coupon", couponCode}}));
}

BackendReturnObject BCoupon::PeekCoupon(std::string_view couponCode) const {
    Json fields = Json::Object({{"coupon", couponCode}});
    // The only difference from UseCoupon, as both send DB_COUPON_USE. Without this field the
    // request would be an ordinary redemption and the code would be spent.
    fields.Set(kCouponPeekField, "1");
    return Client().Request(ZRNetAPI::DB_COUPON_USE, std::move(fields));
}

void BGuild::CreateGuildV3(std::string_view /*guildName*/, int /*goodsCount*/,
                           const BackendCallback& /*callback*/) const {
    // Thrown before anything is sent, so the callback never runs and the caller has to handle the
    // exception.
    throw std::logic_error("Guilds are not implemented by the game server");
}

BackendRequestAsyncOperation BSocial::BPost::GetPostListV2(BackendCallback callback, bool ignoreError) const {
    // ignoreError is passed on as the last argument of RequestAsync, the same position in which
    // GetProbabilitys passes true.
    return Client().RequestAsync(ZRNetAPI::DB_MAIL_GET_LIST, Json::Object({{"usn", CDataManager::usn()}}),
                                 std::move(callback), ignoreError);
}

BackendReturnObject BSocial::BPost::ReceiveAdminPostItemV2(std::string_view postIndate, bool bRankMail) const {
    return Client().Request(ZRNetAPI::DB_MAIL_RECEIVE, PostFields(postIndate, bRankMail));
}

BackendRequestAsyncOperation BSocial::BPost::ReceiveAdminPostItemV2(std::string_view postIndate, bool bRankMail,
                                                                    BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_MAIL_RECEIVE, PostFields(postIndate, bRankMail), std::move(callback));
}

BackendRequestAsyncOperation UnionRank::UserRank::GetRankTableList(BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_RANK_TABLE_LIST, Json::Object(), std::move(callback));
}

BackendRequestAsyncOperation UnionRank::UserRank::GetRankList(std::string_view rankUuid, int limit,
                                                              BackendCallback callback) const {
    // Example: a limit of 50 sends the board's id with limit 50 and offset 1, which asks for the
    // first 50 places.
    Json data = BoardFields(rankUuid).Set("limit", limit).Set("offset", kFirstPlace);
    return Client().RequestAsync(ZRNetAPI::DB_RANK_LIST, std::move(data), std::move(callback));
}

BackendRequestAsyncOperation UnionRank::UserRank::GetMyRank(std::string_view rankUuid, BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_MY_RANK, BoardFields(rankUuid), std::move(callback));
}

BackendRequestAsyncOperation UnionRank::UserRank::UpdateUserScore(std::string_view rankUuid,
                                                                  std::string_view /*tableName*/,
                                                                  std::string_view /*rowIndate*/, const Param& param,
                                                                  BackendCallback callback) const {
    // The score travels as the JSON of param under "field_data", next to the board's id.
    Json data = BoardFields(rankUuid).Set("field_data", param.GetJson());
    return Client().RequestAsync(ZRNetAPI::DB_UPDATE_USER_SCORE, std::move(data), std::move(callback));
}

BackendRequestAsyncOperation UnionRank::UserRank::GetRankRewardList(std::string_view rankUuid,
                                                                    BackendCallback callback) const {
    return Client().RequestAsync(ZRNetAPI::DB_RANK_REWARD_LIST, BoardFields(rankUuid), std::move(callback));
}

} // namespace varnok
