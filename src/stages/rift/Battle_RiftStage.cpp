/*
 * Runs the tab for both rifts with one set of code, the `Rift` record deciding what differs. Open
 * names the popup, and SetBattle_RiftStage stores the user and rift that the other steps read,
 * then draws each part. Handlers that start or spend something ask Rifts for a refusal first, act
 * only if there is none, and redraw what changed. The legend claim is asynchronous: charges are
 * taken, a draw is requested, and the callbacks either store the items or give the charges back.
 */
#include "stages/rift/Battle_RiftStage.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/items/MaterialFilter.h"
#include "rules/stages/StageKinds.h"
#include "shop/ShopPopup.h"
#include "stages/entry/BattleStart.h"
#include "stages/entry/StageLooks.h"
#include "state/GachaBoxes.h"
#include "state/LogCategory.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

constexpr float kBoughtToastSeconds = 0.6f;
constexpr float kTooFewSoulsToastSeconds = 0.5f;
constexpr float kSweepToastSeconds = 0.4f;

void Refuse(const Refusal& refusal, float seconds = kToastSeconds) {
    ShowToast(refusal.GetMessage(), seconds, ClickLockType_SizeBig);
}

/// "{0} / {1}", both grouped.
std::string BalanceOf(int64_t held, int64_t price) {
    return Format("{0} / {1}", Define::GetThousandCutValue(held), Define::GetThousandCutValue(price));
}

/// What a claim's draw gives is added, saved and shown even when the tab has closed meanwhile.
void ReceiveLegendDraw(const GachaBoxTable& box, const ItemList& drawn) {
    UserData& user = CDataManager::userData();
    {
        // The drawn items and the charges lowered before the draw are stored as one group, and the
        // scope ends before the popup opens.
        SaveTogether together(user);
        for (const ItemPtr& item : drawn) {
            user.AddItemData(item);
        }
        user.SetGachaRewardData(true);
        user.SetInventoryData(true,
                              LogCategory::EquipInsert(eLogCategory::StageTicket, eLogCategory::RiftHardStageReward,
                                                       LogCategory::GetLogItems(drawn)),
                              "");
        user.CheckItemBookFirstGain_List(drawn);
    }
    OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(box.gachaBoxImageResName, box, drawn);
}

} // namespace

void DemonSoulStep::SetDemonSoulStep(int step, int64_t count) {
    stepText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::PriceStep), step + 1));
    priceText.SetText(Define::GetThousandCutValue(count));
}

void Battle_RiftStage::Open(eStageBattleType type) {
    // The popup's name is built from the rift's: a `name` of "Rift" would give "Battle_RiftStage".
    Battle_RiftStage& tab = OpenPopup<Battle_RiftStage>("Battle_" + std::string(RiftOf(type).name) + "Stage");
    if (type == eStageBattleType::RiftHardStage) {
        tab.SetBattle_RiftHardStage(CDataManager::userData());
    } else {
        tab.SetBattle_RiftStage(CDataManager::userData(), type);
    }
}

// The user and rift must be set first, because the drawing calls below dereference both. The floor
// must be settled before UpdateStageState looks up its row.
void Battle_RiftStage::SetBattle_RiftStage(UserData& user, eStageBattleType type) {
    userData = &user;
    rift = &RiftOf(type);
    const StageKind& kind = Rifts::KindOf(*rift);
    // A stored floor outside the rift is pulled back in: with 30 floors, 40 opens 30 and 0 opens
    // 1. std::clamp needs an upper bound no less than the lower one, so the rift must have at
    // least one floor.
    currentStage = std::clamp(Prefs().GetInt(kind.SelectionKey(0), 1), 1, Rifts::StageCount(*rift));
    runCount->SetRunCountStepper(user, kind.ticket, rift->limitKey, {});
    shopButton.SetActive(true);
    chargingRoot.SetActive(kind.keepsCharge);
    transformButton.SetActive(true);
    stepOpenButton.SetActive(rift->hasPriceSteps);
    demonSoulStepRoot.SetActive(false);
    UpdateStageState();
    UpdateRiftStageCoins();
    CheckAutoSellState();
    SetDemonSoulSteps();
    UpdateRiftHardCharging();
}

void Battle_RiftStage::OnClickShop() {
    PlaySound(eSound::Common_Normal_Touch);
    ShopPopup::Open(eShopCategory::RiftPoinPackage);
}

void Battle_RiftStage::OnClickLeftStage() {
    if (currentStage > 1) {
        PlaySound(eSound::Common_Normal_Touch);
        --currentStage;
        UpdateStageState();
    }
}

void Battle_RiftStage::OnClickRightStage() {
    if (const std::optional<Refusal> refusal = Rifts::RefuseNextStage(*userData, *rift, currentStage)) {
        Refuse(*refusal);
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    ++currentStage;
    UpdateStageState();
}

void Battle_RiftStage::OnClickGainItemSetting() {
    if (!HasAutoSell(*userData)) {
        Refuse(Refusal{TextId::AutoSellNeedsPet});
        return;
    }
    materialSettingPopup->SetMaterialSettingPopup(eMaterialSetting::InGameAutoSellSetting, 0);
    materialSettingPopup->SetActive(true);
}

void Battle_RiftStage::OnClickBattleStart() {
    // The number of runs is part of the check, so the start below must use the same count.
    if (const std::optional<Refusal> refusal = Rifts::RefuseStart(*userData, *rift, currentStage, runCount->Count())) {
        Refuse(*refusal);
        return;
    }
    // Each clear uses its ticket; the start uses none.
    BattleStart{.type = rift->type, .stageId = currentStage, .repeatCount = runCount->Count()}.Run();
}

void Battle_RiftStage::OnClickTransformRiftStageTicket() {
    if (const std::optional<Refusal> refusal = Rifts::RefuseTicketPurchase(*userData, *rift)) {
        Refuse(*refusal, kTooFewSoulsToastSeconds);
        return;
    }
    Rifts::BuyTicket(*userData, *rift);
    CPopupManager::Instance().UpdateGameBasicCoins();
    UpdateRiftStageCoins();
    runCount->SetCurrentBattleCount();
    ShowToast(CDataManager::GetStrExTableLocale(rift->boughtText), kBoughtToastSeconds, ClickUnlockType_SizeBig);
}

void Battle_RiftStage::OnClickDemonStepOnOff(bool isOnOff) {
    PlaySound(eSound::Common_Normal_Touch);
    demonSoulStepRoot.SetActive(isOnOff);
}

void Battle_RiftStage::OnClickFastClear() {
    // Opening the panel pays at once, so a second tap while it is up must not get through to
    // another sweep.
    if (fastClearPopup->IsActiveSelf()) {
        return;
    }
    if (const std::optional<Refusal> refusal = Rifts::RefuseSweep(*userData, *rift, currentStage)) {
        Refuse(*refusal, kSweepToastSeconds);
        return;
    }
    // The rift must be set before the panel opens, since SetOpenFastClearPopup calls Sweep before
    // it returns.
    fastClearPopup->SetRift(*rift);
    // The action runs as soon as the sweep has paid, so the tab behind the panel already shows the
    // new balances.
    fastClearPopup->SetOpenFastClearPopup(WhileAlive([this] { ResetStageInfoView(); }),
                                          Rifts::Row(*rift, currentStage));
}

void Battle_RiftStage::OnClickGetRiftHardChargingItem() {
    if (const std::optional<Refusal> refusal = Rifts::RefuseClaim(*userData)) {
        Refuse(*refusal);
        return;
    }
    // Checked before TakeCharges, so a tap while an earlier draw's result is open costs no
    // charges.
    if (CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>()) {
        return;
    }
    // Lowered at once, so that a second tap while the draw is under way finds it so; saved when the draw answers.
    Rifts::TakeCharges(*userData);
    UpdateRiftHardCharging();
    const GachaBoxTable& box = CDataManager::dicGachaBoxTable.At(std::string(Rifts::kLegendBox));
    // The callbacks may run after the tab has closed, so they hold it weakly and reach the user
    // through CDataManager. `box` refers to the table's own entry, which must stay in place until
    // the answer comes.
    GetGachaBoxList(
        1, box.gachaBoxServerTableName,
        [&box, shown = Weak(this)](const ItemList& drawn) {
            // Before the draw's result covers the tab, which hides what lies under it.
            if (shown) {
                shown->UpdateRiftHardCharging();
            }
            ReceiveLegendDraw(box, drawn);
        },
        [shown = Weak(this)] {
            // Nothing was drawn or saved: the charges come back, and the player is told so.
            Rifts::ReturnCharges(CDataManager::userData());
            if (shown) {
                shown->UpdateRiftHardCharging();
            }
            ShowToast(CDataManager::GetStrExTableLocale(TextId::GaugeReturned), kToastSeconds, ClickLockType_SizeBig);
        });
}

void Battle_RiftStage::UpdateStageState() {
    const StageTable& row = Rifts::Row(*rift, currentStage);
    mapImage.SetSprite(MapPreviewOf(row));
    stageNameText_Main.SetText(StageNameOf(row));
    stageNameText_Sub.SetText(StageNameOf(row));
    stageAttributeImage.SetSprite(CSpriteManager::GetDynamicSprites(row.stageAttribute));
    trainingPointReward.SetText(Define::GetThousandCutValue(row.rewardTrainingPoint));
    goldReward.SetText(Define::GetThousandCutValue(int64_t{row.rewardGoldMin}));
    const std::vector<RewardLine> points = rift->points(row);
    // A coin the floor does not pay counts as 0.
    const auto amountOf = [&](std::string_view coin) {
        const auto found = std::ranges::find(points, coin, &RewardLine::coinType);
        return found == points.end() ? int64_t{0} : found->amount;
    };
    // `hasPriceSteps` also tells the rifts apart here: with it the tab shows RiftPoint and the
    // demon souls, without it RiftHardPoint alone.
    const bool isRift = rift->hasPriceSteps;
    pointReward.SetText(Define::GetThousandCutValue(amountOf(isRift ? "RiftPoint" : "RiftHardPoint")));
    hardDemonSoulReward.SetActive(isRift);
    hardDemonSoulReward.SetText(Define::GetThousandCutValue(amountOf("HardDemonSoul")));
    for (size_t grade = 0; grade < gradeMarkers.size(); ++grade) {
        const auto index = static_cast<int>(grade);
        // Markers count from 0 and grades from 1, so grades 3 to 5 light indexes 2, 3 and 4.
        gradeMarkers[grade].SetActive(row.dropBoxGradeMin - 1 <= index && index <= row.dropBoxGradeMax - 1);
    }
    debuffInfoRoot->SetDebuff(Rifts::Debuffs(*rift, currentStage));
}

void Battle_RiftStage::UpdateRiftStageCoins() {
    pointBalanceText.SetActive(rift->hasPriceSteps);
    pointBalanceText.SetText(Define::GetThousandCutValue(userData->coinData["RiftPoint"]));
    // The price depends on the user as well as the rift, so it is asked for anew on each redraw.
    soulBalanceText.SetText(BalanceOf(userData->coinData[rift->soulCoin], Rifts::TicketPrice(*userData, *rift)));
}

void Battle_RiftStage::CheckAutoSellState() {
    autoSellLock.SetActive(!HasAutoSell(*userData));
}

void Battle_RiftStage::SetDemonSoulSteps() {
    // The rows are spawned once; without the check of `steps`, a second setup of the same tab
    // would list them twice.
    if (!rift->hasPriceSteps || !steps.empty()) {
        return;
    }
    const std::vector<int64_t> prices = Rifts::PriceSteps();
    for (size_t step = 0; step < prices.size(); ++step) {
        steps.push_back(&Spawn<DemonSoulStep>(stepListRoot));
        steps.back()->SetDemonSoulStep(static_cast<int>(step), prices[step]);
    }
}

void Battle_RiftStage::UpdateRiftHardCharging() {
    // A rift without a gauge stops here, so callers need not check.
    if (!Rifts::KindOf(*rift).keepsCharge) {
        return;
    }
    const int count = Rifts::Charges(*userData);
    const int need = Rifts::ChargesPerDraw();
    chargingCountText.SetText(Format("{0}/{1}", count, need));
    // 30 of 40 fills 0.75 and 50 of 40 stays at 1; a need of 0 gives a full bar instead of
    // dividing by zero.
    chargingFillImage.SetFill(need > 0 ? std::min(1.0f, static_cast<float>(count) / static_cast<float>(need)) : 1);
    chargingFullRoot.SetActive(Rifts::IsGaugeFull(*userData));
    chargingNotFullRoot.SetActive(!Rifts::IsGaugeFull(*userData));
}

void Battle_RiftStage::ResetStageInfoView() {
    runCount->Reset();
    UpdateRiftStageCoins();
    UpdateRiftHardCharging();
}

} // namespace varnok
