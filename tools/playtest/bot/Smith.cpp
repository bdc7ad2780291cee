/*
 * Looks after the hero's gear through the bag screen: puts on better pieces, then rerolls
 * potentials and raises the grade or level of what he wears. Decisions come from the item data and
 * the game's own rules, while the changes themselves are made by taps. OpenItem leads from the
 * lobby to an item's window, the upgrade steps work from there, and the caller closes it again.
 * Whether a step succeeded is read from the item afterwards, so the steps share the item and not a
 * result from the screen.
 */
#include "tools/playtest/bot/Smith.h"

#include <fmt/format.h>

#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/rows/EquipmentTables.h"
#include "growth/training/TrainableSkill.h"
#include "rules/items/BagView.h"
#include "rules/items/ItemActions.h"
#include "rules/stats/Calculator_Common.h"
#include "rules/upgrades/EquipmentGrade.h"
#include "rules/upgrades/EquipmentLevel.h"
#include "rules/upgrades/LimitUp.h"
#include "rules/upgrades/Potentials.h"
#include "state/UserData.h"
#include "tools/playtest/bot/Lessons.h"

namespace varnok {
namespace {

constexpr std::string_view kBag = "equipmentTab";
// The weapon is missing because its subtype is his fighting style, which WearTheBest adds.
constexpr std::array kSubTypes{"Armor", "Shoes", "Ring", "Necklace"};
/// He rerolls a potential only while his shards pay for this many rerolls.
constexpr int64_t kRerollsInHand = 3;

UserData& User() {
    return CDataManager::userData();
}

/// A player's rule of thumb, as for training: by what share the item makes the hero stronger.
double Worth(const ItemData& item) {
    // For a hero with 1000 attack and 8000 hp, an item with 100 attack, 2400 hp and 100 defense is
    // worth 0.1 + 0.1 + 0.1 = 0.3. Other stats do not count. The floor of 1 below keeps the
    // divisions from failing on a zero stat.
    const CharacterStatus hero = CurrentHero();
    const auto stat = [&](const char* name) {
        return static_cast<double>(Calculator_Common::GetItemStat_Multiplication_Info(name, item, item.itemLevel, 0));
    };
    const double attack = std::max<double>(1, hero.attack);
    const double hp = std::max<double>(1, hero.hp);
    return stat("Attack") / attack + stat("Hp") / (3 * hp) + stat("Defense") / (hp / 8);
}

bool IsWorn(const ItemData& item) {
    // A piece equipped for another weapon style does not count as worn.
    return item.IsEquipped() && item.equipmentState == User().GetWeaponSubType();
}

/// What he wears now, the weapon first.
ItemList WornItems() {
    ItemList worn;
    for (const ItemPtr& item : User().liItemDatas) {
        if (IsWorn(*item)) {
            worn.push_back(item);
        }
    }
    // Improve goes through this order, so the weapon has first call on materials and gold. The
    // stable partition leaves the rest in bag order.
    std::ranges::stable_partition(
        worn, [](const ItemPtr& item) { return item->GetStatTable().equipment_MainType == "Weapon"; });
    return worn;
}

/// The gold that the next upgrade of a force or buff in training will want.
int64_t SkillGoldReserve() {
    int64_t reserve = 0;
    for (const eSkillType type : {eSkillType::ForceActiveSkill, eSkillType::BuffActiveSkill}) {
        for (const TrainableSkill& skill : TrainableSkill::All(type)) {
            if (skill.State() == SkillState::Training || skill.State() == SkillState::ReadyToUpgrade) {
                // The largest single price and not the sum: upgrades at 300 and 500 reserve 500.
                reserve = std::max(reserve, skill.CurrentLevel().upgradePrice);
            }
        }
    }
    return reserve;
}

} // namespace

void TickEveryGrade(Hand& hand, eMaterialSetting purpose, std::string_view popup) {
    // Only grades that are not yet ticked are tapped. Grades and stars count from 1, their check
    // boxes from 0.
    const MaterialFilter filter{purpose};
    const std::string prefix = popup.empty() ? "" : std::string(popup) + "/";
    hand.Tap(prefix + "materialSettingButton");
    // A screen greys out the grades that it never takes.
    for (int grade = 1; grade <= Define::kTopGrade; ++grade) {
        if (const std::string check = fmt::format("{}minGradeCheck{}", prefix, grade - 1);
            !filter.IsTicked(MaterialFilter::Axis::Rarity, grade) && hand.CanTap(check)) {
            hand.Tap(check);
        }
        if (const std::string check = fmt::format("{}gradeCheck{}", prefix, grade - 1);
            !filter.IsTicked(MaterialFilter::Axis::Stars, grade) && hand.CanTap(check)) {
            hand.Tap(check);
        }
    }
    hand.Tap(prefix + "materialSettingPopup/closeButton");
}

void Smith::WearTheBest() {
    const std::string style = User().GetWeaponSubType();
    std::vector<std::string> subTypes(kSubTypes.begin(), kSubTypes.end());
    subTypes.push_back(style);
    for (const std::string& subType : subTypes) {
        ItemPtr worn;
        ItemPtr best;
        for (const ItemPtr& item : User().liItemDatas) {
            if (item->GetStatTable().equipment_SubType != subType) {
                continue;
            }
            if (IsWorn(*item)) {
                // One pass finds both the worn piece and the best candidate. Pieces equipped for
                // any style are no candidates, so he does not strip another style's set.
                worn = item;
            } else if (!item->IsEquipped() && !CheckEquip(User(), *item) && (!best || Worth(*item) > Worth(*best))) {
                best = item;
            }
        }
        // A tie keeps what he wears. OpenItem stands last because it taps: the bag opens only once
        // the change is decided.
        if (best && (!worn || Worth(*best) > Worth(*worn)) && OpenItem(best)) {
            hand.Tap("equipButton");
            hand.Close();
        }
    }
}

bool Smith::Improve(GoldUse gold) {
    bool hasGrown = false;
    for (const ItemPtr& item : WornItems()) {
        if (!OpenItem(item)) {
            continue;
        }
        if (Potentials::IsOpen(*item, 0)) {
            RerollPotentials(item);
        }
        const int grade = item->grade;
        // Stops at the first step that succeeds, so an item grows at most once per call, and the
        // true result tells the caller that another round may be worthwhile. Rerolls do not count
        // as growth.
        const bool grew = LimitUp(item) || GradeUp(item) || LevelUp(item, gold);
        hand.Close();
        if (item->grade > grade) {
            timeline.NoteGrade(item->GetStatTable().equipment_SubType, RarityOf(*item), item->grade);
        }
        hasGrown = hasGrown || grew;
    }
    return hasGrown;
}

bool Smith::LimitUp(const ItemPtr& item) {
    const std::optional<int> need = LimitUp::FindNeed(item->grade);
    // Tickets and gold are checked before the window opens. The need is tested for being there
    // before it is read.
    if (!LimitUp::IsOffered(*item) || !need || !hand.CanTap("limitUpButton") ||
        User().coinData[LimitUp::kTicket] < *need || User().coinData["Gold"] < LimitUp::GetPrice(*item)) {
        return false;
    }
    hand.Tap("limitUpButton");
    for (int ticket = 0; ticket < *need; ++ticket) {
        hand.TapAgain("insertTicketButton");
    }
    const int grade = item->grade;
    hand.Tap("LimitUpgradePopup/limitUpButton");
    // The item's own grade tells whether it worked.
    return item->grade > grade;
}

bool Smith::GradeUp(const ItemPtr& item) {
    if (!CanGradeUpgrade(*item) || !hand.CanTap("gradeUpButton")) {
        return false;
    }
    hand.Tap("gradeUpButton");
    if (FindGradeUpStep(*item) == eGradeUpStep::AddMaterial) {
        // Ticks the grades only if the filter is still empty, so a choice made earlier stands.
        if (MaterialFilter{GradeUpMaterialSetting(RarityOf(*item))}.IsEmpty()) {
            TickEveryGrade(hand, GradeUpMaterialSetting(RarityOf(*item)), "GradeUpgradePopup");
        }
        const int exp = item->itemExp;
        hand.Tap("GradeUpgradePopup/insertMaterialButton");
        hand.Tap("addFinalMaterialButton");
        // Unchanged experience means that nothing was fed, and no completion popup has to be
        // closed.
        if (item->itemExp == exp) {
            return false; // Nothing to feed it, or not the coins.
        }
        hand.Tap("GradeAddMaterialCompletePopup/closeButton");
    }
    // Feeding alone already counts as growth, even if the grade itself cannot be raised yet.
    if (FindGradeUpStep(*item) != eGradeUpStep::GradeUp || CheckGradeUp(User(), *item)) {
        return true;
    }
    hand.Tap("GradeUpgradePopup/gradeUpButton");
    return true;
}

// Materials come first; gold is considered only if they brought nothing.
bool Smith::LevelUp(const ItemPtr& item, GoldUse gold) {
    if (CheckLevelUpPreview(*item) || !hand.CanTap("levelUpgradeButton")) {
        return false;
    }
    hand.Tap("levelUpgradeButton");
    if (MaterialFilter{eMaterialSetting::LevelUpgradeSetting}.IsEmpty()) {
        TickEveryGrade(hand, eMaterialSetting::LevelUpgradeSetting, "LevelUpgradePopup");
    }
    // Level and experience are copied here, while the item is read anew at each call. Both are
    // compared, because a level gained may leave the experience at the same number.
    const auto grown = [&, level = item->itemLevel, exp = item->itemExp] {
        return item->itemLevel != level || item->itemExp != exp;
    };
    hand.Tap("LevelUpgradePopup/insertMaterialButton");
    if (game.Screen().TextOf("LevelUpgradePopup/materialCountText") != "0" &&
        hand.CanTap("LevelUpgradePopup/levelUpgradeButton")) {
        hand.Tap("LevelUpgradePopup/levelUpgradeButton");
        if (grown()) {
            hand.Tap("LevelUpgradeCompletePopup/closeButton");
            return true;
        }
    }
    const GoldLevelUp plan = PlanGoldLevelUp(User(), *item);
    // With Spare, 10000 gold and a price of 7000 leave 3000: enough for a reserve of 2500, not for
    // one of 4000. All ignores both the top level and the reserve.
    const bool isWorthIt = gold == GoldUse::All || (plan.level == MaxLevelOf(FindLevelRows(*item)) &&
                                                    User().coinData["Gold"] - plan.price >= SkillGoldReserve());
    if (CheckGoldLevelUp(*item, plan) || !isWorthIt) {
        return false;
    }
    hand.Tap("LevelUpgradePopup/goldUpgradeButton");
    hand.Tap("ReconfirmTextPopup/okButton");
    if (!grown()) {
        return false;
    }
    hand.Tap("LevelUpgradeCompletePopup/closeButton");
    return true;
}

/// He rerolls an unlocked potential that sits in the lower half of its range, while the shards last.
void Smith::RerollPotentials(const ItemPtr& item) {
    if (!hand.CanTap("potentialButton")) {
        return;
    }
    bool isOpen = false;
    for (size_t slot = 0; slot < ItemData::kLimitUpSlots; ++slot) {
        const EquipmentLimitTable* row = Potentials::FindTypeRow(*item, slot);
        const int64_t price = Potentials::GetRerollPrice(*item, slot);
        // In a range from 10 to 20, anything below 15 is low and 15 itself is kept. A slot without
        // a row counts as low.
        const bool isLow = !row || item->liLimitUpPassiveValues[slot] <
                                       (row->limitPassiveSkill_MinValue + row->limitPassiveSkill_MaxValue) / 2.0F;
        // At a price of 40 he needs 120 shards in hand. A slot is rerolled at most once per call.
        if (!Potentials::IsOpen(*item, slot) || item->liLimitUpLocks[slot] || !isLow ||
            Potentials::CheckReroll(User(), *item, slot) ||
            User().coinData[Potentials::kRerollCoin] < kRerollsInHand * price) {
            continue;
        }
        // The window opens for the first slot that qualifies, and is closed at the end only if it
        // was opened.
        if (!std::exchange(isOpen, true)) {
            hand.Tap("potentialButton");
        }
        hand.Tap(fmt::format("potentialInfo{}/reopenButton", slot));
    }
    if (isOpen) {
        hand.Tap("LimitUpPotentialPopup/closeButton");
    }
}

bool Smith::OpenItem(const ItemPtr& item) {
    // Builds the page from the stored sort order, so that an item's position in it matches its
    // cell on the screen. An item that is not on this page gives false before anything is tapped.
    const BagPage page = FillBagPage(SortItems(User().liItemDatas, GetStoredSort()), {});
    const auto cell = std::ranges::find(page.items, item);
    if (cell == page.items.end()) {
        return false;
    }
    hand.Open(kBag);
    hand.Tap(fmt::format("ItemSlot[{}]/slotButton", cell - page.items.begin()));
    return true;
}

} // namespace varnok
