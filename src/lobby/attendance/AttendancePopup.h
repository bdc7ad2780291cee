#pragma once

#include "core/popups/CPopupBase.h"
#include "lobby/attendance/AttendanceDay.h"
#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// A login calendar: the beginner's week, the month or the season, each in a template of its own.
class AttendancePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// What a calendar's popup needs besides its kind.
    struct Screen {
        const CalendarKind* calendar;
        std::string_view templateName;
        eLobbyContentStateType_Once badge;
        bool isInMenu; ///< Its badge is inside the fold-out menu.
    };
    static const Screen kBeginner;
    static const Screen kMonthly;
    static const Screen kSeason;

    static void Open(const Screen& screen);

    void SetPopup(const Screen& screen);
    /// Every cell's redraw after a claim.
    void UpdateView();
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    /// Today's week, for the season's long list.
    void SetScroll();

    List dayRoot{this, "dayRoot"};

    const Screen* screen = nullptr;
    std::vector<AttendanceDay*> liDays;
};

} // namespace varnok
