/*
 * Adds placement, event signals and border painting to a dialog, and dragging in WgForm. A drag
 * runs through three handlers sharing m_bDragging and m_oDragPos: the press records the grab
 * point, moves follow it, and a release ends it.
 */
#include "widgets/WgPanel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

WgPanel::WgPanel(QWidget* poParent, Qt::WindowFlags eFlags, double dOpacity, bool bGrid)
    : QDialog(poParent, eFlags),
      WgBase(this, 0, bGrid)
{
    setBackgroundAlpha(static_cast<float>(dOpacity));
}

void WgPanel::movePanel(int iX, int iY, int iHeight)
{
    const QScreen* poScreen = QGuiApplication::primaryScreen();
    const int iScreenHeight = poScreen ? poScreen->geometry().height() : 0;
    const int iOldHeight = height();
    // On a screen 1080 high, a panel currently 300 high asked to go to y = 900 is lifted to 780.
    const int iTop = (iY + iOldHeight <= iScreenHeight) ? iY : iScreenHeight - iOldHeight;
    if (iHeight != 0) {
        setGeometry(iX, iTop, width(), iHeight);
        return;
    }
    adjustSize();
    move(iX, iTop);
}

void WgPanel::mousePressEvent(QMouseEvent* poEvent)
{
    QWidget::mousePressEvent(poEvent);
}

void WgPanel::mouseReleaseEvent(QMouseEvent* poEvent)
{
    emit signalMouseRelease();
    QWidget::mouseReleaseEvent(poEvent);
}

void WgPanel::mouseMoveEvent(QMouseEvent* poEvent)
{
    QWidget::mouseMoveEvent(poEvent);
}

void WgPanel::focusInEvent(QFocusEvent* poEvent)
{
    emit signalFocusIn();
    QDialog::focusInEvent(poEvent);
}

void WgPanel::focusOutEvent(QFocusEvent* poEvent)
{
    emit signalFocusOut();
    QDialog::focusOutEvent(poEvent);
}

void WgPanel::paintEvent(QPaintEvent* poEvent)
{
    Q_UNUSED(poEvent);
    if (m_iBorderCornerRadius > 0)
        paintBorder();
}

void WgPanel::closeEvent(QCloseEvent* poEvent)
{
    // The base handler runs first and rejects a visible dialog, so listeners get rejected() before
    // signalClosed.
    QDialog::closeEvent(poEvent);
    emit signalClosed();
}

WgForm::WgForm(QWidget* poParent, Qt::WindowFlags eFlags)
    : WgPanel(poParent, eFlags, 1.0, false)
{
}

void WgForm::mousePressEvent(QMouseEvent* poEvent)
{
    // Tests for the left button alone; a press while another button is held starts no drag.
    if (m_bMovable && poEvent->buttons() == Qt::LeftButton) {
        m_bDragging = true;
        // Grabbing at (510, 320) with the frame at (500, 300) stores (10, 20); moving the cursor
        // to (600, 400) then puts the frame at (590, 380).
        m_oDragPos = poEvent->globalPos() - frameGeometry().topLeft();
        poEvent->accept();
    }
    QWidget::mousePressEvent(poEvent);
}

void WgForm::mouseReleaseEvent(QMouseEvent* poEvent)
{
    Q_UNUSED(poEvent);
    m_bDragging = false;
}

void WgForm::mouseMoveEvent(QMouseEvent* poEvent)
{
    // The button test keeps a form from following the bare cursor if a release was missed.
    if (m_bDragging && poEvent->buttons() != Qt::NoButton) {
        move(poEvent->globalPos() - m_oDragPos);
        poEvent->accept();
    }
    QWidget::mouseMoveEvent(poEvent);
}
