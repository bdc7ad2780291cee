#pragma once

// Every calculator. They read the player's state and the charts, keep nothing, and work everything out on each call.

#include "rules/stats/Calculator_Attack.h"
#include "rules/stats/Calculator_BattleScore.h"
#include "rules/stats/Calculator_Common.h"
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"
#include "rules/stats/StatCalculators.h"
