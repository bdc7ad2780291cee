/*
 * Builds a tree of sprites from a rig's bones and poses it at draw time from the animator's
 * present clip, blended for a moment with the clip just left. The joints, orders and poses run
 * parallel to the rig's bones, so one index means the same bone in each of them. Slots group bones
 * so that they can be dressed, sorted or flashed together.
 */
#include "widgets/figures/Figure.h"

#include <cmath>

#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

constexpr int kOrdersPerSortingIndex = 10;
constexpr double kCrossFadeTime = 0.1;

// The rotation takes the shorter way round: from 350 to 10 degrees the remainder is 20, so halfway
// is 360 and not 180.
BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    constexpr float kFullTurn = 360;
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share),
            from.rotation + std::remainder(to.rotation - from.rotation, kFullTurn) * share,
            std::lerp(from.scale, to.scale, share), std::lerp(from.alpha, to.alpha, share)};
}

void Place(WorldNode& joint, const BonePose& pose) {
    joint.SetPosition({pose.x / kArtPixelsPerUnit, -pose.y / kArtPixelsPerUnit});
    joint.SetRotation(-pose.rotation);
    joint.SetScale({pose.scale, pose.scale});
    joint.SetAlpha(pose.alpha);
}

void Sample(const Rig& rig, Animator::Moment moment, std::span<BonePose> poses) {
    // The cast holds for clips set through the figure's own methods, since those come from
    // Rig::Clip.
    rig.Sample(static_cast<const RigClip&>(*moment.clip), static_cast<float>(moment.time), poses);
}

} // namespace

Figure::Figure(std::string_view rigName)
    : rig(Rig::Named(rigName)), poses(rig.bones.size()), posesLeft(rig.bones.size()) {
    shadow.SetScale({rig.shadowWidth / shadow.Size().x, 1});
    shadow.SetSoft(true);
    shadow.SetSortingOrder(DrawOrder::kShadows);
    for (const RigBone& bone : rig.bones) {
        // A parent must come before its children in the rig, or `at` throws.
        WorldNode& holder = bone.parent ? static_cast<WorldNode&>(*joints.at(*bone.parent)) : *this;
        joints.push_back(&holder.Add<WorldSprite>(bone.sprite));
        orders.push_back(bone.order);
    }
    ApplyOrders();
    SetState("Idle");
}

void Figure::SetSlotSprite(size_t slot, std::string_view sprite) {
    for (size_t index = 0; index < joints.size(); ++index) {
        if (const RigBone& bone = rig.bones[index]; bone.slot == slot) {
            joints[index]->SetSprite(sprite.empty() ? "" : std::string(sprite) + bone.suffix);
        }
    }
}

std::string Figure::SlotSprite(size_t slot) const {
    for (size_t index = 0; index < joints.size(); ++index) {
        // Only a bone without a suffix carries the slot's name as it was given.
        if (rig.bones[index].slot == slot && rig.bones[index].suffix.empty()) {
            return joints[index]->Sprite();
        }
    }
    return {};
}

void Figure::SetSlotOrder(size_t slot, int sortingIndex) {
    for (size_t index = 0; index < joints.size(); ++index) {
        if (rig.bones[index].slot == slot) {
            // Sorting index 6 and a bone order of 3 make 63.
            orders[index] = kOrdersPerSortingIndex * sortingIndex + rig.bones[index].order;
        }
    }
    ApplyOrders();
}

void Figure::SetFlash(Color flash, std::optional<size_t> spared) {
    for (size_t index = 0; index < joints.size(); ++index) {
        // A bone without a slot never equals `spared`, so it is painted too.
        if (!spared || rig.bones[index].slot != spared) {
            joints[index]->SetFlash(flash);
        }
    }
}

void Figure::OnDraw() {
    Sample(rig, animator.Now(), poses);
    const auto share = static_cast<float>(animator.TimeSinceChange() / kCrossFadeTime);
    const bool fading = animator.Left().clip && share < 1;
    if (fading) {
        Sample(rig, animator.Left(), posesLeft);
    }
    for (size_t index = 0; index < joints.size(); ++index) {
        Place(*joints[index], fading ? Blend(posesLeft[index], poses[index], share) : poses[index]);
    }
    // The shadow is no bone, so it fades with the first one; a rig needs at least one bone.
    shadow.SetAlpha(poses.front().alpha);
}

/// A node's order adds to its parent's, whereas a bone's stands alone.
void Figure::ApplyOrders() {
    for (size_t index = 0; index < joints.size(); ++index) {
        const std::optional<size_t> parent = rig.bones[index].parent;
        // A bone of order 63 on a parent of order 32 is given 31, which adds up to 63 again.
        joints[index]->SetSortingOrder(orders[index] - (parent ? orders[*parent] : 0));
    }
}

} // namespace varnok
