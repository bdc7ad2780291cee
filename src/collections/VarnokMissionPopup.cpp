/*
 * Shows the mission chain as a list of rows and scrolls to the current link. The user's mission
 * number is the index of that link, and after a claim only the two rows it affects are refilled.
 */
#include "collections/VarnokMissionPopup.h"

#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// The share of the list that one row scrolls.
constexpr float kRowScroll = 0.037f;

} // namespace

void VarnokMissionPopup::SetVarnokMissionPopup() {
    const auto& chain = CDataManager::liVarnokMissionTable;
    const int current = CDataManager::userData().guideMissionData.varnokMissionNumber;
    while (varnokMissionInfos.size() < chain.size()) {
        varnokMissionInfos.push_back(&Spawn<VarnokMissionInfo>(missionRoot.Content()));
    }
    for (int row = 0; row < std::ssize(chain); ++row) {
        // With `current` at 3, rows 0 to 2 are complete, row 3 is current and the rest are locked.
        varnokMissionInfos[row]->SetVarnokMissionInfo(chain[row], row < current, row == current,
                                                      [this] { UpdateVarnokMission(); });
    }
    float scroll = 0;
    if (current > 0) {
        // Leaves one finished row above the current one: link 5 scrolls to 4 * 0.037 = 0.148. The
        // last link goes to the very end.
        scroll = current + 1 == std::ssize(chain) ? 1.0f : static_cast<float>(current - 1) * kRowScroll;
    }
    missionRoot.SetScrollFraction(scroll);
}

void VarnokMissionPopup::UpdateVarnokMission() {
    const auto& chain = CDataManager::liVarnokMissionTable;
    // The claim has already advanced the number: at 4, row 3 becomes complete and row 4 current.
    // After the last link there is no next row to fill.
    const int claimed = CDataManager::userData().guideMissionData.varnokMissionNumber - 1;
    const Action refresh = [this] { UpdateVarnokMission(); };
    varnokMissionInfos[claimed]->SetVarnokMissionInfo(chain[claimed], true, false, refresh);
    if (claimed + 1 < std::ssize(chain)) {
        varnokMissionInfos[claimed + 1]->SetVarnokMissionInfo(chain[claimed + 1], false, true, refresh);
    }
}

} // namespace varnok
