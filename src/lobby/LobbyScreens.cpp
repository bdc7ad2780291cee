/*
 * Maps each lobby screen to the function that opens its popup and hands it its starting data.
 * Entrances and buttons name a screen by its enum value, and OpenLobbyScreen looks up the opener
 * and passes the subject along. The openers are plain function pointers, so they capture nothing:
 * whatever varies between calls has to come through the subject or from global state. Only the
 * forge and the normal stage read the subject; the other openers ignore it.
 */
#include "lobby/LobbyScreens.h"

#include <map>

#include "collections/BookPopup.h"
#include "collections/CollectionPopup.h"
#include "collections/VarnokLegacyPopup.h"
#include "collections/VarnokMissionPopup.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "growth/equip/BuffEquipmentPopup.h"
#include "growth/equip/ForceEquipmentPopup.h"
#include "growth/mind/MindCenterPopup.h"
#include "growth/status/CharacterStatusPopup.h"
#include "growth/training/SkillScreens.h"
#include "items/InventoryPopup.h"
#include "items/forge/ForgePopup.h"
#include "lobby/attendance/AttendancePopup.h"
#include "lobby/costumes/CostumePopup.h"
#include "lobby/costumes/CostumeSetPopup.h"
#include "lobby/coupon/CouponPopup.h"
#include "lobby/mail/MailPopup.h"
#include "lobby/missions/MissionPopup.h"
#include "lobby/pets/PetPopup.h"
#include "lobby/rewards/GameConnectRewardPopup.h"
#include "lobby/rewards/TimeRewardPopup.h"
#include "lobby/settings/SettingPopup.h"
#include "lobby/story/CutScenePreviewPopup.h"
#include "passes/EventShopPopup.h"
#include "passes/PassPopup.h"
#include "shop/FirstCashRewardPopup.h"
#include "shop/ShopPopup.h"
#include "stages/daily/Battle_DailyWeaponStage.h"
#include "stages/entry/BattleEntryPopup.h"
#include "stages/ladder/Battle_LadderStage.h"
#include "stages/normal/Battle_NormalStage.h"
#include "widgets/coins/CoinBagPopup.h"
#include "widgets/rankings/RankPopup.h"

namespace varnok {
namespace {

using Subject = const ScreenSubject&;
using enum eLobbyScreen;

/// The guide's go-to also names the boxes to show; a type that the forge lacks leaves the menu alone.
void OpenForge(Subject subject) {
    // The forge menu is opened and set up even when a type is given, so it lies beneath the boxes
    // and is still there once they close.
    ForgePopup& forge = OpenPopup<ForgePopup>();
    forge.SetForgePopup();
    // An empty type means that the caller wants just the menu.
    if (!subject.gachaType.empty()) {
        forge.OnClickGachaType(subject.gachaType);
    }
}

void OpenNormalStage(Subject subject) {
    // A subject without a stage falls back to the remembered one: stage 12 opens 12, while 0 or a
    // negative id passes kRememberedStage.
    const int stageId = subject.stageId > 0 ? subject.stageId : Battle_NormalStage::kRememberedStage;
    OpenPopup<Battle_NormalStage>().SetBattleStage(eStageBattleType::NormalStage, stageId);
}

/// How each screen is opened. A line here is all it takes for a screen's buttons to appear.
const std::map<eLobbyScreen, void (*)(Subject)> kOpeners = {
    {Forge, OpenForge},
    {ForceCenter, [](Subject) { OpenTrainingScreen(eSkillType::ForceActiveSkill); }},
    {BuffCenter, [](Subject) { OpenTrainingScreen(eSkillType::BuffActiveSkill); }},
    {MindCenter, [](Subject) { OpenPopup<MindCenterPopup>().SetMindCenterPopup(); }},
    {BattleEntry, [](Subject) { OpenPopup<BattleEntryPopup>().SetBattleEntryPopup(); }},
    {NormalStage, OpenNormalStage},
    {DailyWeaponStage,
     [](Subject) { OpenPopup<Battle_DailyWeaponStage>().SetBattle_DailyWeaponStage(CDataManager::userData()); }},
    {WantedStage, [](Subject) { Battle_LadderStage::Open(eStageBattleType::WantedStage); }},
    {Inventory, [](Subject) { OpenPopup<InventoryPopup>().SetInventoryPopup(); }},
    {Mail, [](Subject) { OpenPopup<MailPopup>().SetMailPopup(); }},
    {TimeReward, [](Subject) { OpenPopup<TimeRewardPopup>().SetPopup(); }},
    {GameConnectReward, [](Subject) { OpenPopup<GameConnectRewardPopup>().SetPopup(); }},
    {BeginnerAttendance, [](Subject) { AttendancePopup::Open(AttendancePopup::kBeginner); }},
    {MonthlyAttendance, [](Subject) { AttendancePopup::Open(AttendancePopup::kMonthly); }},
    {SeasonAttendance, [](Subject) { AttendancePopup::Open(AttendancePopup::kSeason); }},
    {ForceEquipment, [](Subject) { OpenPopup<ForceEquipmentPopup>().SetForceEquipmnetPopup(); }},
    {BuffEquipment, [](Subject) { OpenPopup<BuffEquipmentPopup>().SetBuffEquipmentPopup(); }},
    {Costume, [](Subject) { OpenPopup<CostumePopup>().SetCostumePopup(); }},
    {CostumeSet, [](Subject) { OpenPopup<CostumeSetPopup>().SetCostumeSetPopup(); }},
    {Pet, [](Subject) { OpenPopup<PetPopup>().SetPetPopup(); }},
    {CharacterStatus, [](Subject) { OpenPopup<CharacterStatusPopup>().SetCharacterStatusPopup(); }},
    {eLobbyScreen::Mission, [](Subject) { OpenPopup<MissionPopup>().SetMissionPopup(); }},
    {Setting, [](Subject) { OpenPopup<SettingPopup>().SetSettingPopup(); }},
    {CutScenePreview, [](Subject) { OpenPopup<CutScenePreviewPopup>().SetCutScenePreviewPopup(); }},
    {CoinBag, [](Subject) { OpenPopup<CoinBagPopup>().SetCoinBagPopup("TrainingPoint"); }},
    {Coupon, [](Subject) { OpenPopup<CouponPopup>().SetCouponPopup(); }},
    {Rank, [](Subject) { OpenPopup<RankPopup>().SetRankPopup(CDataManager::userData(), eRankType::Rank_RaidStage); }},
    {VarnokMission, [](Subject) { OpenPopup<VarnokMissionPopup>().SetVarnokMissionPopup(); }},
    {Collection, [](Subject) { OpenPopup<CollectionPopup>().SetCollectionPopup(); }},
    {Book, [](Subject) { OpenPopup<BookPopup>().SetBookPopup(); }},
    {VarnokLegacy, [](Subject) { OpenPopup<VarnokLegacyPopup>().SetVarnokLegacyPopup(); }},
    {StagePass, [](Subject) { OpenPopup<PassPopup>().SetStagePassPopup(); }},
    {EventShop,
     [](Subject) {
         // The event shop gets a function instead of opening the costumes itself; it runs only
         // when the shop calls it, and the shop supplies what should happen on closing.
         OpenPopup<EventShopPopup>().SetPopup([](Action onClosed) {
             // The closing action is moved on to the costume popup, as this function has no
             // further use for it.
             OpenPopup<CostumePopup>().SetCostumePopup(eCostumeOpenPosition::EventPopup, std::move(onClosed));
         });
     }},
    {Shop, [](Subject) { ShopPopup::Open(eShopCategory::NicePackage); }},
    {FirstCashReward, [](Subject) { OpenPopup<FirstCashRewardPopup>().SetFirstCashRewardPopup(); }},
};

} // namespace

// The map is built during static initialisation, so neither this nor OpenLobbyScreen may be called
// from the initialiser of a global in another source file.
bool HasLobbyScreen(eLobbyScreen screen) {
    return kOpeners.contains(screen);
}

void OpenLobbyScreen(eLobbyScreen screen, const ScreenSubject& subject) {
    // A screen without an opener is ignored without a message. The test also keeps the lookup
    // below from throwing std::out_of_range, so callers that need to know beforehand must ask
    // HasLobbyScreen.
    if (HasLobbyScreen(screen)) {
        kOpeners.at(screen)(subject);
    }
}

ScreenButton::ScreenButton(Widget* widget, std::string_view id, eLobbyScreen screen, Action onClick)
    : Button(widget, id, std::move(onClick)), screen(screen) {
    // Called in the body, when both the base button and the screen member are set; the base
    // constructor runs before the screen is stored, so nothing there can depend on it.
    SetOffered(true);
}

} // namespace varnok
