#pragma once

#include "engine/Routine.h"
#include "engine/view/Widget.h"
#include "rules/mail/Posts.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

/// One waiting post: what it pays, how long it waits, and its claim button. Every kind of post is this row; only
/// its grant differs.
class Mail : public Widget {
public:
    using Widget::Widget;

    /// `actRefreshMailList` runs after a claim, a failed claim, and when the post expires.
    void SetMail(Post post, Action actRefreshMailList);
    void SetRemainTime();

    /// The claim-all's part: receives the post and pays it, adding what it gave. No popup opens.
    void SetMailGain(Gains& gains);
    void OnClickMailGain();

    const Post& GetPost() const { return post; }
    bool IsReceiveMail() const { return isReceiveMail; }

private:
    Routine RemainTimeAsync();
    bool IsCheckRecieveMail();
    void EndMail();

    Label mailExplainText{this, "mailExplainText"};
    Label mailPossibleReceiveTimeText{this, "mailPossibleReceiveTimeText"};
    Picture mailRewardImage{this, "mailRewardImage"};
    Label mailRewardValueText{this, "mailRewardValueText"};
    Node itemRoot{this, "itemRoot"};
    Picture itemGradeImage{this, "itemGradeImage"};
    Picture itemImage{this, "itemImage"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
    Button receiveButton{this, "receiveButton", [this] { OnClickMailGain(); }};

    Post post;
    Action actRefreshMailList;
    RoutineHandle countdown;
    bool isReceiveMail = false;
};

} // namespace varnok
