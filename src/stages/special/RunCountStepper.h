#pragma once

#include <string>

#include "engine/view/Widget.h"

namespace varnok {

class UserData;

/// How many runs of a ticketed stage a start asks for, beside the tickets held. It never asks for more than those.
class RunCountStepper : public Widget {
public:
    using Widget::Widget;

    /// `atTop` runs when the player asks for more runs than he has tickets for.
    void SetRunCountStepper(const UserData& user, std::string_view ticket, std::string_view limitKey, Action atTop);

    int Count() const { return currentBattleCount; }
    /// Back to one run.
    void Reset();
    /// The runs asked for, and the tickets held over the limit.
    void SetCurrentBattleCount() const;

    void OnClickLeftCount();
    void OnClickRightCount();

private:
    Button leftCountButton{this, "leftCountButton", [this] { OnClickLeftCount(); }};
    Button rightCountButton{this, "rightCountButton", [this] { OnClickRightCount(); }};
    Label battleCountText{this, "battleCountText"};
    Label ticketText{this, "ticketText"};

    const UserData* userData = nullptr;
    std::string ticketType;
    int limitCount = 0;
    Action actAtTop;
    int currentBattleCount = 1;
};

} // namespace varnok
