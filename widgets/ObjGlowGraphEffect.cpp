#include "widgets/ObjGlowGraphEffect.h"

#include "widgets/QtBlurImage.h"

#include <QPainter>

ObjGlowGraphEffect::ObjGlowGraphEffect(QObject* poParent)
    : QGraphicsEffect(poParent)
{
}

void ObjGlowGraphEffect::setRadius(int iNewRadius)
{
    iRadius = iNewRadius;
    updateBoundingRect();
    update();
}

void ObjGlowGraphEffect::setGlowColor(const QColor& oColor)
{
    glowColor = oColor;
    update();
}

QRectF ObjGlowGraphEffect::boundingRectFor(const QRectF& oRect) const
{
    return oRect.adjusted(-iRadius, -iRadius, iRadius, iRadius);
}

void ObjGlowGraphEffect::sourceChanged(ChangeFlags eFlags)
{
    Q_UNUSED(eFlags);
    updateBoundingRect();
    update();
}

void ObjGlowGraphEffect::draw(QPainter* poPainter)
{
    if (iRadius <= 0) {
        drawSource(poPainter);
        return;
    }

    // The pixmap covers the effective bounding rectangle; offset is where it belongs.
    QPoint oOffset;
    const QPixmap oSource = sourcePixmap(Qt::LogicalCoordinates, &oOffset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (oSource.isNull())
        return;

    // The source's shape and alpha in the glow colour, with room for the blur all around.
    const qreal dRatio = oSource.devicePixelRatioF();
    const QSize oMargin = QSize(2 * iRadius, 2 * iRadius) * dRatio;
    QImage oGlow(oSource.size() + oMargin, QImage::Format_ARGB32_Premultiplied);
    oGlow.setDevicePixelRatio(dRatio);
    oGlow.fill(0);
    {
        QPainter oImagePainter(&oGlow);
        oImagePainter.drawPixmap(iRadius, iRadius, oSource);
        oImagePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        oImagePainter.fillRect(oGlow.rect(), glowColor);
    }
    qt_blurImage(oGlow, iRadius, true, 0);

    // Twice, to strengthen the glow, then the source itself on top.
    const QPoint oGlowOrigin = oOffset - QPoint(iRadius, iRadius);
    poPainter->drawImage(oGlowOrigin, oGlow);
    poPainter->drawImage(oGlowOrigin, oGlow);
    poPainter->drawPixmap(oOffset, oSource);
}
