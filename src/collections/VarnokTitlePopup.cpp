/*
 * Fills the title list and reacts to taps on it. SetVarnokTitlePopup makes one row for each listed
 * title that has a record in the user data, and gives it a callback that leads back to
 * UpdateTitleListView, which moves the selection and fills the detail texts. Rows keep no copy of
 * their state but read it from the user data, so UpdateView is enough to show a change after
 * OnClickEquipment.
 */
#include "collections/VarnokTitlePopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/collections/TitleRules.h"
#include "rules/titles/Titles.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Rows count on their record being there: SetVarnokTitlePopup skips titles without one before it
// spawns a row.
const VarnokTitleData& RecordOf(int titleId) {
    return CDataManager::userData().dicVarnokTitleDatas.At(titleId);
}

} // namespace

void VarnokTitleInfo::SetVarnokTitleInfo(const VarnokTitleTable& title, bool isNew, Action select) {
    varnokTitleTable = &title;
    actUpdateTitleExplain = std::move(select);
    varnokTitleImage.SetSprite(CSpriteManager::GetVarnokTitleSprites(title.varnokTitleResName));
    redCircleOnce.SetActive(isNew);
    UpdateView();
}

void VarnokTitleInfo::UpdateView() {
    const VarnokTitleData& record = RecordOf(varnokTitleTable->varnokTitleId);
    lockRoot.SetActive(!record.isOpen);
    equipmentState.SetActive(record.isEquipState);
}

int VarnokTitleInfo::TitleId() const {
    return varnokTitleTable->varnokTitleId;
}

// The mark now follows the record's flag and no longer the `isNew` of the opening, so it goes out
// here if the flag has been cleared since.
void VarnokTitleInfo::OnClickVarnokTitleInfo() {
    PlaySound(eSound::Common_Normal_Touch);
    redCircleOnce.SetActive(RecordOf(TitleId()).isFirstGain);
    actUpdateTitleExplain();
}

void VarnokTitlePopup::SetVarnokTitlePopup() {
    UserData& user = CDataManager::userData();
    // Read before MarkTitlesSeen clears the flags. It has one entry per listed title, even for
    // those without a record, so that index i fits both vectors.
    std::vector<bool> wasNew;
    const std::vector<const VarnokTitleTable*> titles = ListTitles();
    for (const VarnokTitleTable* title : titles) {
        const VarnokTitleData* record = user.dicVarnokTitleDatas.Find(title->varnokTitleId);
        wasNew.push_back(record && record->isFirstGain);
    }
    for (size_t i = 0; i < titles.size(); ++i) {
        if (!user.dicVarnokTitleDatas.Contains(titles[i]->varnokTitleId)) {
            continue;
        }
        VarnokTitleInfo& row = Spawn<VarnokTitleInfo>(varnokTitleRoot.Content());
        liVarnokTitleInfos.push_back(&row);
        row.SetVarnokTitleInfo(*titles[i], wasNew[i], [this, &row] { UpdateTitleListView(row); });
        // The row must already be in liVarnokTitleInfos, or it would miss its "selected" flag. If
        // no title is worn, currentTitle stays null until a tap.
        if (RecordOf(titles[i]->varnokTitleId).isEquipState) {
            UpdateTitleListView(row);
        }
    }
    if (MarkTitlesSeen(user)) {
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces(
            eLobbyContentStateType_Once::VarnokTitle);
    }
}

void VarnokTitlePopup::UpdateTitleListView(VarnokTitleInfo& row) {
    for (VarnokTitleInfo* other : liVarnokTitleInfos) {
        other->Root().SetFlag("selected", other == &row);
    }
    currentTitle = &row;
    const VarnokTitleTable& title = CDataManager::dicVarnokTitleTable.At(row.TitleId());
    selectedTitleImage.SetSprite(CSpriteManager::GetVarnokTitleSprites(title.varnokTitleResName));
    passiveText.SetText(Format(CDataManager::GetStrTableLocale(title.passiveId), title.passiveValue));
    const std::string& explain = CDataManager::GetStrTableLocale(title.varnokTitleDesc);
    // Only an inheritance title has its progress formatted into the text; the others show theirs
    // unformatted.
    gainExplainText.SetText(title.isDataInheritance ? Format(explain, Define::GetThousandCutValue(GetTitleProgress(
                                                                          CDataManager::userData(), title)))
                                                    : explain);
}

void VarnokTitlePopup::OnClickEquipment() {
    if (!currentTitle) {
        return;
    }
    UserData& user = CDataManager::userData();
    if (const std::optional<Refusal> refusal = FindTitleEquipRefusal(user, currentTitle->TitleId())) {
        // A refusal with text 0 ends the tap without a toast.
        if (refusal->textId != 0) {
            ShowToast(refusal->GetMessage());
        }
        return;
    }
    // Must come before the refresh, because UpdateView reads isEquipState from the records. All
    // rows are refreshed, so a title that is no longer worn loses its mark too.
    EquipTitle(user, currentTitle->TitleId());
    actUpdateTitleAppearance();
    for (VarnokTitleInfo* row : liVarnokTitleInfos) {
        row->UpdateView();
    }
    actUpdateStatusPopup();
}

} // namespace varnok
