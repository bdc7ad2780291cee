#pragma once

#include <string_view>

#include "net/BackendRequestAsyncOperation.h"
#include "protocol/Param.h"

namespace varnok {

/// The charts that the game server publishes.
class BChart {
public:
    BackendReturnObject GetChartList() const;
    BackendRequestAsyncOperation GetChartList(BackendCallback callback) const;
    BackendReturnObject GetChartContents(std::string_view chartName) const;
    BackendRequestAsyncOperation GetChartContents(std::string_view chartName, BackendCallback callback) const;
};

/// The draws that the server makes.
class BProbability {
public:
    BackendRequestAsyncOperation GetProbabilityCardList(BackendCallback callback = {}) const;
    BackendReturnObject GetProbabilitys(std::string_view CardFileID, int count) const;
    /// Calls back with a refusal too, which the caller shows.
    BackendRequestAsyncOperation GetProbabilitys(std::string_view CardFileID, int count,
                                                 BackendCallback callback) const;
};

/// The player's account.
class BackendMember {
public:
    BackendReturnObject GetUserInfo() const;
    BackendRequestAsyncOperation CreateNickname(std::string_view nickname, BackendCallback callback = {}) const;
    /// The heartbeat. While nobody is signed in it is not sent, and never completes.
    BackendRequestAsyncOperation IsAccessTokenAlive(BackendCallback callback = {}) const;
};

/// Coupon codes, each redeemed once by a player.
class BCoupon {
public:
    /// Blocks. A refusal carries one of the messages of protocol/CouponTerms.h.
    BackendReturnObject UseCoupon(std::string_view couponCode) const;
    /// Blocks. Answers as UseCoupon would, and spends nothing: the coupon is spent by the save of its reward.
    BackendReturnObject PeekCoupon(std::string_view couponCode) const;
};

/// The server has no guilds: the call throws std::logic_error.
class BGuild {
public:
    void CreateGuildV3(std::string_view guildName, int goodsCount, const BackendCallback& callback) const;
};

/// What passes between the player and others.
class BSocial {
public:
    /// The mailbox.
    class BPost {
    public:
        /// With `ignoreError` a refusal reaches the callback too, and is not shown.
        BackendRequestAsyncOperation GetPostListV2(BackendCallback callback = {}, bool ignoreError = false) const;
        BackendReturnObject ReceiveAdminPostItemV2(std::string_view postIndate, bool bRankMail) const;
        BackendRequestAsyncOperation ReceiveAdminPostItemV2(std::string_view postIndate, bool bRankMail,
                                                            BackendCallback callback) const;
    };

    /// The server cannot look players up: this never calls back.
    void GetGamerIndateByNickname(std::string_view /*nickName*/, const BackendCallback& /*callback*/) const {}

    BPost Post;
    BGuild Guild;
};

/// The leader boards.
class UnionRank {
public:
    /// The boards of single players.
    class UserRank {
    public:
        BackendRequestAsyncOperation GetRankTableList(BackendCallback callback = {}) const;
        /// From first place on.
        BackendRequestAsyncOperation GetRankList(std::string_view rankUuid, int limit,
                                                 BackendCallback callback = {}) const;
        BackendRequestAsyncOperation GetMyRank(std::string_view rankUuid, BackendCallback callback = {}) const;
        /// The board's id tells the server all it needs: the table name and row date are not sent.
        BackendRequestAsyncOperation UpdateUserScore(std::string_view rankUuid, std::string_view tableName,
                                                     std::string_view rowIndate, const Param& param,
                                                     BackendCallback callback = {}) const;
        BackendRequestAsyncOperation GetRankRewardList(std::string_view rankUuid, BackendCallback callback = {}) const;
    };

    UserRank User;
};

} // namespace varnok
