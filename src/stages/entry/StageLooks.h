#pragma once

#include <cstddef>
#include <string>

// The names and sprites by which a stage is shown. Its leader is the foe that is met last.

namespace varnok {

struct StageTable;

const std::string& StageNameOf(const StageTable& row);
const std::string& ChapterNameOf(const StageTable& row);
std::string MapPreviewOf(const StageTable& row);
std::string LeaderPortraitOf(const StageTable& row);
std::string LeaderPictureOf(const StageTable& row);

/// Where a chapter's list of stages scrolls to show the `place`-th of its `count` stages, from 0 at the top.
inline float StageScrollFraction(size_t place, size_t count) {
    return count > 1 ? static_cast<float>(place) / static_cast<float>(count - 1) : 0;
}

} // namespace varnok
