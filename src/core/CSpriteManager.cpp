/*
 * Turns bare picture names into atlas paths. The localised look-ups go through the singleton,
 * whose `region` is bound on creation and again after a change of language, and InAtlas joins the
 * parts.
 */
#include "core/CSpriteManager.h"

#include "base/Extention_Method.h"
#include "base/Language.h"
#include "engine/Engine.h"

namespace varnok {

std::string CGameUtils::GetRegionStr() {
    switch (CurrentLanguage()) {
    case LanguageState::Korean:
        return "ko-KR";
    case LanguageState::ChineseSimplified:
        return "zh-CN";
    case LanguageState::ChineseTraditional:
        return "zh-TW";
    case LanguageState::English:
        // English shares the default below, as does a value outside the enum.
        break;
    }
    return "en-US";
}

std::string CSpriteManager::GetCutSceneSprites(std::string_view spriteName) {
    return InAtlas(Instance().RequestAtlas("CutScene"), spriteName);
}

std::string CSpriteManager::GetCutScenePreviewSprites(std::string_view spriteName) {
    return InAtlas(Instance().RequestAtlas("CutScenePreview"), spriteName);
}

std::string CSpriteManager::GetTitleSprites(std::string_view spriteName) {
    return InAtlas(Instance().RequestAtlas("Title"), spriteName);
}

std::string CSpriteManager::GetVarnokTitleSprites(std::string_view spriteName) {
    return InAtlas(Instance().RequestAtlas("VarnokTitle+Locale"), spriteName);
}

// With region "ko-KR" and tag "Title" this gives "ko-KR/Atlases/Title/", to which InAtlas adds the
// picture's name.
std::string CSpriteManager::RequestAtlas(std::string_view tag) const {
    return region + "/Atlases/" + std::string(tag) + "/";
}

// Names handed out earlier are plain strings with the old region in them, so they must be looked
// up again afterwards.
void CSpriteManager::ResetBindingSprites() {
    Engine::Instance().GetDisplay().ReleaseUnusedAssets();
    SetBindingSprites();
}

void CSpriteManager::OnCreated() {
    KeepAcrossScenes();
    SetBindingSprites();
}

std::string CSpriteManager::InAtlas(std::string_view atlas, std::string_view spriteName) {
    return IsNoneOrEmpty(spriteName) ? "" : std::string(atlas).append(spriteName);
}

} // namespace varnok
