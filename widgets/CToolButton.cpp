/*
 * Turns each enter event into a signal that carries no data.
 */
#include "widgets/CToolButton.h"

CToolButton::CToolButton()
    : QToolButton(nullptr)
{
}

void CToolButton::enterEvent(QEvent* poEvent)
{
    Q_UNUSED(poEvent);
    emit signalMouseEnter();
}
