/*
 * Keeps the player's item filters as one preference per purpose, axis and grade, and uses one of
 * them to price drops that the panda sells at once.
 */
#include "rules/items/MaterialFilter.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/define/Formulas.h"
#include "rules/stats/PetPassives.h"
#include "state/UserData.h"

namespace varnok {
namespace {

std::string KeyOf(eMaterialSetting purpose, MaterialFilter::Axis axis, int grade) {
    // The two formats keep rarity 3 and 3 stars apart; changing either would lose the ticks
    // already stored.
    return Format(axis == MaterialFilter::Axis::Rarity ? "{0}_MinGrade_{1}" : "{0}_Grade_{1}", purpose, grade);
}

} // namespace

bool MaterialFilter::IsTicked(Axis axis, int grade) const {
    return Prefs().GetInt(KeyOf(purpose, axis, grade)) == 1;
}

void MaterialFilter::SetTicked(Axis axis, int grade, bool isTicked) const {
    Prefs().SetInt(KeyOf(purpose, axis, grade), isTicked ? 1 : 0);
}

bool MaterialFilter::IsEmpty() const {
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        // One tick on either axis is enough here, though Accepts needs both: a filter can be
        // non-empty and still take nothing.
        if (IsTicked(Axis::Rarity, grade) || IsTicked(Axis::Stars, grade)) {
            return false;
        }
    }
    return true;
}

bool HasAutoSell(const UserData& user) {
    const PetData* panda = user.dicPetDatas.Find(PetData::KeyPetPanda);
    return panda && panda->isPurchase;
}

std::optional<int64_t> FindAutoSellPrice(const UserData& user, const EquipmentStatTable& drop) {
    const PetTable* panda = HasAutoSell(user) ? FindPetLevelRow(user, PetData::KeyPetPanda) : nullptr;
    if (!panda || !MaterialFilter{eMaterialSetting::InGameAutoSellSetting}.Accepts(drop.minGrade, drop.grade)) {
        return std::nullopt;
    }
    const float share = PercentShare(panda->petSkillTypes.liPetSkillValues.front());
    // Rounded up: a price of 101 at a share of 0.5 gives 50.5 and pays 51.
    return CutToLong(std::ceil(static_cast<float>(drop.sellPrice) * share));
}

} // namespace varnok
