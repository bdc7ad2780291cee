/*
 * Runs the pet menu: a list of tiles, one for each pet that has table rows, and a sheet with the
 * picture and skills of the shown pet. The tiles and the sheet read the same records in the user
 * data. A tap on a tile goes through its callback to ShowPet, which fills the sheet and moves the
 * selection. Buying or levelling changes the record first, then finds the open menu, redraws the
 * tiles with Refresh and the sheet with ShowPet.
 */
#include "lobby/pets/PetPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/StageTables.h"
#include "rules/costumes/Pets.h"
#include "shop/ShopPopup.h"
#include "state/UserData.h"
#include "widgets/CutScenePopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

/// A description fills `{0}` with the value, and `{1}` with the cooldown when it has a second place.
std::optional<std::string> SkillText(const PetTable& row, size_t skill) {
    const std::string& format = CDataManager::GetStrTableLocale(row.petSkillTypes.liPetSkillDescriptions[skill]);
    // Opening braces are counted to learn how many values the text wants: "{0}" alone gives 1,
    // "{0}" with "{1}" gives 2. A repeated "{0}" counts twice. Any other number yields no text.
    const auto places = std::ranges::count(format, '{');
    // As floats, which show their shortest form: 4.3 and not the double nearest to it.
    const float value = row.petSkillTypes.liPetSkillValues[skill];
    const float cooldown = row.petSkillTypes.liPetSkillCooldowns[skill];
    if (places == 1) {
        return Format(format, value);
    }
    if (places == 2) {
        return Format(format, value, cooldown);
    }
    return std::nullopt;
}

// Gives null when no pet menu is open, so callers test the result before using it.
PetPopup* FindMenu() {
    return CPopupManager::Instance().GetPopup<PetPopup>();
}

} // namespace

void PetUi::SetPetUi(PetData& pet, std::function<void(int)> onClick) {
    // The tile keeps a pointer to the player's own record, not a copy, so that buying and
    // levelling act on the real pet. The record must outlive the tile. The pet must also have at
    // least one table row, because the first one is read right below.
    petData = &pet;
    actPetUiClickEvent = std::move(onClick);
    const PetTable& first = FindPetRows(pet.petId).front();
    nameText.SetText(CDataManager::GetStrTableLocale(first.petNameTitleId));
    petImage.SetSprite(CSpriteManager::GetDynamicSprites(first.petNameTitleId));
    levelText.SetActive(pet.isPurchase);
    upgradeButton.SetActive(pet.isPurchase);
    purchaseButton.SetActive(!pet.isPurchase);
    if (pet.isPurchase) {
        // Runs after the buttons are switched, because at the top level it hides the upgrade
        // button again.
        SetUpgradeValue();
    } else {
        SetPurchaseValue();
    }
}

void PetUi::SetUpgradeValue() {
    const std::span<const PetTable> rows = FindPetRows(petData->petId);
    const int count = static_cast<int>(rows.size());
    // There is one row per level, so the number of rows is the highest level: with 5 rows, level 5
    // reads as the maximum and has no next price.
    if (petData->petLevel >= count) {
        upgradeButton.SetActive(false);
        levelText.SetText(CDataManager::GetStrExTableLocale(TextId::Max));
        return;
    }
    upgradeButton.SetActive(true);
    // At level 3 of 5, the localized opening is followed by "3 / 5)". The closing bracket is added
    // here, not by the text table.
    levelText.SetText(CDataManager::GetStrExTableLocale(TextId::PetLevelOpen) + std::to_string(petData->petLevel) +
                      " / " + std::to_string(count) + ")");
    // Levels count from 1 and rows from 0, so the current level is the index of the next one:
    // level 3 takes its price from rows[3], the fourth row. The check above keeps this index in
    // range.
    const PetTable& next = rows[static_cast<size_t>(petData->petLevel)];
    upgradeButton.SetString("coin", CSpriteManager::GetDynamicSprites(next.priceType));
    upgradeButton.SetString("price", Define::GetThousandCutValue(next.priceValue));
}

void PetUi::SetPurchaseValue() {
    // The shop's pet is bought in the shop, which its button opens.
    purchaseButton.SetActive(true);
    const PetTable& first = FindPetRows(petData->petId).front();
    if (IsShopOnlyPet(petData->petId)) {
        purchaseButton.SetString("coin", "Icon_Shop");
        purchaseButton.SetString("price", CDataManager::GetStrExTableLocale(TextId::MenuShop));
        return;
    }
    purchaseButton.SetString("coin", CSpriteManager::GetDynamicSprites(first.priceType));
    purchaseButton.SetString("price", Define::GetThousandCutValue(first.priceValue));
}

std::string PetUi::LogName() const {
    return CDataManager::GetStrTableLocale(FindPetRows(petData->petId).front().petNameTitleId, true);
}

int PetUi::petId() const {
    // A tile that has not been given a pet answers 0.
    return petData ? petData->petId : 0;
}

void PetUi::OnClickPet() {
    actPetUiClickEvent(petId());
}

void PetUi::OnClickFirstPurchase() {
    UserData& user = CDataManager::userData();
    // Comes before the purchase check, because this pet is not sold here: the tap only leads to
    // the shop.
    if (IsShopOnlyPet(petData->petId)) {
        PlaySound(eSound::Common_Normal_Touch);
        ShopPopup::Open(eShopCategory::BattleAssistancePackage);
        return;
    }
    // A refusal holds the reason to show; the tap then ends with nothing bought.
    if (const std::optional<Refusal> refusal = CheckPetPurchase(user, *petData)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    const PetTable& first = FindPetRows(petData->petId).front();
    // The gain popup gets a copy marked as owned, because the real record is only bought further
    // down.
    PetData bought = *petData;
    bought.isPurchase = true;
    OpenPopup<ContentsGainPopup>().SetContentsProductGain({ContentInfo{bought}},
                                                          CDataManager::GetStrTableLocale(first.petNameTitleId));
    BuyPet(user, *petData, LogName());
    if (PetPopup* menu = FindMenu()) {
        // Refresh redraws the tiles only, so ShowPet follows to bring the sheet up to date with
        // the new purchase.
        menu->Refresh();
        menu->ShowPet(petData->petId);
    }
    CutScenePopup::CheckCutScene(first.petCutSceneId);
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void PetUi::OnClickUpgrade() {
    UserData& user = CDataManager::userData();
    // A pet at its highest level has no next row to pay for, so the tap does nothing.
    if (petData->petLevel >= std::ssize(FindPetRows(petData->petId))) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // Too few coins for a level pass in silence.
    if (!CheckPetLevelUp(user, *petData)) {
        LevelUpPet(user, *petData, LogName());
        if (PetPopup* menu = FindMenu()) {
            menu->Refresh();
            menu->ShowPet(petData->petId);
        }
    }
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void PetSkillExplainUi::SetPetSkillExplainUi(int petUnlockLevel, const std::string& petSkillExplain,
                                             bool isActivating) {
    levelText.SetText(CDataManager::GetStrExTableLocale(TextId::StatusLevel) + std::to_string(petUnlockLevel));
    // Table texts write a line break as a backslash and an n; the pair becomes a real line break
    // here.
    explainText.SetText(ReplaceAll(petSkillExplain, "\\n", "\n"));
    levelText.SetColor(isActivating ? Color::Rgb(0xFFF600) : Color::Rgb(0x9B9B9B));
    explainText.SetColor(isActivating ? Color::Rgb(0xFFFFFF) : Color::Rgb(0x9B9B9B));
    // The lock and the active mark are opposites, so exactly one of them is switched on.
    lockIcon.SetActive(!isActivating);
    activeMark.SetActive(isActivating);
}

void PetPopup::SetPetPopup() {
    UpdateGameBasicCoins(false, false, false, false);
    for (auto& [id, pet] : CDataManager::userData().dicPetDatas) {
        // A saved pet without table rows gets no tile, since a tile reads the pet's first row for
        // its name and picture.
        if (FindPetRows(id).empty()) {
            continue;
        }
        PetUi& tile = Spawn<PetUi>(petList.Content());
        tile.SetPetUi(pet, [this](int petId) { ShowPet(petId); });
        // The list keeps plain pointers to the tiles, in the order they were made, for Refresh and
        // ShowPet to walk.
        tiles.push_back(&tile);
    }
    if (const PetData* owned = GetPurchasePet()) {
        ShowPet(owned->petId);
    } else {
        // Until a pet is tapped the sheet stays bare: no skills, and no strip or hint that would name nobody.
        skillRoot.SetActive(false);
        petNameText.SetActive(false);
        gainHintText.SetActive(false);
    }
}

void PetPopup::Refresh() {
    for (PetUi* tile : tiles) {
        // The callback is handed over again because SetPetUi replaces the stored one each time.
        tile->SetPetUi(CDataManager::userData().dicPetDatas.At(tile->petId()), [this](int petId) { ShowPet(petId); });
    }
}

const PetData* PetPopup::GetPurchasePet() const {
    const auto& pets = CDataManager::userData().dicPetDatas;
    const auto owned = std::ranges::find_if(pets, [](const auto& entry) { return entry.second.isPurchase; });
    // The result points into the user data, so it is not a snapshot: it shows later changes to
    // that pet.
    return owned == pets.end() ? nullptr : &owned->second;
}

void PetPopup::ShowPet(int petId) {
    // The id must exist in the player's records, and its pet must have table rows, as both parts
    // of the sheet read them.
    const PetData& pet = CDataManager::userData().dicPetDatas.At(petId);
    shownPetId = petId;
    UpdatePetImageUi(pet);
    UpdatePetSkillExplainUi(pet);
    for (const PetUi* tile : tiles) {
        // Each tile compares its own id, so the earlier selection is cleared in the same pass that
        // sets the new one.
        tile->SetSelected(tile->petId() == petId);
    }
}

void PetPopup::UpdatePetImageUi(const PetData& pet) {
    petNameText.SetActive(true);
    petNameText.SetText(CDataManager::GetStrTableLocale(FindPetRows(pet.petId).front().petNameTitleId));
    petFullImage.SetSprite(CSpriteManager::GetDynamicSprites(Format("PetFull/{0}", pet.petId)));
}

void PetPopup::UpdatePetSkillExplainUi(const PetData& pet) {
    const int petId = pet.petId;
    const std::span<const PetTable> rows = FindPetRows(petId);
    skillRoot.SetActive(true);
    gainHintText.SetActive(!pet.isPurchase);
    if (!pet.isPurchase) {
        // The lookup may find no stage. The hint then falls back to the shop's text, the same one
        // a shop-only pet gets.
        const StageTable* stage = CDataManager::dicStageTable.Find(rows.front().petUnlockStage);
        gainHintText.SetText(IsShopOnlyPet(petId) || !stage
                                 ? CDataManager::GetStrExTableLocale(TextId::PetFromShop)
                                 : Format(CDataManager::GetStrExTableLocale(TextId::PetFromStage),
                                          CDataManager::GetStrTableLocale(stage->stageNameDescId)));
    }
    const std::array<PetSkillLine, PetSkillTypes::kSkills> lines = GetPetSkillLines(pet);
    // The widgets stand in the same order as the skill lines, so one index serves the line, the
    // widget and the skill's place in the table row.
    const std::array<PetSkillExplainUi*, PetSkillTypes::kSkills> widgets{&*skill0, &*skill1, &*skill2};
    for (size_t skill = 0; skill < lines.size(); ++skill) {
        // Each line names the table row its text comes from, so the three skills may be described
        // by different rows.
        if (const std::optional<std::string> text = SkillText(rows[lines[skill].row], skill)) {
            widgets[skill]->SetPetSkillExplainUi(lines[skill].unlockLevel, *text, lines[skill].isActive);
        }
    }
}

} // namespace varnok
