/*
 * Lists the costume sets with their members, shows the bonus steps of the chosen one and sells its
 * next step. SetCostumeSetPopup adds an entry for each set in the player's data and shows the
 * first. A tap on an entry leads to UpdateCostumeSetInfo, which stores the id in currentSetId, and
 * OnClickSetUnlockPurchase buys for that id and then calls it again. Two numbers stay apart: the
 * costumes owned, which unlock a step, and the steps bought, which make it active.
 */
#include "lobby/costumes/CostumeSetPopup.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/CollectibleTables.h"
#include "rules/costumes/CostumeSets.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr Color kOwnedTint = Color::Rgb(0xFFFFFF);
constexpr Color kUnownedTint = Color::Rgb(0x787878);

} // namespace

void CostumeSet::SetCostumeSet(const CostumeSetTable& set, std::function<void(int)> onShow) {
    // Keeps the address of the row, so the table's row must outlive this entry.
    setTable = &set;
    actShow = std::move(onShow);
    nameText.SetText(CDataManager::GetStrTableLocale(set.costumeSetTitleId));
    for (const int id : set.liCostumeIds) {
        const CostumeTable* row = CDataManager::dicCostumeTable.Find(id);
        const CostumeData* costume = CDataManager::userData().dicCostumeDatas.Find(id);
        // An id with no row in the costume table is left out. One that is merely missing from the
        // player's data still gets its picture, in the tint for unowned costumes.
        if (!row) {
            continue;
        }
        auto& member = Spawn<CostumeSetMember>(memberRow.Content());
        // The costume's own small picture, named in its row.
        member.memberImage.SetSprite(CSpriteManager::GetCostumeSprites(row->costumeSetTitleId));
        member.memberImage.SetColor(costume && costume->isPurchase ? kOwnedTint : kUnownedTint);
    }
}

int CostumeSet::setId() const {
    // Gives 0 before SetCostumeSet has run, the same value that the purchase handler takes as no
    // set chosen.
    return setTable ? setTable->costumeSetId : 0;
}

void CostumeSetExplainUi::SetCostumeSetExplainUi(const std::string& title, const std::string& explain,
                                                 bool isActivating, bool isPossibleSetOpen) {
    titleText.SetText(title);
    // The text holds a line break as two characters, a backslash and an n, which are turned into a
    // real one here.
    explainText.SetText(ReplaceAll(explain, "\\n", "\n"));
    activeMark.SetActive(isActivating);
    titleText.SetColor(isActivating ? Color::Rgb(0xFFF600) : Color::Rgb(0x9B9B9B));
    explainText.SetColor(isActivating ? Color::Rgb(0xFFFFFF) : Color::Rgb(0x9B9B9B));
    // The lock depends only on the costumes owned, so a step can be unlocked and still grey
    // because it has not been bought.
    lockIcon.SetActive(!isPossibleSetOpen);
}

void CostumeSetPopup::SetCostumeSetPopup() {
    UpdateGameBasicCoins(true, false, false, false);
    for (const auto& [id, set] : CDataManager::dicCostumeSetTable) {
        if (!CDataManager::userData().dicCostumeSetDatas.Contains(id)) {
            continue;
        }
        CostumeSet& entry = Spawn<CostumeSet>(setList.Content());
        entry.SetCostumeSet(set, [this](int setId) {
            PlaySound(eSound::Common_Normal_Touch);
            UpdateCostumeSetInfo(setId);
        });
        sets.push_back(&entry);
    }
    // With no entries there is no id to look up, and the details are left untouched.
    if (!sets.empty()) {
        UpdateCostumeSetInfo(sets.front()->setId());
    }
}

void CostumeSetPopup::UpdateGameBasicCoins(bool, bool, bool, bool) {
    CPopupBase::UpdateGameBasicCoins(true, false, false, false);
}

void CostumeSetPopup::UpdateCostumeSetInfo(int setId) {
    const UserData& user = CDataManager::userData();
    const CostumeSetTable& set = CDataManager::dicCostumeSetTable.At(setId);
    const CostumeSetData& data = user.dicCostumeSetDatas.At(setId);
    currentSetId = setId;
    setNameText.SetText(CDataManager::GetStrTableLocale(set.costumeSetTitleId));
    logValue_Name = CDataManager::GetStrTableLocale(set.costumeSetTitleId, true);
    const int owned = CountOwnedMembers(user, set);
    ownedText.SetText(Format("{0} / {1}", owned, set.liCostumeIds.size()));
    // The rows are built anew on each call. The list and the vector are cleared together, so that
    // steps keeps no pointer to a removed row.
    stepList.Clear();
    steps.clear();
    for (size_t i = 0; i < set.liCostumeSetPassiveSkills.size(); ++i) {
        const CostumeSet_PassiveSkills& step = set.liCostumeSetPassiveSkills[i];
        CostumeSetExplainUi& row = Spawn<CostumeSetExplainUi>(stepList.Content());
        // The title counts by position from kFirstSetStep, while both flags compare with the
        // step's own number. For a step number of 3, owning 4 costumes with 2 steps bought gives
        // an inactive row without a lock, and a third step bought makes it active.
        row.SetCostumeSetExplainUi(
            Format(CDataManager::GetStrExTableLocale(TextId::CostumeSetStepTitle), static_cast<int>(i) + kFirstSetStep),
            Format(CDataManager::GetStrTableLocale(step.passiveSkillId),
                   Define::GetThousandCutValue(step.passiveSkillValue)),
            data.purchaseSetNumber >= step.passiveSkillStep, owned >= step.passiveSkillStep);
        steps.push_back(&row);
    }
    // Null when there is no further step to sell, which hides the button.
    const CostumeSet_PassiveSkills* next = FindNextStep(set, data);
    purchaseButton.SetActive(next != nullptr);
    if (next) {
        purchaseButton.SetString("coin", CSpriteManager::GetDynamicSprites(next->priceType));
        purchaseButton.SetString("price", Define::GetThousandCutValue(next->priceValue));
    }
    for (const CostumeSet* entry : sets) {
        entry->SetSelected(entry->setId() == setId);
    }
}

void CostumeSetPopup::OnClickSetUnlockPurchase() {
    if (currentSetId == 0) {
        return;
    }
    UserData& user = CDataManager::userData();
    const CostumeSetTable& set = CDataManager::dicCostumeSetTable.At(currentSetId);
    CostumeSetData& data = user.dicCostumeSetDatas.At(currentSetId);
    // A refusal leaves before the purchase, so nothing is charged and the details need no redraw.
    if (const std::optional<Refusal> refusal = CheckSetStepPurchase(user, set, data)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    BuySetStep(user, set, data, logValue_Name);
    // Redrawn after the purchase, to show the new step as active and to put the following price on
    // the button. The toast below reads the number through a reference, so it also gives the count
    // after buying.
    UpdateCostumeSetInfo(currentSetId);
    ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::CostumeSetStepBought),
                     CDataManager::GetStrTableLocale(set.costumeSetTitleId), data.purchaseSetNumber));
    CPopupManager::Instance().UpdateGameBasicCoins();
}

} // namespace varnok
