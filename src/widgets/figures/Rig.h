#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/Geometry.h"

namespace varnok {

/// How a bone stands on its parent, in the art's own terms: pixels with y down, and degrees clockwise.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
    float alpha = 1;
};

/// A joint of a figure, and what is drawn on it.
struct RigBone {
    std::optional<size_t> parent;
    BonePose rest;
    std::string sprite;
    std::optional<size_t> slot; ///< It shows that slot's sprite, with `suffix` added to the name.
    std::string suffix;
    int order = 0;
};

/// The course of one property of one bone.
struct RigTrack {
    float ValueAt(float time) const;

    size_t bone = 0;
    float BonePose::*property = nullptr;
    std::vector<float> times;
    std::vector<float> values;
};

/// A clip together with what it moves.
struct RigClip : AnimationClip {
    std::vector<RigTrack> tracks;
};

/// The bones and clips of a jointed figure, as the art build wrote them. Anchors are in world units from the feet.
struct Rig {
    /// Reads it on first use, and keeps it. Throws when there is no figure of that name.
    static const Rig& Named(std::string_view name);

    /// Throws when there is none.
    const RigClip& Clip(std::string_view name) const;

    /// Fills one pose for each bone.
    void Sample(const RigClip& clip, float time, std::span<BonePose> poses) const;

    Vec2 headTop;
    Vec2 hitPoint;
    float shadowWidth = 0;
    std::vector<RigBone> bones;
    std::map<std::string, RigClip, std::less<>> clips;
};

} // namespace varnok
