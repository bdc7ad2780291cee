/*
 * Looks up the texts and sprites that describe the present battle. The stage name goes from the
 * battle type to its description, from there to a text id and then to the translated text. Both
 * hero sprites start from the costume worn with the equipment type in use, so they change
 * together.
 */
#include "battle/overlay/BattleCaptions.h"

#include "core/CSpriteManager.h"
#include "data/CDataManager.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const std::string& GetCurrentStageNameId() {
    const BattleSelection& selection = BattleSelection::Instance();
    return DescriptionOf(selection.stageBattleType).NameId(selection.currentStage);
}

const CostumeTable& GetWornCostume() {
    const UserData& userData = CDataManager::userData();
    const int costumeId = userData.GetWornCostumeId(userData.currentEquipmentTypeData.currentEquipmentType);
    const CostumeTable* worn = CDataManager::dicCostumeTable.Find(costumeId);
    // A costume id that the table lacks falls back to the table's first entry, which therefore
    // must exist.
    return worn ? *worn : CDataManager::dicCostumeTable.begin()->second;
}

} // namespace

std::string GetCurrentStageName() {
    const std::string& nameId = GetCurrentStageNameId();
    // An empty id is handed back as it is and not looked up, so callers can test the result for
    // emptiness.
    return nameId.empty() ? nameId : CDataManager::GetStrTableLocale(nameId);
}

std::string GetHeroPortraitSprite() {
    return CSpriteManager::GetCostumeSprites(GetWornCostume().costumePortraitId);
}

std::string GetHeroFigureSprite() {
    return CSpriteManager::GetCostumeSprites(fmt::format("Costume_Full_{}", GetWornCostume().costumeId));
}

} // namespace varnok
