/*
 * Fills the view with both player numbers, a warning if the current player is a guest, and one row
 * for each line of the summary.
 */
#include "sdk/views/ConflictView.h"

#include "base/Format.h"
#include "sdk/views/SdkText.h"

namespace varnok {

void ConflictView::SetPlayers(const PlatformPlayer& current, int64_t otherPlayerId,
                              const std::vector<ConflictLine>& summary) {
    currentPlayerText.SetText(Format(TextOf(SdkText::PlayerNumber), current.playerId));
    guestWarning.SetActive(CorvexExtention::IsGuest(current));
    otherPlayerText.SetText(Format(TextOf(SdkText::PlayerNumber), otherPlayerId));
    // Rows are added and never cleared, so call this once per view.
    for (const ConflictLine& line : summary) {
        Widget& row = Spawn<Widget>(summaryList, "ConflictSummaryRow");
        Label(&row, "labelText").SetText(line.label);
        Label(&row, "valueText").SetText(line.value);
    }
}

} // namespace varnok
