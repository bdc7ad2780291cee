#pragma once

#include <vector>

#include "sdk/PlatformTypes.h"
#include "sdk/views/SdkView.h"

namespace varnok {

/// An account belongs to another player. The first choice keeps the current player, the second switches.
class ConflictView : public SdkView {
public:
    using SdkView::SdkView;

    void SetPlayers(const PlatformPlayer& current, int64_t otherPlayerId, const std::vector<ConflictLine>& summary);

private:
    Label currentPlayerText{this, "currentPlayerText"};
    Node guestWarning{this, "guestWarning"};
    Label otherPlayerText{this, "otherPlayerText"};
    Node summaryList{this, "summaryList"};
    Button keepButton{this, "keepButton", [this] { Choose(Choice::First); }};
    Button switchButton{this, "switchButton", [this] { Choose(Choice::Second); }};
};

} // namespace varnok
