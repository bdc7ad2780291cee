#pragma once

#include "widgets/ContentsLock.h"
#include "widgets/GuideFingers.h"

namespace varnok {

/// The seal that switches auto battle, and spins while it is on. It is locked below a player level.
class AutoBattleButton : public Widget {
public:
    using Widget::Widget;

    void SetAutoBattleButton();

private:
    void SetAutoBattle();
    void OnClickAutoBattle();

    Button autoButton{this, "autoButton", [this] { OnClickAutoBattle(); }};
    Node autoIcon{this, "autoIcon"};
    Child<ContentsLock> contentsLock{this, "contentsLock"};
    Child<GuideFingers> autoBattleGuideFinger{this, "autoBattleGuideFinger"};
};

} // namespace varnok
