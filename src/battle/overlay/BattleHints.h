#pragma once

#include "engine/view/Node.h"
#include "rules/preferences/PreferenceKeys.h"

namespace varnok {

/// A hint at a button waits until the player has two stages behind him, and shows until he has pressed that button.
bool IsBattleHintDue(std::string_view preferenceKey);

/// Hides the hint for good.
void DismissBattleHint(std::string_view preferenceKey, const Node& hint);

} // namespace varnok
