#pragma once

#include <array>

#include "battle/overlay/AutoBattleButton.h"
#include "battle/overlay/MonsterHpBar.h"
#include "battle/skills/CSkillManager.h"
#include "core/scenes/SceneBase.h"
#include "engine/Slot.h"
#include "engine/view/World.h"
#include "raid/CRaidManager.h"
#include "raid/RaidDamageCalculatorViewer.h"
#include "raid/RaidSkillCaster.h"
#include "raid/fight/CPetManager_Raid.h"
#include "raid/fight/EnemyBase_Raid.h"
#include "raid/fight/Player_Raid.h"
#include "raid/overlay/Ui_Raid_PlayerUiViewer.h"
#include "raid/overlay/Ui_Raid_TopViewer.h"
#include "widgets/effects/CameraShake.h"
#include "widgets/effects/MapView.h"

namespace varnok {

/// The raid's own scene: the party of the raid order against the boss of the selected raid stage. Its manager decides
/// the fight; the scene brings the party in, and opens the result once the fight has ended.
class RaidScene : public SceneBase {
public:
    /// The whole entrance: the leader's run, the followers' leaps and the boss's rise.
    static constexpr float kEntranceSeconds = 4.2f;

    explicit RaidScene(const WidgetSource& source);

    /// Fills the scene that is being loaded.
    static void Build();

    eScene scene() const override { return eScene::RaidScene; }
    /// The fight is never left halfway: its result is what spends the ticket.
    bool OnBackButton() override { return true; }

    /// Opens the result of an ended attempt, with the leader's status and the meters as they ended.
    static inline Slot<void(const RaidOutcome& outcome, const RaidMeters& meters, const CharacterStatus& leader)>
        actOpenResult;

    const RaidStageTable& raidStageTable;
    World& world = Add<World>(Node::Of(Layer::World));
    CameraShake& cameraShake = Add<CameraShake>(world.MainCamera());
    MapView& mapView = world.Add<MapView>(raidStageTable.mapName, world.MainCamera());
    std::array<Player_Raid*, CRaidManager::kPositions> players{};
    EnemyBase_Raid& enemy = world.Add<EnemyBase_Raid>(raidStageTable);
    CPetManager_Raid& petManager = world.Add<CPetManager_Raid>();
    CRaidManager& raidManager = world.Add<CRaidManager>();

protected:
    void OnFirstShown() override;
    void OnFrame() override;

private:
    Routine SetStartDirection();
    void SetUi();
    void SetSkillManagers();
    void UpdateUi();

    Child<MonsterHpBar> monsterHpBar{this, "monsterHpBar"};
    Child<Ui_Raid_TopViewer> topViewer{this, "topViewer"};
    Label remainTimeText{this, "remainTimeText"};
    Node raidDamageCalculatorRoot{this, "raidDamageCalculatorRoot"};
    std::array<Child<RaidDamageCalculatorViewer>, CRaidManager::kPositions> raidDamageCalculatorViewers{
        {{this, "raidDamageCalculatorViewer0"},
         {this, "raidDamageCalculatorViewer1"},
         {this, "raidDamageCalculatorViewer2"},
         {this, "raidDamageCalculatorViewer3"}}};
    Child<RaidDamageCalculatorViewer> whiteTigerCalculatorViewer{this, "whiteTigerCalculatorViewer"};
    std::array<Child<Ui_Raid_PlayerUiViewer>, CRaidManager::kPositions> raid_PlayerUiViewer{
        {{this, "raid_PlayerUiViewer0"},
         {this, "raid_PlayerUiViewer1"},
         {this, "raid_PlayerUiViewer2"},
         {this, "raid_PlayerUiViewer3"}}};
    // Every member's bar casts by itself; only the leader's is seen, and only it waits for auto battle.
    std::array<Child<CSkillManager>, CRaidManager::kPositions> playerSkillManagers{{{this, "playerSkillManager0"},
                                                                                    {this, "playerSkillManager1"},
                                                                                    {this, "playerSkillManager2"},
                                                                                    {this, "playerSkillManager3"}}};
    std::array<std::optional<RaidSkillCaster>, CRaidManager::kPositions> skillCasters;
    Child<CDynamicBuffManager> dynamicBuffManager{this, "dynamicBuffManager"};
    Child<AutoBattleButton> autoBattleButton{this, "autoBattleButton"};
    double shownDamage = -1;
    int shownTime = -1;

    bool isGameEndPopupState = false;
};

} // namespace varnok
