#pragma once

#include <vector>

#include "rules/rewards/Gains.h"
#include "widgets/rewards/ContentInfo.h"

namespace varnok {

std::vector<ContentInfo> ToContentInfos(const Gains& gains);

/// The summary of what a reward gave; nothing when it gave nothing to list.
void ShowGains(const Gains& gains);

} // namespace varnok
