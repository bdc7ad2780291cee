#pragma once

namespace varnok::server {

/// Guests who each send a save of an 8 MB row at the same moment: how many are stored and read back whole, how many
/// are told to come again, and the memory's peak.
void MeasureSimultaneousLargeSaves(int guestCount);

/// A player's saves of rows of some sizes, one after another, beside uploads that announce 8 MB bodies, send nothing
/// and come again every 14 s: how many of each size are refused.
void MeasureSavesBesideStalledUploads(int stalledCount, int secondsEach);

} // namespace varnok::server
