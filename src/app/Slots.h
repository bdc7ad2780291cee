#pragma once

namespace varnok {

class Lifetime;

/// Fills the slots through which one feature opens another that it may not include. They are empty again once `owner`
/// is gone. A slot that calls a living manager or widget is filled by that object itself.
void FillSlots(const Lifetime& owner);

} // namespace varnok
