/*
 * Turns marked text into plain text and spans that carry the colour and size in force. Rich walks
 * the tags in order, emitting the text before each one and then updating a stack for its kind.
 * Colours and sizes have separate stacks, so their tags may overlap without nesting.
 */
#include "engine/view/quick/RichText.h"

#include <QRegularExpression>

#include "engine/Geometry.h"

namespace varnok {
namespace {

std::optional<QColor> ReadColor(QString value) {
    constexpr int kLengthWithAlpha = 9;
    if (value.startsWith(u'#') && value.size() == kLengthWithAlpha) {
        // For example, #11223344 becomes #44112233.
        value = u'#' + value.right(2) + value.mid(1, 6); // Qt wants the alpha first.
    }
    const QColor color(value);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<qreal> ReadSize(const QString& value) {
    constexpr int kLargestSize = 300;
    // Text that is no number gives 0 and is refused with it.
    const int size = value.toInt();
    return size > 0 && size <= kLargestSize ? std::optional<qreal>(FromRuleUnits(static_cast<float>(size)))
                                            : std::nullopt;
}

/// The open tags of one kind.
template <class Value>
class TagStack {
public:
    std::optional<Value> Top() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

    /// False when the tag means nothing here.
    bool Apply(bool closing, const std::optional<Value>& value) {
        // A closing tag brings back the value before it; with nothing open it is not understood.
        if (closing && !values.empty()) {
            values.pop_back();
            return true;
        }
        if (value) {
            values.push_back(*value);
        }
        return value.has_value();
    }

private:
    std::vector<Value> values;
};

} // namespace

StyledText StyledText::Plain(const QString& text) {
    // Empty text still gets one span here, of length 0, while Rich gives it none.
    return {text, {TextSpan{0, static_cast<int>(text.size())}}};
}

StyledText StyledText::Rich(const QString& marked) {
    static const QRegularExpression kTag(QStringLiteral(R"(<(color|size)=(#?\w+)>|</(color|size)>)"));
    StyledText styled;
    TagStack<QColor> colors;
    TagStack<qreal> sizes;
    const auto append = [&](QString piece) {
        // Removed only after the tags were matched, so a breaker within a tag's name keeps that
        // tag as text and is not shown itself.
        piece.remove(QChar(kTagBreaker));
        if (!piece.isEmpty()) {
            // The span must be added before the text grows, since its start is the length so far.
            styled.spans.push_back(
                {static_cast<int>(styled.text.size()), static_cast<int>(piece.size()), colors.Top(), sizes.Top()});
            styled.text += piece;
        }
    };

    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : kTag.globalMatch(marked)) {
        append(marked.mid(done, tag.capturedStart() - done));
        const bool closing = tag.hasCaptured(3);
        const bool understood = tag.capturedView(closing ? 3 : 1) == u"color"
                                    ? colors.Apply(closing, ReadColor(tag.captured(2)))
                                    : sizes.Apply(closing, ReadSize(tag.captured(2)));
        // A tag not understood stays in the text: after a<size=0>b the next piece starts at the
        // tag, not behind it.
        done = understood ? tag.capturedEnd() : tag.capturedStart();
    }
    append(marked.mid(done));
    return styled;
}

} // namespace varnok
