/*
 * Turns any button's press into a signal; a double click gives signalClicked first, then
 * signalDoubleClicked.
 */
#include "widgets/WgLabel.h"

WgLabel::WgLabel(QWidget* poParent)
    : QLabel(poParent)
{
}

void WgLabel::mousePressEvent(QMouseEvent* poEvent)
{
    Q_UNUSED(poEvent);
    emit signalClicked();
}

void WgLabel::mouseDoubleClickEvent(QMouseEvent* poEvent)
{
    Q_UNUSED(poEvent);
    emit signalDoubleClicked();
}
