#pragma once

#include "engine/Tween.h"
#include "engine/view/World.h"

namespace varnok {

/// A line of text on a plate, whose tail points at its origin. It starts hidden.
class SpeechPlate : public WorldNode {
public:
    SpeechPlate();

    void SetText(std::string_view text) { words.SetText(text); }
    const std::string& Text() const { return words.Text(); }

    /// Pops it up from nothing, and gives the last tween of that.
    Tween PopUp();

protected:
    void OnDraw() override;

private:
    WorldSprite& plate = Add<WorldSprite>("Effect/SpeechPlate");
    WorldSprite& tail = Add<WorldSprite>("Effect/SpeechPlateTail");
    WorldText& words;
};

/// What a fighter calls out.
class SpeechBubble : public SpeechPlate {
public:
    void SetSpeechBubble(std::string_view speechText, bool isActivate);
};

/// What a pet says.
class PetWordManager : public SpeechPlate {
public:
    void InitPetWord() { SetActive(false); }

    /// Takes a key of the String chart.
    void SetPetWord(std::string_view petWordDesc);
};

} // namespace varnok
