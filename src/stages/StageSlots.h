#pragma once

namespace varnok {

class Lifetime;

/// Gives the stage scene its start banner and its results, for as long as `owner` lives.
void FillStageResultSlots(const Lifetime& owner);

} // namespace varnok
