/*
 * Uses itself as the host of the common surface part and turns widget events into signals. The
 * handlers that signal do so before they call QWidget, so directly connected receivers run ahead
 * of the base handling.
 */
#include "widgets/WgBox.h"

#include "widgets/QtObjPalette.h"

// QWidget has to stay the first base: the WgBase constructor already sets a layout and hides the
// host through this pointer.
WgBox::WgBox(QWidget* poParent, int iCornerRadius, double dOpacity, bool bGrid)
    : QWidget(poParent, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
      WgBase(this, iCornerRadius, bGrid)
{
    setBackgroundAlpha(static_cast<float>(dOpacity));
    // An opacity of 0.5 gives alpha 127, as the fraction is cut off. backgroundColor() still
    // returns the grey set by WgBase.
    if (dOpacity < 1.0)
        QtObjPalette::setWidgetBackground(this, QColor(0, 0, 0, static_cast<int>(dOpacity * 255)), true);
}

WgBox::~WgBox()
{
    // Receivers must not hear from a half-destroyed box.
    disconnect();
}

void WgBox::showRaise()
{
    if (isVisible())
        return;
    show();
    raise();
}

bool WgBox::event(QEvent* poEvent)
{
    return QWidget::event(poEvent);
}

void WgBox::mousePressEvent(QMouseEvent* poEvent)
{
    QWidget::mousePressEvent(poEvent);
}

void WgBox::mouseReleaseEvent(QMouseEvent* poEvent)
{
    emit signalMouseRelease();
    QWidget::mouseReleaseEvent(poEvent);
}

void WgBox::mouseMoveEvent(QMouseEvent* poEvent)
{
    QWidget::mouseMoveEvent(poEvent);
}

void WgBox::focusInEvent(QFocusEvent* poEvent)
{
    emit signalFocusIn();
    QWidget::focusInEvent(poEvent);
}

void WgBox::focusOutEvent(QFocusEvent* poEvent)
{
    emit signalFocusOut();
    QWidget::focusOutEvent(poEvent);
}

void WgBox::paintEvent(QPaintEvent* poEvent)
{
    // Only the filled palette background and the children show.
    Q_UNUSED(poEvent);
}

void WgBox::resizeEvent(QResizeEvent* poEvent)
{
    emit signalResize();
    QWidget::resizeEvent(poEvent);
}
