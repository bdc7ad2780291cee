/*
 * Lists the titles, and changes which one is worn or still new in the player's title data.
 * FindTitleEquipRefusal is to be asked before EquipTitle, which does not test whether the title is
 * open.
 */
#include "rules/collections/TitleRules.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {

std::vector<const VarnokTitleTable*> ListTitles() {
    std::vector<const VarnokTitleTable*> titles;
    for (const auto& [id, row] : CDataManager::dicVarnokTitleTable) {
        titles.push_back(&row);
    }
    std::ranges::stable_sort(titles, {}, &VarnokTitleTable::sortingIndex);
    return titles;
}

std::optional<Refusal> FindTitleEquipRefusal(const UserData& user, int titleId) {
    const VarnokTitleData* title = user.dicVarnokTitleDatas.Find(titleId);
    if (!title || !title->isOpen) {
        return Refusal{TextId::TitleLocked};
    }
    if (title->isEquipState) {
        // An empty refusal still stops the equip; only nullopt lets it go on.
        return Refusal{};
    }
    return std::nullopt;
}

void EquipTitle(UserData& user, int titleId) {
    for (auto& [id, title] : user.dicVarnokTitleDatas) {
        // Sets every title's flag in one pass, so at most one stays worn.
        title.isEquipState = id == titleId;
    }
    user.chatData.UpdateVarnokTitleId(titleId);
    user.SetVarnokTitleData(true);
}

bool MarkTitlesSeen(UserData& user) {
    bool isAny = false;
    for (auto& [id, title] : user.dicVarnokTitleDatas) {
        // The exchange stands left of the or, so it runs for every title; the other way round, it
        // would stop clearing after the first new one.
        isAny = std::exchange(title.isFirstGain, false) || isAny;
    }
    if (isAny) {
        user.SetVarnokTitleData(true);
    }
    return isAny;
}

} // namespace varnok
