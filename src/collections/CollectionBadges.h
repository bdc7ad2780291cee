#pragma once

#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// Shows while an owned item can fill a slot of the collection book.
class Collection_Once : public ContentUpdateState_Once {
public:
    explicit Collection_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::Collection, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

/// Shows while an entry of the item book has its reward waiting.
class Book_Once : public ContentUpdateState_Once {
public:
    explicit Book_Once(Show show) : ContentUpdateState_Once(eLobbyContentStateType_Once::Book, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

/// Shows while the current progress mission is done and not yet claimed.
class VarnokMission_Once : public ContentUpdateState_Once {
public:
    explicit VarnokMission_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::VarnokMission, std::move(show)) {}

    /// Also hides the lobby's mission icon once the last mission is claimed.
    void SetContentUpdateState() override;

protected:
    bool IsWaiting() const override;
};

} // namespace varnok
