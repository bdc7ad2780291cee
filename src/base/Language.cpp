/*
 * Translates languages to and from codes, numbers and locale names, and holds the current
 * language. Lookups by code and number search kLanguages through FindLanguage, which falls back to
 * English. SystemLanguage only reports what the environment asks for; it takes effect once passed
 * to SetCurrentLanguage.
 */
#include "base/Language.h"

#include <algorithm>
#include <cstdlib>

#include "base/Text.h"

namespace varnok {
namespace {

LanguageState g_Language = LanguageState::English;

template <typename Matches>
LanguageState FindLanguage(Matches matches) {
    const auto found = std::ranges::find_if(kLanguages, matches);
    return found == kLanguages.end() ? LanguageState::English : *found;
}

} // namespace

std::string_view LanguageCode(LanguageState language) {
    switch (language) {
    case LanguageState::Korean:
        return "ko";
    case LanguageState::ChineseSimplified:
        return "zh-hans";
    case LanguageState::ChineseTraditional:
        return "zh-hant";
    default:
        return "en";
    }
}

LanguageState LanguageFromCode(std::string_view code) {
    // Compares with LanguageCode, so the codes are spelled in one place. Case counts: "KO" gives
    // English.
    return FindLanguage([code](LanguageState language) { return LanguageCode(language) == code; });
}

LanguageState LanguageFromNumber(int number) {
    return FindLanguage([number](LanguageState language) { return static_cast<int>(language) == number; });
}

LanguageState LanguageFromLocale(std::string_view locale) {
    // "ko_KR.UTF-8" is cut to "ko"; a name with none of these characters stays whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language != "zh") {
        return LanguageFromCode(language);
    }
    const bool traditional = Contains(locale, "_TW") || Contains(locale, "_HK") || Contains(locale, "_MO");
    // Plain "zh" and "zh_CN" both end up as Simplified.
    return traditional ? LanguageState::ChineseTraditional : LanguageState::ChineseSimplified;
}

LanguageState SystemLanguage() {
    // In the order of precedence for locale variables. An empty one counts as unset, and the first
    // that is filled decides, even if its language is unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            return LanguageFromLocale(locale);
        }
    }
    return LanguageState::English;
}

LanguageState CurrentLanguage() {
    return g_Language;
}

void SetCurrentLanguage(LanguageState language) {
    g_Language = language;
}

} // namespace varnok
