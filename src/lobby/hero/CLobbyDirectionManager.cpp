#include "lobby/hero/CLobbyDirectionManager.h"

#include "collections/VarnokTitlePopup.h"
#include "core/CSoundManager.h"
#include "core/ChatSlots.h"
#include "engine/view/SceneRest.h"
#include "stages/entry/BattleStart.h"
#include "state/StateSlots.h"

namespace varnok {
namespace {

constexpr float kPixelsPerUnit = 40;
constexpr float kCameraSize = 360 / kPixelsPerUnit;

// From the middle of the canvas. The first and the last lie beyond the edges of the widest screen.
constexpr float kStartX = -880 / kPixelsPerUnit;
constexpr float kIdleX = 20 / kPixelsPerUnit;
constexpr float kBattleX = 920 / kPixelsPerUnit;
// His soles leave room for his title above the dock's icons, which rise to 634 on a canvas 720 high; a taller one
// leaves more.
constexpr float kGroundY = -244 / kPixelsPerUnit;

constexpr Vec2 kTitleScale{1, 1}; // Readable, though he is smaller here than in a battle.
// Above his head the halls stand behind him, and across his chest the title would hide what he wears, so it lies on
// the ground at his feet, as a plate on a statue's plinth: its stroke runs from his soles to some 6 pixels above the
// dock's icons.
constexpr Vec2 kTitleAtFeet{0, -12 / kPixelsPerUnit};
constexpr float kWalkSeconds = 2;
// It shows only while he stands: on his way in it would pass under the chat's bar, and on his way out under the dock's
// icons and the battle button.
constexpr float kTitleFadeSeconds = 0.25f;

} // namespace

CLobbyDirectionManager::CLobbyDirectionManager(const Node& field)
    : world(Add<World>(field)), lobbyPlayer(world.Add<Player_Ui>()) {}

void CLobbyDirectionManager::OnCreated() {
    world.MainCamera().SetSize(kCameraSize);
    lobbyPlayer.SetPosition({kStartX, kGroundY});
    lobbyPlayer.SetPlayerUi();
    BattleStart::actLeaveLobby.Set(*this, [this](Action onArrived) { OnIdleToBattleMove(std::move(onArrived)); });
    BattleStart::actDressLobbyHero.Set(*this, [this](std::string_view weaponType) {
        UpdateCostumeAppearance(weaponType);
        UpdateWeaponAppearance(weaponType, false);
    });
    lobbyPlayer.varnokTitleSpriteRenderer.SetPosition(kTitleAtFeet);
    lobbyPlayer.varnokTitleSpriteRenderer.SetScale(kTitleScale);
    lobbyPlayer.varnokTitleSpriteRenderer.SetAlpha(0);
    actIsSceneAtRest.Set(*this, [this] { return !walk.IsActive() && !titleFade.IsActive(); });
    StateSlots::actEquipmentCleared.Set(*this, [this] { UpdateWeaponAppearance("None", false); });
    StateSlots::actWeaponStyleSwitched.Set(
        *this, [this](std::string_view weaponType) { UpdateCostumeAppearance(weaponType); });
    VarnokTitlePopup::actUpdateTitleAppearance.Set(*this, [this] { UpdateVarnokTitleAppearance(); });
}

void CLobbyDirectionManager::OnStartToIdleMove() {
    WalkTo(kIdleX, [this] {
        lobbyPlayer.Idle();
        titleFade = tween::Fade(*this, lobbyPlayer.varnokTitleSpriteRenderer, 1, kTitleFadeSeconds);
    });
}

void CLobbyDirectionManager::OnIdleToBattleMove(Action action) {
    ChatSlots::actSetLayerLock(true);
    WalkTo(kBattleX, std::move(action));
}

void CLobbyDirectionManager::WalkTo(float x, Action onArrived) {
    PlaySound(eSound::Stage_Enter_Walk);
    lobbyPlayer.Run();
    titleFade.Kill();
    titleFade = tween::Fade(*this, lobbyPlayer.varnokTitleSpriteRenderer, 0, kTitleFadeSeconds);
    walk.Kill();
    walk = tween::Move(*this, lobbyPlayer, {x, kGroundY}, kWalkSeconds);
    walk.SetEase(Ease::Linear).OnComplete(std::move(onArrived));
}

void CLobbyDirectionManager::UpdateWeaponAppearance(std::string_view weaponType, bool isPreviewMode) {
    lobbyPlayer.UpdateWeaponAppearance(weaponType, isPreviewMode);
}

void CLobbyDirectionManager::UpdateCostumeAppearance(std::string_view weaponType) {
    lobbyPlayer.UpdateCostumeAppearance(weaponType);
    costumeChanged();
}

void CLobbyDirectionManager::UpdateVarnokTitleAppearance() {
    lobbyPlayer.UpdateVarnokTitleAppearance();
}

void CLobbyDirectionManager::PrevealCostumeUi(const CostumeData& costumeData, std::string_view weaponType) {
    lobbyPlayer.PrevealCostumeUi(costumeData, weaponType);
}

} // namespace varnok
