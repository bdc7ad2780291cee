#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Object.h"
#include "engine/Singleton.h"

namespace varnok {

/// Opens titles as the player reaches their conditions. A title opens for good, and is marked as new. The rules are in
/// Titles.h; these are the names the rest of the game calls, on the player's own state.
class CVarnokTitleManager : public Object, public Singleton<CVarnokTitleManager> {
public:
    /// Reports a measure. Most conditions compare only the id: a stage, a level, a score. The others are about one
    /// object, and compare its count, time or rank. It saves once if any title opened, unless `isFirstData`.
    void CheckVarnokTitleOpen(std::string_view checkType, int64_t varnokTitleObjectId, float varnokTitmeObjectValue = 1,
                              bool isFirstData = false);

    /// Catches up when the player's titles are first made. It saves nothing.
    void CheckFirstData();

    /// Checks the measures that no feature reports. For each start of the lobby.
    void CheckEntryLobby();

protected:
    void OnCreated() override;
};

} // namespace varnok
