/*
 * Steps a run count up and down and shows it with the ticket balance and the limit.
 * SetRunCountStepper must come before any other call that redraws, because the labels read the
 * user data it stores.
 */
#include "stages/special/RunCountStepper.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {

void RunCountStepper::SetRunCountStepper(const UserData& user, std::string_view ticket, std::string_view limitKey,
                                         Action atTop) {
    userData = &user;
    ticketType = ticket;
    limitCount = CDataManager::dicContentsLimitTable.At(std::string(limitKey)).limitCount;
    actAtTop = std::move(atTop);
    SetCurrentBattleCount();
}

void RunCountStepper::Reset() {
    currentBattleCount = 1;
    SetCurrentBattleCount();
}

void RunCountStepper::SetCurrentBattleCount() const {
    battleCountText.SetText(ToText(currentBattleCount));
    ticketText.SetText(
        Format(CDataManager::GetStrExTableLocale(TextId::FightBoss), userData->coinData[ticketType], limitCount));
}

void RunCountStepper::OnClickLeftCount() {
    currentBattleCount = std::max(currentBattleCount - 1, 1);
    SetCurrentBattleCount();
}

void RunCountStepper::OnClickRightCount() {
    // The balance is read at each tap. With 3 tickets the count climbs to 3, and a further tap
    // leaves it there and runs the action, if one was given.
    if (currentBattleCount < userData->coinData[ticketType]) {
        ++currentBattleCount;
    } else if (actAtTop) {
        actAtTop();
    }
    SetCurrentBattleCount();
}

} // namespace varnok
