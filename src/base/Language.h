#pragma once

#include <array>
#include <string_view>

namespace varnok {

/// The game's languages. The numbers are stored in the preferences.
enum class LanguageState { English = 10, Korean = 23, ChineseSimplified = 40, ChineseTraditional = 41 };

/// In the order of the text tables' columns.
inline constexpr std::array kLanguages = {LanguageState::Korean, LanguageState::English,
                                          LanguageState::ChineseSimplified, LanguageState::ChineseTraditional};

/// "ko", "en", "zh-hans" or "zh-hant".
std::string_view LanguageCode(LanguageState language);

// Whatever is not one of the four is English.
LanguageState LanguageFromCode(std::string_view code);
LanguageState LanguageFromNumber(int number);
/// From a locale name such as "zh_TW.UTF-8".
LanguageState LanguageFromLocale(std::string_view locale);
LanguageState SystemLanguage();

/// The language that texts are looked up and drawn in; English until the application sets it.
LanguageState CurrentLanguage();
void SetCurrentLanguage(LanguageState language);

} // namespace varnok
