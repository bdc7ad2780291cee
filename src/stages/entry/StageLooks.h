#pragma once

#include <string>

// The names and sprites by which a stage is shown. Its leader is the foe that is met last.

namespace varnok {

struct StageTable;

const std::string& StageNameOf(const StageTable& row);
const std::string& ChapterNameOf(const StageTable& row);
std::string MapPreviewOf(const StageTable& row);
std::string LeaderPortraitOf(const StageTable& row);
std::string LeaderPictureOf(const StageTable& row);

} // namespace varnok
