/*
 * Fills a popup with one cell for each received thing and runs the caller's action when it closes.
 */
#include "widgets/rewards/ContentsGainPopup.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "widgets/rewards/ContentCells.h"

namespace varnok {

void ContentsGainPopup::SetContentsProductGain(const std::vector<ContentInfo>& liContentInfos,
                                               std::string_view purchaseMent, Action onOk) {
    actOkButtonAction = std::move(onOk);
    purchaseMentText.SetActive(!purchaseMent.empty());
    purchaseMentText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::Bought), purchaseMent));

    // Two coins and a title, for example, come to 112 + 112 + 224 = 448.
    float cellsWidth = 0;
    for (const ContentInfo& content : liContentInfos) {
        cellsWidth += SpawnContent(contentGainRoot, content).Root().Size().x;
    }
    Root().SetNumber("cellsWidth", cellsWidth);
}

void ContentsGainPopup::OnClickClose() {
    CPopupBase::OnClickClose();
    // The member is emptied before the call, so a second close cannot run the action again, and
    // the action may itself set a new one.
    if (const Action action = std::exchange(actOkButtonAction, nullptr)) {
        action();
    }
}

} // namespace varnok
