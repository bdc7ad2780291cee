#pragma once

#include <cstdint>
#include <string>

#include "state/records/TrainingRecords.h"

namespace varnok {

/// Whether the stat that must be trained before this one is still too low.
bool IsMindLocked(const MindStatData& mind);

/// While the guide teaches mind training, it allows one stat only.
bool IsPossibleTrainingForGuide(const MindStatData& mind);

/// The training points for the next `levels` levels, even past the cap.
int64_t GetMindTrainingPrice(const MindStatData& mind, int levels);

/// Levels are bought in memory, and saved together when the mind hall closes. What they gained is kept with the
/// player's records, so that levels bought on a screen that went without its close are sent with the next save.
class MindTraining {
public:
    /// The full price of `mulValue` levels must be in hand, but only those below the cap are charged.
    /// False, with nothing changed, when the stat cannot be trained.
    bool Train(MindStatData& mind, int mulValue);

    /// The wallet if it is unsaved, and the records with the levels gained, in one request.
    void Save();

private:
    static void GainValue(int mindStatId, int addValue);

    /// Takes the tally, as JSON text: {"300":"[gained,level,cap]"}.
    static std::string GetGainValuesData();
};

} // namespace varnok
