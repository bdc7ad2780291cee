#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace varnok {

/// Whether the shop's tile of an event product is on sale at `now`: inside its event's sale window, both ends
/// included. A product whose event has no window stays on sale.
bool IsEventTileOnSale(std::string_view eventKey, DateTime now);

/// How a tile writes the sale's time left: whole days from a day on, whole hours from an hour on, and below that a
/// countdown of `seconds`.
struct EventTileTimeLeft {
    enum class Unit { Days, Hours, Countdown };

    Unit unit;
    int value = 0;      ///< The days or hours.
    double seconds = 0; ///< The countdown's start.
    bool operator==(const EventTileTimeLeft&) const = default;
};

/// Only for an event that has a window.
EventTileTimeLeft GetEventTileTimeLeft(std::string_view eventKey, DateTime now);

} // namespace varnok
