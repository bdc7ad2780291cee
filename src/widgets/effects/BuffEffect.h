#pragma once

#include "engine/view/World.h"

namespace varnok {

/// The aura of a running buff, about a fighter's feet. It starts hidden.
class BuffEffect : public WorldNode {
public:
    BuffEffect();

    /// "Red", "Blue", "Green", "Purple" or "Pet"; with any other colour it keeps the last.
    void SetBuffEffect(int buffId, std::string_view buffColor);
    void ResetBuffEffect() { SetActive(false); }

    /// Puts the ring, which starts before the fighter, behind him.
    void ChangeSortingOrder() { ring.SetSortingOrder(0); }

protected:
    void OnFrame() override;
    void OnDraw() override;

private:
    WorldSprite& flame = Add<WorldSprite>();
    WorldSprite& ring = Add<WorldSprite>();
    float age = 0;
};

} // namespace varnok
