#pragma once

#include <vector>

#include "tools/chartpack/ChartSources.h"

namespace varnok::chartpack {

/// Runs the game's own loaders and then, if they all completed, every check of references and shapes.
/// It empties the registries before and after.
std::vector<ChartFault> Validate(const ChartSources& sources);

} // namespace varnok::chartpack
