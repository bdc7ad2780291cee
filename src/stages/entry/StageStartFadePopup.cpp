/*
 * Fills the banner with the stage's name and attribute icon, then hands the fade times and the
 * follow-up action to the base class.
 */
#include "stages/entry/StageStartFadePopup.h"

#include "core/CSpriteManager.h"
#include "data/CDataManager.h"

namespace varnok {

void StageStartFadePopup::SetFadeInOut(float fadeInTime, float fadeOutTime, std::string_view stageNameId,
                                       std::string_view stageAttribute, Action afterEventAction) {
    // An empty id leaves the label as it is.
    if (!stageNameId.empty()) {
        stageNameText.SetText(CDataManager::GetStrTableLocale(stageNameId));
    }
    const std::string icon = CSpriteManager::GetDynamicSprites(stageAttribute);
    // An empty sprite name hides the picture.
    stageAttributeImage.SetActive(!icon.empty());
    stageAttributeImage.SetSprite(icon);
    SetFadeInOutBase(fadeInTime, fadeOutTime, std::move(afterEventAction));
}

} // namespace varnok
