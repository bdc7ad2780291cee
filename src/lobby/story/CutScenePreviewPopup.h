#pragma once

#include <string>

#include "core/popups/CPopupBase.h"
#include "widgets/ContentsLock.h"

namespace varnok {

struct CutSceneTable;

/// One story of the gallery.
class CutScenePreview : public Widget {
public:
    using Widget::Widget;

    void SetCutScenePreview(const CutSceneTable& cutSceneTable, bool isLock);
    void OnClickOpenCutScene() const;

private:
    Picture previewImage{this, "previewImage"};
    Label numberText{this, "numberText"};
    Label nameText{this, "nameText"};
    Child<ContentsLock> contentsLock{this, "contentsLock"};
    Button openButton{this, "openButton", [this] { OnClickOpenCutScene(); }};

    std::string cutSceneId;
    bool isLocked = true;
};

/// The gallery of stories, in which those that the player has seen can be read again.
class CutScenePreviewPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetCutScenePreviewPopup();

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    List previewList{this, "previewList"};
};

} // namespace varnok
