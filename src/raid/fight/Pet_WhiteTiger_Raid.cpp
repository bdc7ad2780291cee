#include "raid/fight/Pet_WhiteTiger_Raid.h"

namespace varnok {

void Pet_WhiteTiger_Raid::DoUpdate(float deltaTime) {
    if (!isStart) {
        return;
    }
    timeCheck += deltaTime;
    if (timeCheck < cooldown) {
        return;
    }
    RollChances();
    Action();
    timeCheck = 0;
}

} // namespace varnok
