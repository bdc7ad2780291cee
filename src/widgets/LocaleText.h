#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// The extra texts, or the built-in messages.
enum class LocaleTextType { StrEx, StrDef };

/// A label or a button's caption that starts out with a numbered text: `LocaleText title{this, "title", kTitleText};`
/// A text that the code never touches is better written in the template, as `Texts.ex(n)`.
class LocaleTextBase : public Label {
protected:
    using Label::Label;

    static const std::string& TextOf(int localeIndex, LocaleTextType type);
};

/// Shows its text as it stands.
class LocaleText : public LocaleTextBase {
public:
    LocaleText(Widget* widget, std::string_view id, int localeIndex, LocaleTextType type = LocaleTextType::StrEx);
};

/// Honours the colour and size tags of its text.
class LocaleRichText : public LocaleTextBase {
public:
    LocaleRichText(Widget* widget, std::string_view id, int localeIndex, LocaleTextType type = LocaleTextType::StrEx);
};

/// Gives the nodes `prefix`0, `prefix`1 and so on the extra texts from `firstIndex` on.
void SetLocaleTexts(Widget* widget, int firstIndex, std::string_view prefix = "localeText");

} // namespace varnok
