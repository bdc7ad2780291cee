/*
 * Pays gems for time played, on three tracks per row of the guest book table. A track is open once
 * the play time reaches the row and its claim flag is unset; the single claim, the claim of
 * everything and the badge check all go by these two facts. FieldsOf maps a track to its amount,
 * flag and log entry, so the rest of the code needs no case per track.
 */
#include "rules/rewards/PlayTimeReward.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr PlayTimeTrack kTracks[] = {PlayTimeTrack::Free, PlayTimeTrack::Ads, PlayTimeTrack::Purchase};

/// Where each track keeps its amount and its claim, and how its save is described.
struct TrackFields {
    // Pointers to members: they name a column or a flag, and are applied to a given row or record
    // with .* or ->*.
    int GuestBookTable::*amount;
    bool GameConnectRewardData::*claimed;
    eLogCategory description;
};

const TrackFields& FieldsOf(PlayTimeTrack track) {
    static const TrackFields kFields[] = {
        {&GuestBookTable::freeRewardValue, &GameConnectRewardData::isGetFree, eLogCategory::GameConnectRewardFree},
        {&GuestBookTable::adsRewardValue, &GameConnectRewardData::isGetRewardAds, eLogCategory::GameConnectRewardAds},
        {&GuestBookTable::purchaseRewardValue, &GameConnectRewardData::isGetPurchase,
         eLogCategory::GameConnectRewardPurchase},
    };
    // The track's number is the index, so the rows above must keep the order of PlayTimeTrack:
    // Free, Ads, Purchase.
    return kFields[static_cast<int>(track)];
}

GameConnectRewardData& RecordOf(UserData& user, const GuestBookTable& row) {
    GameConnectRewardData& record = user.dicGameConnectRewardDatas[row.guestBookTimeId];
    // Written on every access, so that a record just made for this row carries its id too.
    record.connectTimeId = row.guestBookTimeId;
    return record;
}

} // namespace

int GetPlayTimeAmount(const GuestBookTable& row, PlayTimeTrack track) {
    return row.*FieldsOf(track).amount;
}

bool IsPlayTimeClaimed(const UserData& user, const GuestBookTable& row, PlayTimeTrack track) {
    const GameConnectRewardData* record = user.dicGameConnectRewardDatas.Find(row.guestBookTimeId);
    // No record for the row means that none of its tracks has been claimed.
    return record && record->*FieldsOf(track).claimed;
}

bool IsPossibleDirectGain(const UserData& user, const GuestBookTable& row, PlayTimeTrack track) {
    // The row's id is itself the play time needed, in seconds, and reaching it exactly is enough.
    return !IsPlayTimeClaimed(user, row, track) && user.gameConnectTimeData.gameConnectTime() >= row.guestBookTimeId;
}

int64_t ClaimPlayTimeReward(UserData& user, const GuestBookTable& row, PlayTimeTrack track) {
    SaveTogether together(user);
    const int amount = GetPlayTimeAmount(row, track);
    user.coinData.AddCoin("Gem", amount);
    // The flag is set before the claims are saved below; otherwise the track would still be open
    // after the gems were paid.
    RecordOf(user, row).*FieldsOf(track).claimed = true;
    user.SetCoinData(true, LogCategory::Log(eLogCategory::GameConnectReward, FieldsOf(track).description),
                     Format("{0}분", row.guestBookTimeId / kSecondsPerMinute));
    user.SetGameConnectRewardData(true);
    return amount;
}

int64_t ClaimAllPlayTimeRewards(UserData& user) {
    SaveTogether together(user);
    int64_t sum = 0;
    for (const auto& [seconds, row] : CDataManager::dicGuestBookTable) {
        for (const PlayTimeTrack track : kTracks) {
            if (IsPossibleDirectGain(user, row, track)) {
                // Marking and adding up happen together, and the wallet is touched once after the
                // loops. Open tracks worth 10 and 20 make one payment of 30.
                RecordOf(user, row).*FieldsOf(track).claimed = true;
                sum += GetPlayTimeAmount(row, track);
            }
        }
    }
    // With nothing to pay, neither the wallet nor the claims are saved.
    if (sum > 0) {
        user.coinData.AddCoin("Gem", sum);
        user.SetCoinData(true, LogCategory::Log(eLogCategory::GameConnectReward, eLogCategory::GameConnectRewardAll));
        user.SetGameConnectRewardData(true);
    }
    return sum;
}

bool IsPossibleGain(const UserData& user) {
    for (const auto& [seconds, row] : CDataManager::dicGuestBookTable) {
        for (const PlayTimeTrack track : kTracks) {
            if (IsPossibleDirectGain(user, row, track)) {
                // One open track is enough, so the search stops at the first.
                return true;
            }
        }
    }
    return false;
}

} // namespace varnok
