/*
 * Plays a cut scene as a title followed by pages, then marks it seen and closes. `SetLoadCutScene`
 * shows the title, and after a delay `SetCutSceneNameDirection` brings in the first page and
 * starts the page clock. Buttons and clock both turn pages through `TurnTo`, and every way out
 * passes through `OnClickComplete`.
 */
#include "widgets/CutScenePopup.h"

#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "engine/Tween.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kTitleSeconds = 2;
constexpr float kPageSeconds = 20;

} // namespace

void CutScenePopup::CheckCutScene(const std::string& cutSceneId, bool isAutoPageUpMode, Action onEnd) {
    if (CDataManager::userData().dicCutSceneDatas.At(cutSceneId).isCheck) {
        RunIfSet(onEnd);
    } else {
        OpenPopup<CutScenePopup>().SetLoadCutScene(cutSceneId, isAutoPageUpMode, std::move(onEnd));
    }
}

void CutScenePopup::SetLoadCutScene(std::string id, bool turnsPagesItself, Action onEnd) {
    cutSceneId = std::move(id);
    isAutoPageUpMode = turnsPagesItself;
    actCutSceneEndAction = std::move(onEnd);

    const CutSceneTable& row = CDataManager::dicCutSceneTable.At(cutSceneId);
    liCutSceneImages = row.liCutSceneResNames;
    titleText.SetText(CDataManager::GetStrTableLocale(row.cutSceneDescId));
    tween::Fade(*this, panelImage, 1, kFadeSeconds);
    After(kTitleSeconds, [this] { SetCutSceneNameDirection(); });
}

void CutScenePopup::OnClickPrev() {
    isAutoPageUpMode = false;
    SetClickPrev();
}

void CutScenePopup::OnClickNext() {
    isAutoPageUpMode = false;
    SetClickNext();
}

void CutScenePopup::OnClickComplete() {
    // A second tap during the fade, or the back button, must not start another close and run the
    // end action twice.
    if (std::exchange(isCompleted, true)) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    MarkSeen();
    StopAllRoutines();
    controls.SetActive(false);
    tween::Kill(panelImage);
    tween::Kill(pageImage);
    tween::Fade(*this, titleCard, 0, kFadeSeconds / 2);
    tween::Fade(*this, panelImage, 0, kFadeSeconds / 2).SetDelay(kFadeSeconds / 2);
    // The page's fade takes the full second, as long as the title's and the panel's half-second
    // fades one after the other, so closing waits for them all.
    tween::Fade(*this, pageImage, 0, kFadeSeconds).OnComplete([this] { CloseThis(actCutSceneEndAction); });
}

bool CutScenePopup::OnBackButton() {
    OnClickComplete();
    return true;
}

void CutScenePopup::SetCutSceneNameDirection() {
    ShowPage();
    controls.SetActive(true);
    tween::Fade(*this, titleCard, 0, kFadeSeconds / 2);
    tween::Fade(*this, pageImage, 1, kFadeSeconds);
    tween::Fade(*this, controls, 1, kFadeSeconds);
    Start(TurnPages());
}

// The mode is checked after each wait, so one tap on previous or next ends the clock for good.
// Left alone, three pages turn at 20 and 40 seconds and complete at 60.
Routine CutScenePopup::TurnPages() {
    while (!isCompleted) {
        co_await Seconds(kPageSeconds);
        if (!isAutoPageUpMode) {
            co_return;
        }
        IsOnLastPage() ? OnClickComplete() : SetClickNext();
    }
}

void CutScenePopup::TurnTo(size_t page) {
    // Going back from page 0 wraps the unsigned index to its largest value, which this test also
    // rejects.
    if (page < liCutSceneImages.size()) {
        PlaySound(eSound::Common_Normal_Touch);
        index_ = page;
        ShowPage();
    }
}

void CutScenePopup::ShowPage() {
    const bool isLast = IsOnLastPage();
    pageImage.SetSprite(CSpriteManager::GetCutSceneSprites(liCutSceneImages.at(index_)));
    // On the last page the previous button gives way, but its area still turns back.
    prevButton.SetActive(index_ > 0 && !isLast);
    prevArea.SetActive(index_ > 0);
    nextButton.SetActive(!isLast);
    nextArea.SetActive(!isLast);
    completeButton.SetActive(isLast);
    completeArea.SetActive(isLast);
}

void CutScenePopup::MarkSeen() const {
    UserData& user = CDataManager::userData();
    // Saves only when the flag changes, so a replay sends nothing.
    if (!std::exchange(user.dicCutSceneDatas.At(cutSceneId).isCheck, true)) {
        user.SetCutSceneData(true);
    }
}

} // namespace varnok
