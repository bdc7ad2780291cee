/*
 * Links one button to each entry of kChoices and highlights the language in use. A tap stores the
 * new language, repaints the buttons, resets the sprites and chat slots, and finally reloads the
 * active scene.
 */
#include "lobby/shell/SelectLanguagePopup.h"

#include "core/CSpriteManager.h"
#include "core/ChatSlots.h"
#include "engine/Engine.h"
#include "platform/CApplicationManager.h"

namespace varnok {
namespace {

struct Choice {
    LanguageState language;
    std::string_view buttonId;
};

constexpr Choice kChoices[]{
    {LanguageState::Korean, "langKOButton"},
    {LanguageState::English, "langENButton"},
    {LanguageState::ChineseSimplified, "langCNButton"},
    {LanguageState::ChineseTraditional, "langTWButton"},
};

} // namespace

void SelectLanguagePopup::SetPopup() {
    for (const Choice& choice : kChoices) {
        // Capturing choice by reference relies on kChoices having static storage; with a local
        // table the handler would outlive what it refers to.
        Button(this, choice.buttonId, [this, &choice] { OnClickSelectLanguage(LanguageCode(choice.language)); });
    }
    SetButton();
}

void SelectLanguagePopup::SetButton() {
    for (const Choice& choice : kChoices) {
        const bool isCurrent = choice.language == CApplicationManager::GetLanguage();
        Picture(this, choice.buttonId)
            .SetSprite(CSpriteManager::GetDynamicSprites(isCurrent ? "Setting_Set_Btn_On_0" : "Setting_Set_Btn_Off_0"));
    }
}

void SelectLanguagePopup::OnClickSelectLanguage(std::string_view lang) {
    CApplicationManager::UpdateLanguage(lang);
    // Must follow UpdateLanguage, because SetButton compares each entry with GetLanguage and would
    // otherwise highlight the previous choice.
    SetButton();
    CSpriteManager::Instance().ResetBindingSprites();
    ChatSlots::actResetLanguage();
    Engine::Instance().LoadScene(Engine::Instance().ActiveSceneName());
}

} // namespace varnok
