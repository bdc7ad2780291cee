#pragma once

#include <array>
#include <string_view>

namespace varnok {

/// A column of the table "StageData", and the first stage of its kind, at which a new player stands.
struct StageColumn {
    std::string_view name;
    int initialValue;
};

inline constexpr std::array<StageColumn, 13> kStageDataColumns = {{
    {"normalPossibleStage", 1},
    {"hardPossibleStage", 1},
    {"riftPossibleStage", 1},
    {"swordPossibleStage", 1001},
    {"axePossibleStage", 2001},
    {"spearPossibleStage", 3001},
    {"macePossibleStage", 4001},
    {"wantedPossibleStage", 1},
    {"raidPossibleStageType1", 1},
    {"thiefPossibleStage", 1},
    {"riftHardPossibleStage", 1},
    {"tripPossibleStage", 1},
    {"prisonPossibleStage", 1},
}};

} // namespace varnok
