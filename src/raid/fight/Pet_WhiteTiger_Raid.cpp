/*
 * Claws with freshly rolled chances each time the cooldown ends.
 */
#include "raid/fight/Pet_WhiteTiger_Raid.h"

namespace varnok {

void Pet_WhiteTiger_Raid::DoUpdate(float deltaTime) {
    if (IsCooledDown(deltaTime)) {
        RollChances();
        Action();
    }
}

} // namespace varnok
