#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

namespace varnok {

/// After a '<', this invisible character keeps it from opening a tag.
constexpr char16_t kTagBreaker = u'\u2060';

/// A stretch of text in one colour and size; what is not given is the label's own.
struct TextSpan {
    int start = 0;
    int length = 0;
    std::optional<QColor> color;
    /// Canvas pixels.
    std::optional<qreal> size;
};

/// A text without its tags, and the spans that cover it.
struct StyledText {
    QString text;
    std::vector<TextSpan> spans;

    static StyledText Plain(const QString& text);

    /// Honours `<color=#RRGGBB>`, `<color=name>` and `<size=N>` with their closing tags; the rest stays as it stands.
    static StyledText Rich(const QString& marked);
};

} // namespace varnok
