#pragma once

namespace varnok {

class Lifetime;

/// Gives the stage scene its start banner and its results, and each kind of stage its tab, for as long as `owner`
/// lives.
void FillStageResultSlots(const Lifetime& owner);

} // namespace varnok
