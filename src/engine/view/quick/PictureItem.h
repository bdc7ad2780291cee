#pragma once

#include "engine/view/quick/QuadItem.h"

namespace varnok {

struct SpriteInfo;

/// `Picture` in a template: a sprite, rasterised at the size it has on the screen.
class PictureItem : public QuadItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(bool radial MEMBER radial NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)

public:
    /// How a sprite that is not a nine-slice meets a box of another shape. Bleed is Cover that never shrinks it.
    enum FillMode { Fit, Stretch, Cover, Bleed };
    Q_ENUM(FillMode)

    PictureItem();

    void SetSprite(const QString& name);

Q_SIGNALS:
    void spriteChanged();
    void lookChanged();
    void fillChanged();

private:
    std::vector<Quad> Quads(qreal scale) override;
    QSizeF DrawnSize(QSizeF box, qreal scale) const;
    Quad WholeQuad(qreal scale) const;

    QString sprite;
    const SpriteInfo* info = nullptr;
    QColor color = Qt::white;
    bool grey = false;
    bool mirror = false;
    /// The share that is shown: from the left or, when radial, clockwise from the top.
    qreal fill = 1;
    bool radial = false;
    FillMode fillMode = Fit;
};

} // namespace varnok
