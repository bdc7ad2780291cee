#pragma once

#include "engine/view/Widget.h"
#include "rules/attendance/Calendars.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

/// One day of a login calendar: its reward, and whether it is past, today or to come. A tap claims today.
class AttendanceDay : public Widget {
public:
    using Widget::Widget;

    /// `actUpdatePopupView` redraws the whole calendar after a claim.
    void SetAttendance(const CalendarKind& calendar, int day, Action actUpdatePopupView);
    void UpdateView();
    void OnClickReceive();

private:
    void ShowReward(const AttendanceBaseTable& row);

    Label dayText{this, "dayText"};
    Picture rewardTypeImage{this, "rewardTypeImage"};
    Label rewardValueText{this, "rewardValueText"};
    Node itemRoot{this, "itemRoot"};
    Picture itemGradeImage{this, "itemGradeImage"};
    Picture itemImage{this, "itemImage"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
    Node blockPanelRoot{this, "blockPanelRoot"};
    Node currentAttendanceEffect{this, "currentAttendanceEffect"}; ///< Marks today.
    Label currentAdsCountText{this, "currentAdsCountText"};
    Button button{this, "button", [this] { OnClickReceive(); }};

    const CalendarKind* calendar = nullptr;
    int day = 0;
    Action actUpdatePopupView;
};

} // namespace varnok
