#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace varnok {

enum class eLobbyContentStateType_Once {
    Book,
    NaverCafe,
    CutScene,
    StagePass,
    ShopFreeGem,
    Mission,
    SpreadTab,
    Rank,
    DailyGem,
    Collection,
    VarnokTitle,
    MonthlyAttendance,
    BeginnerAttendance,
    GameConnectReward,
    Notice,
    SeasonAttendance,
    VarnokMission,
};

/// A badge: the mark on a button while something waits behind it. It keeps what its last refresh decided.
class ContentUpdateStateBase {
public:
    /// Shows or hides the mark's picture.
    using Show = std::function<void(bool isShown)>;

    explicit ContentUpdateStateBase(Show show) : show(std::move(show)) {}
    virtual ~ContentUpdateStateBase() = default;

    virtual void SetContentUpdateState();
    bool IsActivateUpdateState() const { return isActivateUpdateState; }

protected:
    virtual bool IsWaiting() const = 0;

private:
    Show show;
    bool isActivateUpdateState = false;
};

/// A badge for something that arrives by itself, such as mail.
class ContentUpdateState_Period : public ContentUpdateStateBase {
public:
    using ContentUpdateStateBase::ContentUpdateStateBase;
};

/// A badge that its feature refreshes by kind.
class ContentUpdateState_Once : public ContentUpdateStateBase {
public:
    ContentUpdateState_Once(eLobbyContentStateType_Once kind, Show show)
        : ContentUpdateStateBase(std::move(show)), lobbyContentStateType_Once(kind) {}

    eLobbyContentStateType_Once GetLobbyContentStateType_Once() const { return lobbyContentStateType_Once; }

private:
    eLobbyContentStateType_Once lobbyContentStateType_Once;
};

/// The badge of the fold-out menu's button. It holds the badges inside the menu, and shows while any of them does.
class SpreadTab_Once : public ContentUpdateState_Once {
public:
    explicit SpreadTab_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::SpreadTab, std::move(show)) {}

    template <class Badge>
    void AddBadge(Show showBadge) {
        contentUpdateState_SpreadOnces.push_back(std::make_unique<Badge>(std::move(showBadge)));
    }

    void SetContentUpdateState() override;
    void SetContentUpdateState_One(eLobbyContentStateType_Once kind);

protected:
    bool IsWaiting() const override;

private:
    void UpdateSpreadTabState() { ContentUpdateState_Once::SetContentUpdateState(); }

    std::vector<std::unique_ptr<ContentUpdateState_Once>> contentUpdateState_SpreadOnces;
};

} // namespace varnok
