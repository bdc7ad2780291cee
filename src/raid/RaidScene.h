#pragma once

#include <array>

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
#include "raid/overlay/Ui_Raid_BottomViewer.h"
#include "raid/overlay/Ui_Raid_PlayerUiViewer.h"
#include "raid/overlay/Ui_Raid_TopViewer.h"
#include "widgets/effects/CameraShake.h"
#include "widgets/effects/MapView.h"

namespace varnok {

/// A member's skill bar: the stage hero's, casting through his place in the raid.
using PlayerSkillManager = CSkillManager;

/// The raid's own scene: the party of the raid order against the boss of the selected raid stage. Its manager decides
/// the fight; the scene brings the party in, and opens the result once the fight has ended.
class RaidScene : public SceneBase {
public:
    /// The whole entrance: the leader's run, the followers' leaps and the boss's rise.
    static constexpr float kEntranceSeconds = 4.2f;
    /// The leader's run from beyond the left edge to his place.
    static constexpr float mainCharacterDirectionTime = 1.7f;
    /// The fight's view, and the wider one of the party's run in.
    static constexpr float defaultCameraSize = Camera::kDefaultSize;
    static constexpr float flyMoveCameraSize = defaultCameraSize * 1.25f;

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
    /// What the entrance moves: each member's root, the pets' and the boss's.
    std::array<WorldNode*, CRaidManager::kPositions> playersRoots{};
    std::array<Player_Raid*, CRaidManager::kPositions> players{};
    WorldNode& enemyRoot = world.Add<WorldNode>();
    EnemyBase_Raid& enemy = enemyRoot.Add<EnemyBase_Raid>(raidStageTable);
    WorldNode& petRoot = world.Add<WorldNode>();
    CPetManager_Raid& petManager = petRoot.Add<CPetManager_Raid>();
    CRaidManager& raidManager = world.Add<CRaidManager>();

protected:
    void OnFirstShown() override;
    void OnFrame() override;

private:
    /// The party runs and leaps in, the camera draws back, and the boss rises; then the fight begins.
    Routine SetStartDirection();
    void SetStartBattle();
    /// A follower's leap to his place, `seconds` long.
    void BringIn(int position, float seconds);
    void ZoomCamera(float to, float seconds);
    void SetUi();
    void SetSkillManagers();
    void UpdateUi();

    Child<MonsterHpBar> monsterHpBar{this, "monsterHpBar"};
    Child<Ui_Raid_TopViewer> raid_TopViewer{this, "raid_TopViewer"};
    Child<Ui_Raid_BottomViewer> raid_BottomViewer{this, "raid_BottomViewer"};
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
    std::array<Child<PlayerSkillManager>, CRaidManager::kPositions> playerSkillManagers{
        {{this, "playerSkillManager0"},
         {this, "playerSkillManager1"},
         {this, "playerSkillManager2"},
         {this, "playerSkillManager3"}}};
    std::array<std::optional<RaidSkillCaster>, CRaidManager::kPositions> skillCasters;
    std::array<Child<CDynamicBuffManager>, CRaidManager::kPositions> dynamicBuffManagers{
        {{this, "dynamicBuffManager0"},
         {this, "dynamicBuffManager1"},
         {this, "dynamicBuffManager2"},
         {this, "dynamicBuffManager3"}}};
    double shownDamage = -1;
    /// The meters' rows as last shown, the pet's last: each row catches up in a frame of its own.
    std::array<RaidMeterRow, CRaidManager::kPositions + 1> shownMeters;
    int meterTurn = 0;
    int shownTime = -1;

    bool isGameEndPopupState = false;
    Tween zoom;
};

} // namespace varnok
