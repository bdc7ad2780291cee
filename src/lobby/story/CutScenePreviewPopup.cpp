/*
 * Builds the story gallery by creating one preview for each row of the cut scene table, in the
 * order of sortingIndex. The player's isCheck flag decides whether a preview is locked, and a tap
 * later acts on the id and lock state that the preview kept.
 */
#include "lobby/story/CutScenePreviewPopup.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"
#include "widgets/CutScenePopup.h"

namespace varnok {
namespace {} // namespace

void CutScenePreview::SetCutScenePreview(const CutSceneTable& cutSceneTable, bool isLock) {
    cutSceneId = cutSceneTable.cutSceneId;
    isLocked = isLock;
    previewImage.SetSprite(CSpriteManager::GetCutScenePreviewSprites(cutSceneTable.cutScenePreviewResName));
    numberText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::TaleNumber), cutSceneTable.sortingIndex));
    nameText.SetText(CDataManager::GetStrTableLocale(cutSceneTable.cutSceneDescId));
    contentsLock->SetContsLock(isLock);
}

void CutScenePreview::OnClickOpenCutScene() const {
    // isLocked starts as true, so a preview that has not been filled yet answers with the toast.
    if (isLocked) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::TaleNotSeen));
    } else {
        OpenPopup<CutScenePopup>().SetLoadCutScene(cutSceneId);
    }
}

void CutScenePreviewPopup::SetCutScenePreviewPopup() {
    // Sorts the shared table itself, so the new order outlasts this popup.
    CDataManager::dicCutSceneTable.Sort(
        [](const auto& a, const auto& b) { return a.second.sortingIndex < b.second.sortingIndex; });
    for (const auto& [id, row] : CDataManager::dicCutSceneTable) {
        // The player's data is looked up by the table's id with no prior check, so each row needs
        // an entry there.
        const bool isSeen = CDataManager::userData().dicCutSceneDatas.At(id).isCheck;
        Spawn<CutScenePreview>(previewList.Content()).SetCutScenePreview(row, !isSeen);
    }
}

} // namespace varnok
