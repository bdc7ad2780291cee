/*
 * Shows the battle window: the road's card with its two progress bars, and a card for each stage
 * kind that has an entrance. The cards and their locks are collected once, while the popup is
 * constructed, and SetBattleEntryPopup later walks both lists with one index. The cards and the
 * click handlers other than the normal stage's end in OnClickStageKind, which asks the kind for a
 * refusal and opens the tab only without one.
 */
#include "stages/entry/BattleEntryPopup.h"

#include "base/Format.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/CGameUtils.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/stages/StageKinds.h"
#include "stages/entry/StageLooks.h"
#include "stages/normal/Battle_NormalStage.h"
#include "widgets/CutScenePopup.h"
#include "widgets/figures/HeroStill.h"

namespace varnok {
namespace {

using enum eStageBattleType;

// The entrance is tested first, so a kind without one is never asked for its screens.
bool HasTab(const StageKind& kind) {
    return kind.entrance && kind.screens().openTab;
}

void DrawProgress(const Bar& bar, const Road& road) {
    const int possible = road.kind().PossibleStage(CDataManager::userData());
    const int cleared = road.IsCleared(CDataManager::userData(), possible) ? possible : possible - 1;
    bar.SetFill(static_cast<float>(cleared) / static_cast<float>(road.StageCount()));
    bar.SetString("text", Format("{0}/{1}", cleared, road.StageCount()));
}

} // namespace

// Keeps a pointer to the kind and reads its entrance without a test, so the kind must have an
// entrance and must outlive the card.
void BattleEntryCard::SetStageKind(const StageKind& stageKind, Action onClick) {
    kind = &stageKind;
    SetName(std::string(kind->entrance->cardId));
    Root().SetString("map", kind->entrance->map);
    Root().SetString("icon", kind->entrance->icon);
    Root().SetNumber("titleText", kind->entrance->titleText);
    cardButton.OnClick(std::move(onClick));
}

void BattleEntryPopup::OnCreated() {
    ShowHeroStill(*this, heroView);
}

void BattleEntryPopup::SetBattleEntryPopup() {
    for (size_t i = 0; i < cards.size(); ++i) {
        const StageKind& kind = cards[i]->Kind();
        cards[i]->SetActive(HasTab(kind));
        // The locks were collected from the cards in the same order, so index i names a card and
        // its own lock.
        contentsLocks[i]->SetContsLock(!CGameUtils::IsPossibleUnlockContents(kind.entrance->unlockKey, false));
    }
    // Asking all kinds gives the same answer as asking the cards, because HasTab refuses a kind
    // without an entrance.
    Root().SetFlag("hasSideCards", std::ranges::any_of(StageKinds(), HasTab));
    DrawRoadCard();
}

void BattleEntryPopup::OnClickNormalStage() {
    // Only the saved text of the hard mode leads to the hard road; an empty or unknown preference
    // falls back to the normal one.
    const bool isHard = Prefs().GetString(PreferenceKey::kStageModeType) == ToText(HardStage);
    OpenPopup<Battle_NormalStage>().SetBattleStage(isHard ? HardStage : NormalStage);
}

void BattleEntryPopup::OnClickWeaponPointStage() {
    OnClickStageKind(DailyWeaponStage);
}

void BattleEntryPopup::OnClickRiftStage() {
    OnClickStageKind(RiftStage);
}

void BattleEntryPopup::OnClickRiftHardStage() {
    OnClickStageKind(RiftHardStage);
}

void BattleEntryPopup::OnClickWantedStage() {
    OnClickStageKind(WantedStage);
}

void BattleEntryPopup::OnClicRaidStage() {
    OnClickStageKind(RaidStage);
}

void BattleEntryPopup::OnClickThiefStage() {
    OnClickStageKind(ThiefStage);
}

void BattleEntryPopup::OnClickTripStagePopup() {
    OnClickStageKind(TripStage);
}

void BattleEntryPopup::OnClickPrisonStage() {
    OnClickStageKind(PrisonStage);
}

// Runs as a member initializer, so cardGrid must stay declared before cards, and cards before
// contentsLocks.
std::vector<BattleEntryCard*> BattleEntryPopup::SpawnCards() {
    std::vector<BattleEntryCard*> spawned;
    for (const StageKind& kind : StageKinds()) {
        if (kind.entrance) {
            BattleEntryCard& card = Spawn<BattleEntryCard>(cardGrid);
            card.SetStageKind(kind, [this, type = kind.type] { OnClickStageKind(type); });
            spawned.push_back(&card);
        }
    }
    return spawned;
}

std::vector<ContentsLock*> BattleEntryPopup::LocksOfCards() const {
    std::vector<ContentsLock*> locks;
    for (const BattleEntryCard* card : cards) {
        locks.push_back(&card->Lock());
    }
    return locks;
}

void BattleEntryPopup::OnClickStageKind(eStageBattleType type) {
    const StageKind& kind = DescriptionOf(type);
    if (const std::optional<Refusal> refusal = kind.RefuseEntry(CDataManager::userData())) {
        // The refusal is recognized by its text id. Reading the closed text needs an entrance, so
        // this method is only for kinds that have one.
        const bool isClosed = refusal->textId == kind.entrance->closedText;
        ShowToast(refusal->GetMessage(), isClosed ? kClosedToastSeconds : kToastSeconds);
        return;
    }
    const StageKind::Entrance& entrance = *kind.entrance;
    const Action openTab = [&kind] { kind.screens().openTab(); };
    // Without a cut scene the tab opens at once. A kind that waits passes the opening on as the
    // cut scene's callback, and for the others the tab is already open when the cut scene is
    // checked.
    if (entrance.cutScene.empty()) {
        openTab();
    } else if (entrance.tabWaitsForCutScene) {
        CutScenePopup::CheckCutScene(std::string(entrance.cutScene), false, openTab);
    } else {
        openTab();
        CutScenePopup::CheckCutScene(std::string(entrance.cutScene));
    }
}

void BattleEntryPopup::DrawRoadCard() {
    const Road road;
    const StageTable& reached = road.Row(road.kind().PossibleStage(CDataManager::userData()));
    mapImage.SetSprite(MapPreviewOf(reached));
    // The boss comes from the last row of the reached stage's chapter, so the picture stays the
    // same while the player moves through that chapter.
    bossImage.SetSprite(LeaderPictureOf(*road.ChapterRows(reached.chapterId).back()));
    chapterNameText.SetText(ChapterNameOf(reached));
    DrawProgress(normalProgress, road);
    DrawProgress(hardProgress, Road(eStageBattleType::HardStage));
}

} // namespace varnok
