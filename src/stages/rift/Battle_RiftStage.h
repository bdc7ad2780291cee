/*
 * Declares the rift tab and the small row widget of its price list. The child widgets are bound by
 * name, and the buttons forward taps to the public OnClick methods. Handlers that ask the rules or
 * redraw the floor need the user and rift, which stay null until SetBattle_RiftStage has run, so
 * the tab must be set up before it is used.
 */
#pragma once

#include "core/popups/CPopupBase.h"
#include "rules/stages/Rifts.h"
#include "stages/rift/RiftStageFastClearPopup.h"
#include "stages/special/RunCountStepper.h"
#include "stages/special/StageInfoViews.h"
#include "widgets/GameBasicCoins.h"
#include "widgets/panels/MaterialSettingPopup.h"

namespace varnok {

class UserData;

/// One step of the rift's ticket prices.
class DemonSoulStep : public Widget {
public:
    using Widget::Widget;

    // `step` counts from 0 and is shown one higher, so the first price is labelled with 1; `count`
    // is the price.
    void SetDemonSoulStep(int step, int64_t count);

private:
    Label stepText{this, "stepText"};
    Label priceText{this, "priceText"};
};

/// The tab of either rift, opened under the rift's own name: a floor with what it pays and takes, tickets bought from
/// demon souls, the runs in a row, the sweep, and for the deep rift the gauge of its legend draw.
class Battle_RiftStage : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    // Picks the popup by the rift's name and sets it up with CDataManager's user, so callers need
    // only the type.
    static void Open(eStageBattleType type);
    // Keeps the address of `user`, which must therefore outlive the tab.
    void SetBattle_RiftStage(UserData& user, eStageBattleType type);
    void SetBattle_RiftHardStage(UserData& user) { SetBattle_RiftStage(user, eStageBattleType::RiftHardStage); }

    void OnClickLeftStage();
    void OnClickRightStage();
    void OnClickGainItemSetting();
    void OnClickBattleStart();
    /// One ticket for its price in souls, for either rift.
    void OnClickTransformRiftStageTicket();
    /// The deep rift's button, which trades the same way.
    void OnClickTransformRiftHardStageTicket() { OnClickTransformRiftStageTicket(); }
    void OnClickDemonStepOnOff(bool isOnOff);
    void OnClickFastClear();
    void OnClickGetRiftHardChargingItem();
    /// The shop, on its tab of rift-point goods.
    static void OnClickShop();

private:
    // Redraws what depends on the floor; call it after each change of `currentStage`.
    void UpdateStageState();
    // Redraws the balances; call it after the points, the souls or the ticket price change.
    void UpdateRiftStageCoins();
    void CheckAutoSellState();
    void SetDemonSoulSteps();
    void UpdateRiftHardCharging();
    // Run as the sweep panel's close action; it redraws the run count, balances and gauge but not
    // the floor, which a sweep does not move.
    void ResetStageInfoView();
    bool IsDeepRift() const { return rift->type == eStageBattleType::RiftHardStage; }

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Child<RunCountStepper> runCount{this, "runCount"};
    Child<DebuffBox> debuffInfoRoot{this, "debuffInfoRoot"};
    Child<MaterialSettingPopup> materialSettingPopup{this, "materialSettingPopup"};
    Child<RiftStageFastClearPopup> fastClearPopup{this, "fastClearPopup"};
    Picture mapImage{this, "mapImage"};
    Label stageNameText_Main{this, "stageNameText_Main"};
    Label stageNameText_Sub{this, "stageNameText_Sub"};
    Picture stageAttributeImage{this, "stageAttributeImage"};
    Label trainingPointReward{this, "trainingPointReward"};
    Label goldReward{this, "goldReward"};
    Label pointReward{this, "pointReward"};
    Label hardDemonSoulReward{this, "hardDemonSoulReward"};
    std::vector<Node> gradeMarkers = BindAll<Node>(this, "gradeMarker");
    Label pointBalanceText{this, "pointBalanceText"};
    Label soulBalanceText{this, "soulBalanceText"};
    Node autoSellLock{this, "autoSellLock"};
    Node demonSoulStepRoot{this, "demonSoulStepRoot"};
    Node stepListRoot{this, "stepListRoot"};
    Node chargingRoot{this, "chargingRoot"};
    Label chargingCountText{this, "chargingCountText"};
    Bar chargingFillImage{this, "chargingFillImage"};
    Node chargingFullRoot{this, "chargingFullRoot"};
    Node chargingNotFullRoot{this, "chargingNotFullRoot"};
    Button leftStageButton{this, "leftStageButton", [this] { OnClickLeftStage(); }};
    Button rightStageButton{this, "rightStageButton", [this] { OnClickRightStage(); }};
    Button autoSellButton{this, "autoSellButton", [this] { OnClickGainItemSetting(); }};
    // Both branches end in the same purchase; the rift chosen at setup decides whose ticket is
    // bought.
    Button transformButton{this, "transformButton", [this] {
                               if (IsDeepRift()) {
                                   OnClickTransformRiftHardStageTicket();
                               } else {
                                   OnClickTransformRiftStageTicket();
                               }
                           }};
    Button stepOpenButton{this, "stepOpenButton", [this] { OnClickDemonStepOnOff(true); }};
    Button stepCloseButton{this, "stepCloseButton", [this] { OnClickDemonStepOnOff(false); }};
    Button shopButton{this, "shopButton", [] { OnClickShop(); }};
    Button claimButton{this, "claimButton", [this] { OnClickGetRiftHardChargingItem(); }};
    Button fastClearButton{this, "fastClearButton", [this] { OnClickFastClear(); }};
    Button battleStartButton{this, "battleStartButton", [this] { OnClickBattleStart(); }};

    // Neither this nor `rift` is owned; both are set by SetBattle_RiftStage and only read through
    // afterwards or passed to Rifts.
    UserData* userData = nullptr;
    const Rift* rift = nullptr;
    // Counts from 1; clamped to the rift's floors at setup and then moved one at a time by the
    // arrow handlers.
    int currentStage = 1;
    // The rows spawned under `stepListRoot`; being non-empty also marks the list as filled.
    std::vector<DemonSoulStep*> steps;
};

} // namespace varnok
