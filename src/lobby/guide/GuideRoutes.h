#pragma once

namespace varnok {

struct GuideMissionTable;

/// Whether the game has the screen on which that step of the guide is done.
bool HasGuideRoute(const GuideMissionTable& step);

/// Opens that screen, or says in a toast what stands in the way.
void FollowGuideRoute(const GuideMissionTable& step);

} // namespace varnok
