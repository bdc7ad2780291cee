#pragma once

#include "core/popups/FadeInOutPopup.h"

namespace varnok {

/// The banner with which a battle begins: the stage's name and element, which fade with the cover.
class StageStartFadePopup : public FadeInOutPopup {
public:
    using FadeInOutPopup::FadeInOutPopup;

    void SetFadeInOut(float fadeInTime, float fadeOutTime, std::string_view stageNameId,
                      std::string_view stageAttribute, Action afterEventAction);

private:
    Label stageNameText{this, "stageNameText"};
    Picture stageAttributeImage{this, "stageAttributeImage"};
};

} // namespace varnok
