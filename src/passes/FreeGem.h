#pragma once

#include <string_view>

#include "rules/badges/ContentUpdateState.h"

namespace varnok {

/// The press on the shop's free gem: while no cooldown runs, a rewarded advert, and for it the product's gems, the
/// cooldown, a notice for its end and the summary. False when a cooldown ran and nothing happened.
bool PressFreeGem(std::string_view purchaseCode);

/// Clears a cooldown that has passed, and gives the seconds still left (0 when the gem may be taken).
double CheckFreeGemCooldown();

/// Lit while the free gem may be taken.
class ShopFreeGem_Once : public ContentUpdateState_Once {
public:
    explicit ShopFreeGem_Once(Show show)
        : ContentUpdateState_Once(eLobbyContentStateType_Once::ShopFreeGem, std::move(show)) {}

protected:
    bool IsWaiting() const override;
};

} // namespace varnok
