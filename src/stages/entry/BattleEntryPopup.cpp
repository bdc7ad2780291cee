#include "stages/entry/BattleEntryPopup.h"

#include "base/Format.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/CGameUtils.h"
#include "rules/preferences/PreferenceKeys.h"
#include "stages/entry/StageLooks.h"
#include "stages/normal/Battle_NormalStage.h"
#include "widgets/ContentsLock.h"

namespace varnok {
namespace {

constexpr float kClosedToastSeconds = 1.2f;

bool HasTab(const StageKind& kind) {
    return kind.entrance && kind.screens().openTab;
}

/// The button of a gated kind of stage.
class BattleEntryCard : public Widget {
public:
    using Widget::Widget;

    void SetStageKind(const StageKind& kind) {
        SetActive(HasTab(kind));
        contentsLock->SetContsLock(!CGameUtils::IsPossibleUnlockContents(kind.entrance->unlockKey, false));
        cardButton.OnClick([&kind] {
            if (const std::optional<Refusal> refusal = kind.RefuseEntry(CDataManager::userData())) {
                const bool isClosed = refusal->textId == kind.entrance->closedText;
                ShowToast(refusal->GetMessage(), isClosed ? kClosedToastSeconds : kToastSeconds);
            } else {
                kind.screens().openTab();
            }
        });
    }

private:
    Button cardButton{this, "cardButton"};
    Child<ContentsLock> contentsLock{this, "contentsLock"};
};

void DrawProgress(const Bar& bar, const Road& road) {
    const int possible = road.kind().PossibleStage(CDataManager::userData());
    const int cleared = road.IsCleared(CDataManager::userData(), possible) ? possible : possible - 1;
    bar.SetFill(static_cast<float>(cleared) / static_cast<float>(road.StageCount()));
    bar.SetString("text", Format("{0}/{1}", cleared, road.StageCount()));
}

} // namespace

void BattleEntryPopup::SetBattleEntryPopup() {
    for (const StageKind& kind : StageKinds()) {
        if (kind.entrance) {
            Child<BattleEntryCard>(this, kind.entrance->cardId)->SetStageKind(kind);
        }
    }
    Root().SetFlag("hasSideCards", std::ranges::any_of(StageKinds(), HasTab));
    DrawRoadCard();
}

void BattleEntryPopup::OnClickNormalStage() {
    using enum eStageBattleType;
    const bool isHard = Prefs().GetString(PreferenceKey::kStageModeType) == ToText(HardStage);
    OpenPopup<Battle_NormalStage>().SetBattleStage(isHard ? HardStage : NormalStage);
}

void BattleEntryPopup::DrawRoadCard() {
    const Road road;
    const StageTable& reached = road.Row(road.kind().PossibleStage(CDataManager::userData()));
    mapImage.SetSprite(MapPreviewOf(reached));
    bossImage.SetSprite(LeaderPictureOf(*road.ChapterRows(reached.chapterId).back()));
    chapterNameText.SetText(ChapterNameOf(reached));
    DrawProgress(normalProgress, road);
    DrawProgress(hardProgress, Road(eStageBattleType::HardStage));
}

} // namespace varnok
