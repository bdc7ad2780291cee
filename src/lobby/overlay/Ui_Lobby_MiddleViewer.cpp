/*
 * Draws the marks of the two timed upgrades on the lobby's buildings and decides what a tap on the
 * force or buff building opens. Both taps share one path: pass the lock, look up a running
 * upgrade, then visit, complete or show it. The marks hold what they last read, so they are read
 * again whenever an upgrade changes.
 */
#include "lobby/overlay/Ui_Lobby_MiddleViewer.h"

#include "core/CSpriteManager.h"
#include "growth/training/SkillScreens.h"
#include "growth/training/TimedUpgrade.h"

namespace varnok {
namespace {

/// A building whose skills rise a level by a timed upgrade.
void EnterTrainingHall(const LobbyEntrance& entrance, eSkillType skillType, TimedUpgradeMark& mark) {
    if (!entrance.PassLock()) {
        return;
    }
    const std::optional<TrainableSkill> upgrade = FindRunningUpgrade(skillType);
    if (!upgrade) {
        entrance.Visit();
    } else if (mark.IsTimeUp()) {
        // Completion comes before the mark is read, or the mark would still show the finished
        // upgrade.
        CompleteUpgrade(*upgrade);
        mark.Read(skillType);
        OpenCompletedUpgrade(*upgrade);
    } else {
        OpenRunningUpgrade(*upgrade);
    }
    entrance.TellStory();
}

} // namespace

void Ui_Lobby_MiddleViewer::SetMiddleViewer() {
    varnokTitleImage.SetSprite(CSpriteManager::GetVarnokTitleSprites("VarnokTitle_Name_1021"));
    SetForceLevelUpgrade();
    SetBuffLevelUpgrade();
}

// The event type is ignored, and other skill types leave both marks as they are.
void Ui_Lobby_MiddleViewer::UpdateMiddleViewer(eSkillLevelUpEventType /*skillLevelUpEventType*/, eSkillType skillType) {
    if (skillType == eSkillType::ForceActiveSkill) {
        SetForceLevelUpgrade();
    } else if (skillType == eSkillType::BuffActiveSkill) {
        SetBuffLevelUpgrade();
    }
}

void Ui_Lobby_MiddleViewer::OnClickForceCenter() {
    EnterTrainingHall(Entrance::kForce, eSkillType::ForceActiveSkill, *forceUpgradeMark);
}

void Ui_Lobby_MiddleViewer::OnClikBuffCenter() {
    EnterTrainingHall(Entrance::kBuff, eSkillType::BuffActiveSkill, *buffUpgradeMark);
}

} // namespace varnok
