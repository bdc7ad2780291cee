#pragma once

#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// Shows until the community page has been opened.
class NaverCafe_Once : public ContentUpdateState_Once {
public:
    explicit NaverCafe_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::NaverCafe, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

/// Shows until the news has been opened.
class Notice_Once : public ContentUpdateState_Once {
public:
    explicit Notice_Once(Show show) : ContentUpdateState_Once(eLobbyContentStateType_Once::Notice, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

/// Shows until the rankings have been opened from the lobby.
class Rank_Once : public ContentUpdateState_Once {
public:
    explicit Rank_Once(Show show) : ContentUpdateState_Once(eLobbyContentStateType_Once::Rank, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

/// Shows while a mission's reward waits.
class Mission_Once : public ContentUpdateState_Once {
public:
    explicit Mission_Once(Show show) : ContentUpdateState_Once(eLobbyContentStateType_Once::Mission, std::move(show)) {}

    /// On the game's player: whether a reward waits in any mission.
    static bool IsPossibleRewardMission();

protected:
    bool IsWaiting() const override;
};

/// Shows while a new title has not been looked at.
class VarnokTitle_Once : public ContentUpdateState_Once {
public:
    explicit VarnokTitle_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::VarnokTitle, std::move(show)) {}

    /// On the game's player: whether a title was earned and not yet looked at.
    static bool IsFirstGainVarnokTitle();

protected:
    bool IsWaiting() const override;
};

} // namespace varnok
