/*
 * Translates the terms of the data charts into texts for the player. Most functions hold a fixed
 * map from term to text number and let NameIn fetch the text, so the maps stay valid when the
 * texts change. The price functions build on each other: the lack description joins a sentence
 * picked by GetPriceTypeLackTextId with the name from GetPriceTypeName. Matching is exact,
 * including upper and lower case.
 */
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

// `otherwise` is returned as it stands, without a look-up in the text chart. Callers that leave it
// out get an empty string for an unknown term.
std::string NameIn(const Terms& terms, std::string_view term, std::string_view otherwise = {}) {
    const auto found = terms.find(term);
    return std::string(found == terms.end() ? otherwise : CDataManager::GetStrExTableLocale(found->second));
}

} // namespace

std::string GetWeaponAttackSpeedString(std::string_view weaponType) {
    static const Terms kTerms{{"Sword", TextId::SwordSpeed},
                              {"Spear", TextId::SpearSpeed},
                              {"Axe", TextId::AxeSpeed},
                              {"Mace", TextId::MaceSpeed}};
    // An unknown type shows this fixed Korean text, whatever the language, so a wrong term is
    // visible on screen. The stat and item names below do the same.
    return NameIn(kTerms, weaponType, "무기 타입 에러");
}

std::string GetStatTypeName(std::string_view statType) {
    static const Terms kTerms{
        {"Attack", TextId::StatAttack},
        {"Defense", TextId::StatDefense},
        {"Hp", TextId::StatHealth},
        {"Mp", TextId::StatMana},
        {"MoveSpeed", TextId::StatMoveSpeed},
        {"AttackSpeed", TextId::StatAttackSpeed},
        {"CriticalRate", TextId::StatCriticalChance},
        {"CriticalDamage", TextId::StatCriticalDamage},
        {"UpgradeCriticalRate", TextId::StatDeadlyChance},
        {"UpgradeCriticalDamage", TextId::StatDeadlyDamage},
    };
    return NameIn(kTerms, statType, "TypeID없음");
}

std::string GetItemSubTypeName(std::string_view subType) {
    static const Terms kTerms{
        {"Sword", TextId::Sword}, {"Axe", TextId::Axe},     {"Spear", TextId::Spear},       {"Mace", TextId::Mace},
        {"Armor", TextId::Armor}, {"Shoes", TextId::Shoes}, {"Necklace", TextId::Necklace}, {"Ring", TextId::Ring},
    };
    return NameIn(kTerms, subType, "SubTpye없음");
}

std::string GetWeaponSimpleName(std::string_view weaponType) {
    static const Terms kTerms{{"Sword", TextId::SwordWeapon},
                              {"Axe", TextId::AxeWeapon},
                              {"Spear", TextId::SpearWeapon},
                              {"Mace", TextId::MaceWeapon}};
    // Unlike the attack speed, an unknown weapon gives an empty name here.
    return NameIn(kTerms, weaponType);
}

std::string GetAttributeName(std::string_view attribute) {
    static const Terms kTerms{{"Scissors", TextId::Scissors}, {"Rock", TextId::Rock}, {"Paper", TextId::Paper}};
    return NameIn(kTerms, attribute);
}

std::string GetPurchaseLimitMent(std::string_view purchaseLimitType) {
    static const Terms kTerms{{"Monthly", TextId::MonthlyLimit},
                              {"Weekly", TextId::WeeklyLimit},
                              {"Daily", TextId::DailyLimit},
                              {"Period", TextId::PeriodLimit}};
    return NameIn(kTerms, purchaseLimitType);
}

std::string GetCharacterOrderName(int characterOrderIndex) {
    constexpr int kPartySize = 4;
    // Valid positions are 0 to 3. The check keeps the sum below from running into the numbers of
    // unrelated texts.
    if (characterOrderIndex < 0 || characterOrderIndex >= kPartySize) {
        return {};
    }
    // The four positions' names follow the vanguard's.
    return CDataManager::GetStrExTableLocale(TextId::Vanguard + characterOrderIndex);
}

std::string GetPriceTypeName(std::string_view priceType) {
    // A weapon's scroll goes by two terms, with and without "Point", and both give the same name.
    static const Terms kTerms{
        {"Gem", TextId::Gem},
        {"TrainingPoint", TextId::MartialMedal},
        {"Gold", TextId::Coin},
        {"SwordPoint", TextId::SwordScroll},
        {"Sword", TextId::SwordScroll},
        {"AxePoint", TextId::AxeScroll},
        {"Axe", TextId::AxeScroll},
        {"SpearPoint", TextId::SpearScroll},
        {"Spear", TextId::SpearScroll},
        {"MacePoint", TextId::MaceScroll},
        {"Mace", TextId::MaceScroll},
        {"DailyTicket", TextId::TrialTicket},
        {"RiftStageTicket", TextId::RiftTicket},
        {"RiftPoint", TextId::RiftShard},
        {"DemonSoul", TextId::DemonSoul},
        {"MileagePoint", TextId::Mileage},
        {"RaidPoint", TextId::RaidToken},
        {"RaidStageTicket", TextId::RaidTicket},
        {"HardDemonSoul", TextId::GreaterDemonSoul},
        {"RiftHardPoint", TextId::AbyssShard},
        {"RiftHardStageTicket", TextId::AbyssTicket},
    };
    const CoinsTable* coin = CDataManager::dicCoinsTable.Find(priceType);
    // The map above wins over the coin chart, so a coin listed in both keeps the map's name. The
    // chart serves the rest, and a type found in neither gives an empty string.
    if (coin && !kTerms.contains(priceType)) {
        return CDataManager::GetStrTableLocale(coin->coinNameDescId);
    }
    return NameIn(kTerms, priceType);
}

// Gives the number of the "need more" sentence, or 0 for a type that is not listed. A new currency
// needs a row here, even if the coin chart already names it; without one its lack description
// stays empty.
int GetPriceTypeLackTextId(std::string_view priceType) {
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
    const auto found = kTerms.find(priceType);
    return found == kTerms.end() ? 0 : found->second;
}

std::string GetPriceTypeLackDescription(std::string_view priceType) {
    const int textId = GetPriceTypeLackTextId(priceType);
    // "Gold" takes the NeedMoreB sentence and has the name of TextId::Coin put into it. The 0 is
    // caught first, so that it is never used as a text number.
    return textId == 0 ? std::string() : Format(CDataManager::GetStrExTableLocale(textId), GetPriceTypeName(priceType));
}

// Ranks 1 to 5 have a text each, and 6 to 10 share the sixth: rank 8 gives FirstRank + min(8, 6) -
// 1 = FirstRank + 5. `isOnlyNumber` matters only outside 1 to 10: rank 11 is then the bare "11",
// and otherwise goes into the NumberedRank text. Zero and negative ranks take that path too.
std::string GetRankName(int rank, bool isOnlyNumber) {
    constexpr int kFirstSharedRank = 6;
    constexpr int kLastNamedRank = 10;
    if (rank >= 1 && rank <= kLastNamedRank) {
        return CDataManager::GetStrExTableLocale(TextId::FirstRank + std::min(rank, kFirstSharedRank) - 1);
    }
    return isOnlyNumber ? std::to_string(rank) : Format(CDataManager::GetStrExTableLocale(TextId::NumberedRank), rank);
}

// "Sword" becomes "SwordPoint", the same form as the price types use. The weapon type is not
// checked, so an empty one gives just "Point".
std::string GetWeaponPointImage(std::string_view weaponType) {
    return std::string(weaponType) + "Point";
}

// Replaces the two characters backslash and n with one real line break.
std::string GetSlashDownString(std::string_view originalString) {
    return ReplaceAll(originalString, "\\n", "\n");
}

} // namespace varnok::Define
