/*
 * Supplies the fixture shared by the progress tests. It registers the managers with the engine
 * that PlayerTest has already set up, and gives short access to the missions and titles of the
 * game's player.
 */
#pragma once

#include "rules/guide/CGuideMissionManager.h"
#include "rules/missions/CMissionManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/time/CPeriodManager.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "tests/state/PlayerTest.h"

namespace varnok {

/// A new player on a real server, with the managers that follow his progress.
class ProgressTest : public PlayerTest {
protected:
    // The reference belongs to the player loaded now, so ask again after LoadPlayer().
    static MissionData& Mission(std::string_view key) { return user().dicMissionDatas.At(key); }
    static bool IsTitleOpen(int id) { return user().dicVarnokTitleDatas.At(id).isOpen; }

    CPeriodManager& periods = engine.Kept().Add<CPeriodManager>();
    CGuideMissionManager& guide = engine.Kept().Add<CGuideMissionManager>();
    CMissionManager& missions = engine.Kept().Add<CMissionManager>();
    CVarnokTitleManager& titles = engine.Kept().Add<CVarnokTitleManager>();
    CRankManager& ranks = engine.Kept().Add<CRankManager>();
};

} // namespace varnok
