#pragma once

#include <cstdint>
#include <string>

#include "base/OrderedMap.h"
#include "state/records/TrainingRecords.h"

namespace varnok {

/// Whether the stat that must be trained before this one is still too low.
bool IsMindLocked(const MindStatData& mind);

/// While the guide teaches mind training, it allows one stat only.
bool IsPossibleTrainingForGuide(const MindStatData& mind);

/// The training points for the next `levels` levels, even past the cap.
int64_t GetMindTrainingPrice(const MindStatData& mind, int levels);

/// One visit to the mind hall: levels are bought in memory, and saved together at its end.
class MindTraining {
public:
    /// The full price of `mulValue` levels must be in hand, but only those below the cap are charged.
    /// False, with nothing changed, when the stat cannot be trained.
    bool Train(MindStatData& mind, int mulValue);

    /// The wallet if it is unsaved, then the records with the levels gained.
    void Save();

private:
    void GainValue(int mindStatId, int addValue) { dicGainValues[mindStatId] += addValue; }

    /// Takes the tally, as JSON text: {"300":"[gained,level,cap]"}.
    std::string GetGainValuesData();

    OrderedMap<int, int> dicGainValues;
};

} // namespace varnok
