/*
 * Drives the stage pass popup from a chosen category down to the lines of one pass.
 * currentPassIndex picks the category, and the entry of passTypeInfos at that index remembers its
 * passes and its choice. A change of category redraws everything, while a change of pass redraws
 * only the pass buttons and the lines. The same index reads PassCategories(), the sprite arrays
 * and the titles, so all of them must keep one order.
 */
#include "passes/PassPopup.h"

#include "core/CSoundManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "passes/StagePassGroup.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/passes/StagePasses.h"
#include "state/UserData.h"

namespace varnok {
namespace {

const OrderedMap<int, StagePassTable>& RowsOf(std::string_view category) {
    // An empty map that lives as long as the program gives the returned reference something to
    // bind to when the chart lacks the category; callers then loop over nothing.
    static const OrderedMap<int, StagePassTable> kNone;
    const OrderedMap<int, StagePassTable>* rows = CDataManager::dicStagePassTable.Find(category);
    return rows ? *rows : kNone;
}

} // namespace

void PassPopup::SetStagePassPopup() {
    for (size_t index = 0; index < passTypeInfos.size(); ++index) {
        PassTypeInfo& info = passTypeInfos[index];
        // A list that is already filled is kept, so this method can serve as a refresh without
        // adding passes twice or moving the buttons' indices.
        if (!info.stagePassTypes.empty()) {
            continue;
        }
        // The passes of a category, in the order in which the chart first names them.
        for (const auto& [stepNumber, row] : RowsOf(PassCategories()[index].name)) {
            // Many rows share a pass, so only its first row adds it: rows of A, A, B give the list
            // A, B, and button 1 then stands for B.
            if (std::ranges::find(info.stagePassTypes, row.stagePassType) == info.stagePassTypes.end()) {
                info.stagePassTypes.push_back(row.stagePassType);
            }
        }
    }
    SetCategoryButton();
    SetPass();
    UpdatePassTypeInfo();
}

void PassPopup::OnClickStagePassCategory(int index) {
    PlaySound(eSound::Common_Normal_Touch);
    // Set before the redraw, since the steps below read the category from this field.
    currentPassIndex = index;
    SetStagePassPopup();
    stepRoot.SetScrollOffset(0);
}

void PassPopup::OnClickPassType(int index) {
    PassTypeInfo& info = passTypeInfos[currentPassIndex];
    // There are five buttons, but a category may have fewer passes: with three, indices 3 and 4
    // are ignored.
    if (index >= std::ssize(info.stagePassTypes)) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    info.subButtonIndex = index;
    // The index marks the button and the name filters the rows, so both must change together.
    info.currentStagePassType = info.stagePassTypes[index];
    SetPassTypeInfo();
    stepRoot.SetScrollOffset(0);
}

void PassPopup::OnClickClose() {
    CPopupBase::OnClickClose();
    if (CSceneManager::eNowScene() == eScene::LobbyScene) {
        // Rewards claimed in the popup can change whether the stage pass badge is lit, so it is
        // checked again on closing.
        CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces(
            eLobbyContentStateType_Once::StagePass);
    }
}

void PassPopup::SetCategoryButton() {
    for (int index = 0; index < kCategoryCount; ++index) {
        categoryButtons[index].SetText(CDataManager::GetStrExTableLocale(PassCategories()[index].logWordTextId));
        categoryButtons[index].SetSelected(index == currentPassIndex);
    }
}

void PassPopup::SetPass() {
    SetPassTypeInfo();
}

void PassPopup::SetPassTypeInfo() {
    PassTypeInfo& info = passTypeInfos[currentPassIndex];
    // The first pass is the default, which matches the initial subButtonIndex of 0.
    if (info.currentStagePassType.empty() && !info.stagePassTypes.empty()) {
        info.currentStagePassType = info.stagePassTypes.front();
    }
    SetPassSubButtons();
    SetStagePassGroups();
}

void PassPopup::SetPassSubButtons() {
    const PassTypeInfo& info = passTypeInfos[currentPassIndex];
    for (int index = 0; index < kPassTypeButtons; ++index) {
        const Button& button = passSubButtons[index];
        button.SetActive(index < std::ssize(info.stagePassTypes));
        button.SetSelected(index == info.subButtonIndex);
        // The button texts rely on consecutive ids, starting at PassTier.
        button.SetText(CDataManager::GetStrExTableLocale(TextId::PassTier + index));
    }
}

void PassPopup::SetStagePassGroups() {
    const PassTypeInfo& info = passTypeInfos[currentPassIndex];
    size_t line = 0;
    for (const auto& [stepNumber, row] : RowsOf(PassCategories()[currentPassIndex].name)) {
        if (row.stagePassType != info.currentStagePassType) {
            continue;
        }
        if (line == stagePassGroups.size()) {
            stagePassGroups.push_back(&Spawn<StagePassGroup>(stepRoot.Content()));
        }
        stagePassGroups[line]->SetStagePassGroup(row);
        stagePassGroups[line]->SetActive(true);
        ++line;
    }
    for (; line < stagePassGroups.size(); ++line) {
        stagePassGroups[line]->SetActive(false);
    }
}

void PassPopup::UpdatePassTypeInfo() {
    titleNameText.SetText(CDataManager::GetStrExTableLocale(TextId::PassTitle + currentPassIndex));
    // Each kind of pass has its own pair of track headers, over one glow of its colour.
    const auto index = static_cast<size_t>(currentPassIndex);
    freeImage.SetSprite(freeSprites[index]);
    freeBgImage.SetSprite(shadowSprites[index]);
    purchaseImage.SetSprite(purchaseSprites[index]);
    purchaseBgImage.SetSprite(shadowSprites[index]);
}

bool StagePassUpdate_Once::IsWaiting() const {
    const UserData& user = CDataManager::userData();
    return IsPossibleGainStagePassPurchase(user) || IsPossibleGainStagePassBasic(user);
}

} // namespace varnok
