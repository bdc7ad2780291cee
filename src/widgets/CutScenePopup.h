#pragma once

#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"

namespace varnok {

/// A short picture book: a title, and then pages that are turned by hand or by the clock.
class CutScenePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Opens the viewer unless the player has seen that story; `onEnd` runs when he has, which may be at once.
    static void CheckCutScene(const std::string& cutSceneId, bool isAutoPageUpMode = false, Action onEnd = {});

    /// `onEnd` runs exactly once, after the viewer has left its stack.
    void SetLoadCutScene(std::string id, bool turnsPagesItself = false, Action onEnd = {});

    void OnClickPrev();
    void OnClickNext();
    void OnClickComplete();

    // There is no way out but to complete it, since a caller may be waiting for the end.
    void OnClickClose() override { OnClickComplete(); }
    bool OnBackButton() override;

private:
    void SetCutSceneNameDirection();
    Routine TurnPages();
    void SetClickPrev() { TurnTo(index_ - 1); }
    void SetClickNext() { TurnTo(index_ + 1); }
    void TurnTo(size_t page);
    void ShowPage();
    bool IsOnLastPage() const { return index_ + 1 >= liCutSceneImages.size(); }
    void MarkSeen() const;

    Node panelImage{this, "panelImage"};
    Node titleCard{this, "titleCard"};
    Label titleText{this, "titleText"};
    Picture pageImage{this, "pageImage"};
    Node controls{this, "controls"};
    Button prevButton{this, "prevButton", [this] { OnClickPrev(); }};
    Button prevArea{this, "prevArea", [this] { OnClickPrev(); }};
    Button nextButton{this, "nextButton", [this] { OnClickNext(); }};
    Button nextArea{this, "nextArea", [this] { OnClickNext(); }};
    Button completeButton{this, "completeButton", [this] { OnClickComplete(); }};
    Button completeArea{this, "completeArea", [this] { OnClickComplete(); }};

    std::string cutSceneId;
    Action actCutSceneEndAction;
    bool isAutoPageUpMode = false;
    std::vector<std::string> liCutSceneImages;
    size_t index_ = 0;
    bool isCompleted = false;
};

} // namespace varnok
