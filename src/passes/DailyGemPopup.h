#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Routine.h"
#include "rules/badges/ContentUpdateState.h"
#include "widgets/ContentsLock.h"

namespace varnok {

struct ShopTable;

/// Today's portion of a running daily gem subscription, with the time that the subscription has left.
class DailyGemPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetDailyGemPopup(const ShopTable& row);
    void OnClickGain();
    void OnClickClose() override;

private:
    void SetRemainTime();
    Routine RemainTimeAsync(double seconds);

    Label titleText{this, "titleText"};
    Picture coinImage{this, "coinImage"};
    Label coinValue{this, "coinValue"};
    Child<ContentsLock> contentsLock{this, "contentsLock"};
    Button gainButton{this, "gainButton", [this] { OnClickGain(); }};

    const ShopTable* shopTable = nullptr;
    RoutineHandle remainTimeCoroutine;
};

/// The daily gem's badge kind; it keeps whatever it showed.
class DailyGem_Once : public ContentUpdateState_Once {
public:
    explicit DailyGem_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::DailyGem, std::move(show)) {}

    void SetContentUpdateState() override {}

protected:
    bool IsWaiting() const override { return IsActivateUpdateState(); }
};

} // namespace varnok
