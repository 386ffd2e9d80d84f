/*
 * Drives one host widget through a stored pointer and keeps the colour and corner radius that
 * later painting reads. paintBorder() rebuilds the mask from getRegion() before it fills the
 * rounded shape, so a changed radius reaches both in the same paint. The fade is independent of
 * this and changes the window opacity alone.
 */
#include "widgets/WgBase.h"

#include "widgets/QtObjPalette.h"

#include <QBitmap>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
constexpr int kFadeDurationMs = 500;
}

WgBase::WgBase(QWidget* poHost, int iCornerRadius, bool bGrid)
    : m_poHost(poHost)
{
    // Without bGrid the layout pointer stays null, and gridLayout() returns null.
    if (bGrid) {
        m_poGridLayout = new QGridLayout();
        m_poHost->setLayout(m_poGridLayout);
    }
    m_poHost->setHidden(true);
    setBackgroundColor(Qt::gray);
    m_iBorderCornerRadius = iCornerRadius;
}

void WgBase::setBackgroundColor(const QColor& oColor)
{
    m_oBackgroundColor = oColor;
    QtObjPalette::setWidgetBackground(m_poHost, m_oBackgroundColor, false);
}

void WgBase::setBackgroundAlpha(float fAlpha)
{
    m_poHost->setWindowOpacity(static_cast<double>(fAlpha));
}

void WgBase::setBackgroundTranslucent(bool bTranslucent)
{
    m_poHost->setAttribute(Qt::WA_TranslucentBackground, bTranslucent);
}

QRegion WgBase::getRegion() const
{
    QPainterPath oPath;
    // A host of 100 by 40 gives a rectangle of 98 by 38 starting at (1, 1).
    oPath.addRoundedRect(QRectF(1, 1, m_poHost->width() - 2, m_poHost->height() - 2),
                         m_iBorderCornerRadius, m_iBorderCornerRadius, Qt::AbsoluteSize);
    return QRegion(oPath.toFillPolygon(QTransform()).toPolygon(), Qt::OddEvenFill);
}

void WgBase::updateMask()
{
    QBitmap oMask(m_poHost->size());
    oMask.fill(Qt::color0);
    QPainter oPainter(&oMask);
    oPainter.setClipRegion(getRegion(), Qt::ReplaceClip);
    oPainter.fillRect(0, 0, m_poHost->width(), m_poHost->height(), Qt::color1);
    // The painter must let go of the bitmap before it is used as the mask. Pixels set to color1
    // stay visible, those left at color0 are cut away.
    oPainter.end();
    m_poHost->setMask(oMask);
}

void WgBase::paintBorder()
{
    updateMask();
    // Qt lets a painter open on a widget during its paint event, so call this from the host's
    // paintEvent().
    QPainter oPainter(m_poHost);
    oPainter.setRenderHint(QPainter::Antialiasing, true);
    oPainter.setBrush(QBrush(m_oBackgroundColor, Qt::SolidPattern));
    oPainter.setPen(QPen(QBrush(m_oBackgroundColor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    oPainter.drawRoundedRect(QRectF(0, 0, m_poHost->width(), m_poHost->height()),
                             m_iBorderCornerRadius, m_iBorderCornerRadius, Qt::AbsoluteSize);
}

void WgBase::showAnimation(bool bShow)
{
    if (!m_poAnimation) {
        m_poAnimation = new QPropertyAnimation(m_poHost, "windowOpacity", m_poHost);
        m_poAnimation->setDuration(kFadeDurationMs);
        m_poAnimation->setEasingCurve(QEasingCurve::OutQuad);
    }
    // A running fade is stopped and the new one starts from its full end value, not from the
    // opacity reached so far.
    m_poAnimation->stop();
    m_poAnimation->setStartValue(bShow ? 0.0 : 1.0);
    m_poAnimation->setEndValue(bShow ? 1.0 : 0.0);
    // KeepWhenStopped leaves the object alive after the fade, so the stored pointer can be used
    // again.
    m_poAnimation->start(QAbstractAnimation::KeepWhenStopped);
}
