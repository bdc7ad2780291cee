#pragma once

#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/view/World.h"
#include "widgets/figures/Rig.h"

namespace varnok {

/// The motions of a fighter.
enum class eAnimatorState { Idle = -1, Run, Attack1, Attack2, Critical, Dead, Jump };

/// A jointed figure with its shadow, standing on its origin. It is posed only when it is drawn.
class Figure : public WorldNode {
public:
    /// The sorting orders that one figure takes up: figures this far apart never mingle.
    static constexpr int kOrderSpan = 100;

    /// Starts in the clip "Idle". Throws when there is no figure of that name.
    explicit Figure(std::string_view rigName);

    // The animator's operations, by the name of a clip.
    void SetState(std::string_view clip) { animator.SetState(rig.Clip(clip)); }
    void Trigger(std::string_view clip) { animator.Trigger(rig.Clip(clip)); }
    void SetFinalState(std::string_view clip) { animator.SetFinalState(rig.Clip(clip)); }

    /// Dresses the bones of a slot. An empty name shows nothing.
    void SetSlotSprite(size_t slot, std::string_view sprite);
    std::string SlotSprite(size_t slot) const;
    void SetSlotOrder(size_t slot, int sortingIndex);

    /// Paints it in one colour, as strongly as that colour's alpha, but for the slot `spared`.
    void SetFlash(Color flash, std::optional<size_t> spared = {});
    void ClearFlash() { SetFlash(kWhite.WithAlpha(0)); }

    const Rig& rig;
    Animator& animator = Add<Animator>();
    WorldSprite& shadow = Add<WorldSprite>("Effect/Shadow");

protected:
    void OnDraw() override;

private:
    void ApplyOrders();

    std::vector<WorldSprite*> joints;
    std::vector<int> orders;
    std::vector<BonePose> poses;
    std::vector<BonePose> posesLeft;
};

} // namespace varnok
