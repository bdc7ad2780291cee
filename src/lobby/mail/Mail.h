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

    /// The claim-all's part: pays the post and adds what it gave, for the claim-all's save scope to store with the
    /// post's claim. No popup opens.
    void SetMailGain(Gains& gains);
    void OnClickMailGain();

    const Post& GetPost() const { return post; }
    bool IsReceiveMail() const { return isReceiveMail; }

private:
    Routine RemainTimeAsync();
    /// Pays the post, with its claim joined to the open save scope.
    PostGrant Claim();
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
