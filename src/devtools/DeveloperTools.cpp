/*
 * Hooks the developer tools into the settings, the battle overlay and the enemies through static
 * slots, then checks every frame whether the damage counter should be open.
 */
#include "devtools/DeveloperTools.h"

#include "battle/fighters/EnemyBase.h"
#include "battle/overlay/Ui_Game_TopViewer.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "devtools/CheatUtil.h"
#include "devtools/DeveloperMenuPopup.h"
#include "devtools/Ui_DPSTest.h"
#include "lobby/settings/SettingPopup.h"
#include "state/BattleSelection.h"

namespace varnok {

DeveloperTools::DeveloperTools(Action enterDamageTest) {
    // Kept in a static, so each menu finds it however often the popup is opened anew.
    DeveloperMenuPopup::actEnterDamageTest = std::move(enterDamageTest);
}

void DeveloperTools::OnCreated() {
    // A scene switch destroys the scene's objects, and the frame check must outlast it.
    KeepAcrossScenes();
    SettingPopup::actOpenDeveloperMenu.Set(*this, [] { OpenPopup<DeveloperMenuPopup>(); });
    Ui_Game_TopViewer::actClearStage.Set(*this, CheatUtil::CheatSetStageClear);
    EnemyBase::actBlowTaken.Set(*this, [](double damage) { Ui_DPSTest::actUpdateDamageCalculator(damage); });
}

void DeveloperTools::OnFrame() {
    CPopupManager* popups = CPopupManager::FindInstance();
    const bool isDamageTest = CSceneManager::eNowScene() == eScene::StageScene &&
                              BattleSelection::Instance().stageBattleType == eStageBattleType::DPSTestStage;
    // Without the open check, every frame would add another counter. With no popup manager yet,
    // the next frame tries again.
    if (isDamageTest && popups && !popups->IsOpenPopup<Ui_DPSTest>()) {
        OpenPopup<Ui_DPSTest>();
    }
}

} // namespace varnok
