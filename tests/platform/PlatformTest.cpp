/*
 * Runs the real platform layer on a small stage: a local server, an engine with a controlled
 * clock, and a title scene that holds the managers but no game. Launch starts a device, RunTitle
 * sets up the SDK and signs in if it may, LogIn reaches the game server, and LoadPlayer adds the
 * player's tables. StartAsGuest covers the first two with a guest's sign-in. Time moves through
 * Step, so tests decide when anything happens, and the recorded calls and events outlive a
 * relaunch.
 */
#include "tests/platform/PlatformTest.h"

#include "base/JsonValueExtention.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "core/CSoundManager.h"
#include "core/CTimeManager.h"
#include "core/popups/CIndicatorManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "core/scenes/SceneBase.h"
#include "core/scenes/StartScene.h"
#include "data/Charts.h"
#include "engine/services/HttpClient.h"
#include "net/NetworkCheck.h"
#include "net/ZRNetManager.h"
#include "platform/CAdManager.h"
#include "platform/CApplicationManager.h"
#include "platform/ChatAddressSettings.h"
#include "protocol/TableNames.h"
#include "sdk/standin/AnalyticsLog.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Ties the data manager's life to a scene object, which is then kept across scene changes and ends
// with the engine.
struct DataHolder : Object {
    CDataManager data;
};

// Loads the tables one after another, each awaited before the next, then marks the load as
// finished and sets the count to the full number of tables.
Routine LoadTables() {
    for (const std::string_view table : kUserDataTableNames) {
        auto load = CDataManager::userData().SetDataInfoCoroutine(std::string(table), false);
        co_await load;
    }
    CDataManager::userData().SetOnLoadFinish();
    CDataManager::Instance()->loadedUserDataCount = CDataManager::getUserDataTableCounts();
}

} // namespace

// Stands for both the lobby and a battle. The test's isInBattle decides which scene it reports and
// whether it uses up a back press.
class PlatformTest::EmptyScene : public SceneBase {
public:
    EmptyScene(const WidgetSource& source, PlatformTest& test) : SceneBase(source), test(test) {}

    eScene scene() const override { return test.isInBattle ? eScene::StageScene : eScene::HomeScene; }
    void OnApplicationPause() override { test.sceneEvents.emplace_back("pause"); }
    bool OnBackButton() override {
        test.sceneEvents.emplace_back("back");
        return test.isInBattle;
    }

private:
    PlatformTest& test;
};

PlatformTest::PlatformTest() {
    companion.emplace(server::ServerOptions{.dataFolder = root.Path() / "server"});
    // The scene needs a layout to be built from; Launch adds this folder to the templates.
    WriteFileAtomically(root.Path() / "ui" / "EmptyScene.qml",
                        "import QtQuick\nimport Varnok\nBackdrop { sprite: \"Scene/Title\" }");
    CCorvexManager::actShowGameStartButton.Set(*this, [this] { ++startButtonsShown; });
}

PlatformTest::~PlatformTest() {
    // The screen works on the engine's display, so it has to go before the engine.
    screen.reset();
    engine.reset();
    // These settings are static and would carry over into the next test.
    Paths::SetUserRoot({});
    Device::OverridePlatform(std::nullopt);
    NetworkCheck::bDisconnect = false;
    // An error that a test provokes must be taken by that test, or it fails here.
    EXPECT_THAT(TakeReportedErrors(), testing::IsEmpty());
}

void PlatformTest::Launch(const std::string& device) {
    screen.reset();
    engine.reset();
    // The name picks the data folder: a known one brings its stored settings back, a new one acts
    // as a fresh device. It is set before the engine is created.
    Paths::SetUserRoot(root.Path() / device);
    engine.emplace(EngineOptions{.clock = clock});
    engine->GetDisplay().AddTemplateFolder(root.Path() / "ui");
    screen.emplace(engine->GetDisplay());

    ZRNetManager::UseServer(companion->Address());
    ZRNetManager::InitializeOnLoad();
    ChatAddressSettings::InitializeOnLoad();
    CCorvexManager::Initialize({companion->Address(), isBuiltInServer});
    Sdk().Calls().called.Add(*this, [this](std::string_view name) { calls.emplace_back(name); });
    const auto record = [this](std::string_view name, const Json& parameters) {
        // Appends just the first parameter's value, and none if there is a "channel": a level_up
        // with 11 is kept as "level_up 11", LV5 as its bare name.
        const bool hasValue = parameters.Size() > 0 && !parameters.Contains("channel");
        events.push_back(std::string(name) + (hasValue ? " " + GetString(parameters.Members()[0].second) : ""));
    };
    CCorvexManager::PluginInstance()->FindChild<AnalyticsLog>()->logged.Add(*this, record);

    engine->RegisterScene(ToDesc(eScene::StartScene),
                          [this] { engine->Scene().Add<StartScene>(CCorvexManager::PluginInstance()); });
    engine->RegisterScene(ToDesc(eScene::HomeScene), [this] { BuildTitle(); });
    engine->LoadScene(ToDesc(eScene::StartScene));
    Step(2);
    CSceneManager::Initialize();
}

// Runs each time the home scene is loaded, so the counter also tells how often the game restarted.
void PlatformTest::BuildTitle() {
    ++titlesBuilt;
    Object& scene = engine->Scene();
    scene.Add<CCorvexManager>();
    scene.Add<CApplicationManager>();
    scene.Add<DataHolder>().KeepAcrossScenes();
    scene.Add<CTimeManager>();
    scene.Add<ZRNetManager>();
    scene.Add<CAdManager>();
    scene.Add<CSoundManager>();
    scene.Add<CSceneManager>();
    Spawn<CIndicatorManager>(Node::Of(Layer::Indicator));
    scene.Add<CPopupManager>();
    scene.Add<EmptyScene>(WidgetSource{Node::Of(Layer::Scene), "EmptyScene"}, *this);
}

// Steps the engine until the routine ends, at most 600 steps. A routine that hangs is reported as
// a failure, but the assertion leaves just this method and the calling test goes on.
void PlatformTest::Finish(Routine routine) {
    constexpr int kPatience = 600;
    const RoutineHandle running = engine->Scene().Start(std::move(routine));
    for (int step = 0; running.IsRunning() && step < kPatience; ++step) {
        Step();
    }
    ASSERT_FALSE(running.IsRunning());
}

void PlatformTest::RunTitle() {
    Finish(CCorvexManager::Instance().SetupCoroutine(CCorvexManager::IsSetup));
    // Skipped when nothing is remembered, which leaves the player signed out until a test opens
    // the sign-in view.
    if (CCorvexManager::IsAutoSignIn) {
        Finish(CCorvexManager::Instance().AutoLoginCoroutine());
    }
    CAdManager::Instance().LoadRewardVideo();
    Settle();
}

void PlatformTest::StartAsGuest(const std::string& device) {
    Launch(device);
    CApplicationManager::SetLanguage(LanguageState::English);
    RunTitle();
    CCorvexManager::ShowSignIn();
    Tap("SignInView/guestButton");
}

void PlatformTest::LogIn() {
    ZRNetManager::Instance().Login(CCorvexManager::Identity());
    Settle();
    LoadBuiltCharts();
}

void PlatformTest::LoadPlayer() {
    LogIn();
    // A new UserData makes sure that the values read afterwards come from the server.
    CDataManager::SetUserData(std::make_shared<UserData>());
    Finish(LoadTables());
}

void PlatformTest::Restart() {
    CSceneManager::Instance().RestartGame();
    Settle();
}

void PlatformTest::Step(int steps) {
    for (int step = 0; step < steps; ++step) {
        // Waits for open requests before each step, so the number of steps a test needs does not
        // depend on the speed of the network threads.
        engine->Http().WaitForPending();
        engine->Step();
    }
}

void PlatformTest::Tap(std::string_view path) {
    // Settles first so that the target can appear, and afterwards so that the tap's effects are
    // complete for the next check.
    Settle();
    screen->Tap(path);
    Settle();
}

void PlatformTest::Back() {
    screen->PressBack();
    Settle();
}

void PlatformTest::EnterAccount(std::string_view name, std::string_view passphrase) {
    // Twenty backspaces clear what an earlier try left in each field, so names and passphrases
    // typed here should not be longer. The line break moves on from the name to the passphrase.
    const std::string erase(20, '\b');
    Tap("AccountView/nameInput");
    screen->Type(erase + std::string(name) + "\n" + erase + std::string(passphrase));
    Tap("AccountView/submitButton");
}

void PlatformTest::Link(ProviderType provider, std::string_view name) {
    CCorvexManager::ToggleProvider(provider);
    EnterAccount(name);
}

// Fails each request whose address contains the given part and lets the others through. It holds
// until Reconnect or the next Launch, which replaces the engine.
void PlatformTest::CutOff(std::string part, HttpFailure failure) {
    engine->Http().interceptor = [part = std::move(part), failure](const HttpRequest& request) {
        return Contains(request.url, part) ? HttpInterception::Fail(failure) : HttpInterception();
    };
}

void PlatformTest::Reconnect() {
    engine->Http().interceptor = nullptr;
}

} // namespace varnok
