#include "growth/training/SkillCenterPopup.h"

#include "engine/view/World.h"
#include "growth/training/TrainingSteps.h"
#include "widgets/figures/Player_Ui.h"

namespace varnok {
namespace {

// In world units: the hero stands at the foot of his little view, and fills most of it.
constexpr float kHeroViewHalfHeight = 3.3f;
constexpr Vec2 kHeroViewCentre{-0.15f, 2.8f};

} // namespace

void SkillCenterPopup::OnCreated() {
    World& world = Add<World>(heroView);
    world.MainCamera().SetSize(kHeroViewHalfHeight);
    world.MainCamera().SetPosition(kHeroViewCentre);
    Player_Ui& hero = world.Add<Player_Ui>();
    hero.SetPlayerUi();
    // A title over a figure this small would be a smudge of unreadable letters.
    hero.varnokTitleSpriteRenderer.SetActive(false);
}

void SkillCenterPopup::AddRow(SkillRow& row, const TrainableSkill& skill) {
    rows.push_back(&row);
    row.SetSkill(skill, [this] {
        hasBought = true;
        UpdateBasicStepState();
    });
}

void SkillCenterPopup::UpdateBasicStepState() {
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
