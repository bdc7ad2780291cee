#pragma once

#include <string>

namespace varnok {

/// The name of the stage or raid that is being fought, in the player's language. The damage test has none.
std::string GetCurrentStageName();

// Sprites of the hero, in the costume of his present weapon style.
std::string GetHeroPortraitSprite();
std::string GetHeroFigureSprite();

} // namespace varnok
