#pragma once

#include "engine/view/quick/QuadItem.h"
#include "engine/view/quick/TextBlock.h"

namespace varnok {

/// The item under the kit's `Label`: a text that shrinks rather than leave its box, and never loads anything.
class LabelItem : public QuadItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(bool rich MEMBER rich NOTIFY layoutChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool serif MEMBER serif NOTIFY layoutChanged)
    Q_PROPERTY(bool bold MEMBER bold NOTIFY layoutChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY layoutChanged)
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY layoutChanged)
    Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment NOTIFY inkChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY inkChanged)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor NOTIFY inkChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY inkChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY inkChanged)
    Q_PROPERTY(bool hasty MEMBER hasty NOTIFY inkChanged)

public:
    LabelItem();

    /// The text without its tags.
    const QString& ShownText() const { return styled.text; }

    /// Its width before any shrinking.
    qreal PreferredWidth() const { return block.Size().width(); }

    /// Whether it had to shrink below a readable size.
    bool Overflows() const;

    /// The size of its letters after any shrinking, in its own units.
    qreal ShownSize() const { return block.IsEmpty() ? fontSize : fontSize * Fit().shrink; }

    /// Sets the text anew, as after a change of language.
    void Measure();

Q_SIGNALS:
    void textChanged();
    void layoutChanged();
    void maxWidthChanged();
    void inkChanged();

private:
    struct Fitted {
        TextBlock block;
        qreal shrink;
    };

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    std::vector<Quad> Quads(qreal scale) override;

    std::optional<qreal> WrapWidth() const;
    TextBlock Set(std::optional<qreal> wrapWidth) const;
    Fitted Fit() const;

    QString text;
    bool rich = false;
    qreal fontSize = TextFont().size;
    bool serif = false;
    bool bold = true;
    bool wrap = false;
    /// Limits the width that it takes by itself; 0 for no limit.
    qreal maxWidth = 0;
    int horizontalAlignment = Qt::AlignLeft;
    int verticalAlignment = Qt::AlignVCenter;
    QColor color = Qt::white;
    /// Transparent for no gradient.
    QColor bottomColor = Qt::transparent;
    qreal outline = 0;
    QColor outlineColor = Qt::black;
    bool hasty = false;

    StyledText styled;
    TextBlock block;
};

} // namespace varnok
