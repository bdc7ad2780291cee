/*
 * Registers with the engine a builder function for the start, home, lobby, stage and raid scenes,
 * and two calls for after the first load. The home scene's builder is the one that adds the shared
 * managers and fills the slots between features. The lobby's builder adds only a popup manager and
 * its controller, so the home scene has to be built before it for the managers to be there. The
 * stage and raid scenes bring builders of their own.
 */
#include "app/Scenes.h"

#include "app/HomeScene.h"
#include "app/LoadDriver.h"
#include "app/LobbyScene.h"
#include "app/Slots.h"
#include "battle/CGameManager.h"
#include "battle/StageScene.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/popups/CIndicatorManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "core/scenes/StartScene.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "net/NetworkCheck.h"
#include "net/ZRNetManager.h"
#include "platform/CAdManager.h"
#include "platform/CApplicationManager.h"
#include "platform/CCorvexManager.h"
#include "platform/ChatAddressSettings.h"
#include "raid/RaidScene.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/missions/CMissionManager.h"
#include "rules/ranking/CRankManager.h"
#include "rules/time/CPeriodManager.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "widgets/UITouchEffect.h"
#ifdef VARNOK_DEVTOOLS
#include "devtools/DeveloperTools.h"
#endif

namespace varnok {
namespace {

/// Gives a plain class a place among the managers that live from the title until a restart.
template <class T>
class Kept : public Object {
protected:
    // Without this call the object, and the value in it, would belong to the scene that added it.
    void OnCreated() override { KeepAcrossScenes(); }

private:
    // Built together with the wrapper, so T needs a default constructor.
    T value;
};

/// In the order in which they need each other.
void AddManagers(Object& scene) {
    scene.Add<CCorvexManager>();
    scene.Add<CApplicationManager>();
    scene.Add<Kept<CDataManager>>();
    scene.Add<LoadDriver>();
    scene.Add<CTimeManager>();
    scene.Add<ZRNetManager>();
    // Asked to stay from outside, here where it is added.
    scene.Add<NetworkCheck>().KeepAcrossScenes();
    scene.Add<CPeriodManager>();
    scene.Add<CGuideMissionManager>();
    scene.Add<CMissionManager>();
    scene.Add<CVarnokTitleManager>();
    scene.Add<CRankManager>();
    scene.Add<CAdManager>();
    scene.Add<CSpriteManager>();
    scene.Add<CSoundManager>();
    scene.Add<CSceneManager>();
    scene.Add<CGameManager>();
#ifdef VARNOK_DEVTOOLS
    scene.Add<DeveloperTools>(LobbyScene::OnClickDPSTestScene);
#endif
    // These two are spawned under layer nodes of their own, not added to the scene object.
    Spawn<CIndicatorManager>(Node::Of(Layer::Indicator));
    Spawn<UITouchEffect>(Node::Of(Layer::TouchEffect));
}

// The popup manager is added before the controller is spawned, so a controller can already open
// popups when it starts.
template <class Controller>
void BuildScene() {
    Engine::Instance().Scene().Add<CPopupManager>();
    Spawn<Controller>(Node::Of(Layer::Scene));
}

} // namespace

void RegisterScenes(Engine& engine) {
    // The builders hold the engine by reference and ask for its scene only when they run, so the
    // engine must outlive them.
    engine.RegisterScene(ToDesc(eScene::StartScene),
                         [&engine] { engine.Scene().Add<StartScene>(CCorvexManager::PluginInstance()); });
    engine.RegisterScene(ToDesc(eScene::HomeScene), [&engine] {
        AddManagers(engine.Scene());
        // Has to follow AddManagers, which creates the application manager that owns the slots.
        FillSlots(CApplicationManager::Instance());
        BuildScene<HomeScene>();
    });
    engine.RegisterScene(ToDesc(eScene::LobbyScene), BuildScene<LobbyScene>);
    engine.RegisterScene(ToDesc(eScene::StageScene), StageScene::Build);
    engine.RegisterScene(ToDesc(eScene::RaidScene), RaidScene::Build);
    engine.firstSceneLoaded.Add(engine, CSceneManager::Initialize);
    engine.firstSceneLoaded.Add(engine, ChatAddressSettings::InitializeOnLoad);
}

} // namespace varnok
