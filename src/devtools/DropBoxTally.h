#pragma once

#include <map>
#include <string_view>

#include "base/RandomSource.h"

namespace varnok {

/// How often each item came out of many draws from one drop box: the tool of CItemDropBoxTestManager.
namespace DropBoxTally {

inline constexpr int kDraws = 100'000;

/// Every item of the box, with the number of times it was drawn. Empty for a text that is no box id, or a box that
/// the chart lacks.
std::map<int, int> Run(std::string_view typedBoxId, RandomSource& random = RandomSource::Shared(), int draws = kDraws);

} // namespace DropBoxTally
} // namespace varnok
