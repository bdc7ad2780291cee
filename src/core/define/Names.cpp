#include "core/define/Names.h"

#include <algorithm>
#include <map>

#include "base/Format.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok::Define {
namespace {

/// Terms with the numbers of their texts.
using Terms = std::map<std::string_view, int>;

std::string NameIn(const Terms& terms, std::string_view term, std::string_view otherwise = {}) {
    const auto found = terms.find(term);
    return std::string(found == terms.end() ? otherwise : CDataManager::GetStrExTableLocale(found->second));
}

} // namespace

std::string GetWeaponAttackSpeedString(std::string_view weaponType) {
    static const Terms kTerms{{"Sword", 16}, {"Spear", 17}, {"Axe", 18}, {"Mace", 19}};
    return NameIn(kTerms, weaponType, "무기 타입 에러");
}

std::string GetStatTypeName(std::string_view statType) {
    static const Terms kTerms{
        {"Attack", 20},
        {"Defense", 21},
        {"Hp", 22},
        {"Mp", 23},
        {"MoveSpeed", 24},
        {"AttackSpeed", 25},
        {"CriticalRate", 26},
        {"CriticalDamage", 27},
        {"UpgradeCriticalRate", 28},
        {"UpgradeCriticalDamage", 29},
    };
    return NameIn(kTerms, statType, "TypeID없음");
}

std::string GetItemSubTypeName(std::string_view subType) {
    static const Terms kTerms{
        {"Sword", 30}, {"Axe", 31},   {"Spear", 32},    {"Mace", 33},
        {"Armor", 34}, {"Shoes", 35}, {"Necklace", 36}, {"Ring", 37},
    };
    return NameIn(kTerms, subType, "SubTpye없음");
}

std::string GetWeaponSimpleName(std::string_view weaponType) {
    static const Terms kTerms{{"Sword", 38}, {"Axe", 39}, {"Spear", 40}, {"Mace", 41}};
    return NameIn(kTerms, weaponType);
}

std::string GetAttributeName(std::string_view attribute) {
    static const Terms kTerms{{"Scissors", 80}, {"Rock", 81}, {"Paper", 82}};
    return NameIn(kTerms, attribute);
}

std::string GetPurchaseLimitMent(std::string_view purchaseLimitType) {
    static const Terms kTerms{{"Monthly", 87}, {"Weekly", 88}, {"Daily", 89}, {"Period", 529}};
    return NameIn(kTerms, purchaseLimitType);
}

std::string GetCharacterOrderName(int characterOrderIndex) {
    constexpr int kPartySize = 4;
    if (characterOrderIndex < 0 || characterOrderIndex >= kPartySize) {
        return {};
    }
    return CDataManager::GetStrExTableLocale(TextId::Vanguard + characterOrderIndex);
}

std::string GetPriceTypeName(std::string_view priceType) {
    static const Terms kTerms{
        {"Gem", 44},
        {"TrainingPoint", 45},
        {"Gold", 46},
        {"SwordPoint", 47},
        {"Sword", 47},
        {"AxePoint", 48},
        {"Axe", 48},
        {"SpearPoint", 49},
        {"Spear", 49},
        {"MacePoint", 50},
        {"Mace", 50},
        {"DailyTicket", 51},
        {"RiftStageTicket", 52},
        {"RiftPoint", 53},
        {"DemonSoul", 54},
        {"MileagePoint", 55},
        {"RaidPoint", 56},
        {"RaidStageTicket", 57},
        {"HardDemonSoul", 58},
        {"RiftHardPoint", 59},
        {"RiftHardStageTicket", 60},
    };
    const CoinsTable* coin = CDataManager::dicCoinsTable.Find(priceType);
    if (coin && !kTerms.contains(priceType)) {
        return CDataManager::GetStrTableLocale(coin->coinNameDescId);
    }
    return NameIn(kTerms, priceType);
}

std::string GetPriceTypeLackDescription(std::string_view priceType) {
    // Korean needs one sentence for names that end in a consonant, and another for the rest.
    static const Terms kTerms{
        {"Gold", TextId::NeedMoreB},
        {"TrainingPoint", TextId::NeedMoreB},
        {"RiftPoint", TextId::NeedMoreB},
        {"RaidPoint", TextId::NeedMoreB},
        {"MileagePoint", TextId::NeedMoreB},
        {"Event_BlackTiger", TextId::NeedMoreB},
        {"Event_GoldDragon", TextId::NeedMoreB},
        {"Gem", TextId::NeedMoreA},
        {"SwordPoint", TextId::NeedMoreA},
        {"Sword", TextId::NeedMoreA},
        {"AxePoint", TextId::NeedMoreA},
        {"Axe", TextId::NeedMoreA},
        {"SpearPoint", TextId::NeedMoreA},
        {"Spear", TextId::NeedMoreA},
        {"MacePoint", TextId::NeedMoreA},
        {"Mace", TextId::NeedMoreA},
        {"DailyStageTicket", TextId::NeedMoreA},
        {"DemonSoul", TextId::NeedMoreA},
        {"HardDemonSoul", TextId::NeedMoreA},
        {"RiftStageTicket", TextId::NeedMoreA},
        {"RaidStageTicket", TextId::NeedMoreA},
        {"RiftHardStageTicket", TextId::NeedMoreA},
        {"RiftHardPoint", TextId::NeedMoreA},
        {"Event_EventCoin", TextId::NeedMoreA},
    };
    return Format(NameIn(kTerms, priceType), GetPriceTypeName(priceType));
}

std::string GetRankName(int rank, bool isOnlyNumber) {
    constexpr int kFirstSharedRank = 6;
    constexpr int kLastNamedRank = 10;
    if (rank >= 1 && rank <= kLastNamedRank) {
        return CDataManager::GetStrExTableLocale(TextId::FirstRank + std::min(rank, kFirstSharedRank) - 1);
    }
    return isOnlyNumber ? std::to_string(rank) : Format(CDataManager::GetStrExTableLocale(TextId::NumberedRank), rank);
}

std::string GetWeaponPointImage(std::string_view weaponType) {
    return std::string(weaponType) + "Point";
}

std::string GetSlashDownString(std::string_view originalString) {
    return ReplaceAll(originalString, "\\n", "\n");
}

} // namespace varnok::Define
