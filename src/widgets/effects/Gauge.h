#pragma once

#include "engine/view/World.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {

/// A small bar that goes with a fighter.
class Gauge : public WorldSprite {
public:
    explicit Gauge(std::string_view fillSprite) : WorldSprite("Effect/GaugeTrack"), bar(Add<WorldSprite>(fillSprite)) {
        SetSortingOrder(DrawOrder::kGauges);
    }

    /// From 0 to 1.
    static float Share(int64_t current, int64_t full) {
        return current > 0 ? static_cast<float>(current) / static_cast<float>(full) : 0;
    }

    void Show(int64_t current, int64_t full) { bar.SetFill(Share(current, full)); }

private:
    WorldSprite& bar;
};

} // namespace varnok
