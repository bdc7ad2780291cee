#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "base/eSound.h"
#include "net/eLogCategory.h"
#include "rules/LobbyRefresh.h"

namespace varnok {

class UserData;
struct RewardAdsData;

/// All that sets the training of forces apart from that of buffs, their charts aside.
struct SkillKind {
    static const SkillKind kForce;
    static const SkillKind kBuff;

    void SaveRecords() const;
    /// `event` is one of the three below; `description` is in Korean.
    void SaveWallet(eLogCategory event, std::string_view description = {}) const;

    eSkillType type;
    bool (UserData::*save)(bool isUpdate);

    eLogCategory logCategory;
    eLogCategory closeEvent;
    eLogCategory upgradeEvent;
    eLogCategory gemFinishEvent;

    std::string_view stepMission;
    std::string_view upgradeMission;
    eSound stepSound;
    eSound upgradeSound;

    DateTime RewardAdsData::*videoCooldownEnd;
    std::string_view videoCutConst;
    std::string_view videoCooldownConst;
    std::string_view videoAnalyticsName;
};

} // namespace varnok
