/*
 * Compares a shop event's sale window with a given moment, first to decide whether a tile sells,
 * then to pick the unit in which its remaining time is written.
 */
#include "rules/passes/EventTiles.h"

#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr double kHoursPerDay = 24;

} // namespace

bool IsEventTileOnSale(std::string_view eventKey, DateTime now) {
    const ShopEventPeriodTable* period = CDataManager::dicShopEventPeriodTable.Find(eventKey);
    return !period || (period->eventShopStartTime <= now && now <= period->eventShopEndTime);
}

EventTileTimeLeft GetEventTileTimeLeft(std::string_view eventKey, DateTime now) {
    const TimeSpan left = CDataManager::dicShopEventPeriodTable.At(eventKey).eventShopEndTime - now;
    if (left.TotalHours() >= kHoursPerDay) {
        // The cast drops the fraction: 47 hours left are 1.96 days and give 1.
        return {EventTileTimeLeft::Unit::Days, static_cast<int>(left.TotalDays())};
    }
    if (left.TotalHours() >= 1) {
        return {EventTileTimeLeft::Unit::Hours, static_cast<int>(left.TotalHours())};
    }
    return {EventTileTimeLeft::Unit::Countdown, 0, left.TotalSeconds()};
}

} // namespace varnok
