/*
 * Runs a training list: the rows report their purchases here, and closing the popup saves what was
 * bought and then refreshes the lobby.
 */
#include "growth/training/SkillCenterPopup.h"

#include "growth/training/TrainingSteps.h"
#include "widgets/figures/HeroStill.h"

namespace varnok {

void SkillCenterPopup::OnCreated() {
    ShowHeroStill(*this, heroView);
}

void SkillCenterPopup::AddRow(SkillRow& row, const TrainableSkill& skill) {
    rows.push_back(&row);
    row.SetSkill(skill, [this] {
        hasBought = true;
        UpdateBasicStepState();
    });
}

void SkillCenterPopup::UpdateBasicStepState() {
    // Rows spend the same training points, so one purchase can change which buttons the others can
    // afford.
    for (SkillRow* row : rows) {
        row->UpdateBasicStepUpState();
    }
}

void SkillCenterPopup::OnClickClose() {
    SaveTraining(kind, hasBought);
    LobbyRefresh::actUpdateLobbyInfo();
    LobbyRefresh::actUpdateGuideMission();
    CPopupBase::OnClickClose();
}

} // namespace varnok
