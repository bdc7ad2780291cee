/*
 * Fills labels with numbered texts. Both constructors fetch theirs through TextOf and set it once,
 * as plain or as rich text, while SetLocaleTexts fills a whole series of labels directly.
 */
#include "widgets/LocaleText.h"

#include "data/CDataManager.h"

namespace varnok {

const std::string& LocaleTextBase::TextOf(int localeIndex, LocaleTextType type) {
    return type == LocaleTextType::StrDef ? CDataManager::GetStrDefTableLocale(localeIndex)
                                          : CDataManager::GetStrExTableLocale(localeIndex);
}

LocaleText::LocaleText(Widget* widget, std::string_view id, int localeIndex, LocaleTextType type)
    : LocaleTextBase(widget, id) {
    SetText(TextOf(localeIndex, type));
}

LocaleRichText::LocaleRichText(Widget* widget, std::string_view id, int localeIndex, LocaleTextType type)
    : LocaleTextBase(widget, id) {
    SetRichText(TextOf(localeIndex, type));
}

void SetLocaleTexts(Widget* widget, int firstIndex, std::string_view prefix) {
    int localeIndex = firstIndex;
    for (const Label& label : BindAll<Label>(widget, prefix)) {
        // With a firstIndex of 40, the first bound label gets text 40 and the next 41, so the
        // texts need consecutive numbers.
        label.SetText(CDataManager::GetStrExTableLocale(localeIndex++));
    }
}

} // namespace varnok
