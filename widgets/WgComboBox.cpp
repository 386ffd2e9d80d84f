/*
 * Emits first, so items changed by a direct receiver appear.
 */
#include "widgets/WgComboBox.h"

WgComboBox::WgComboBox(QWidget* poParent)
    : QComboBox(poParent)
{
}

void WgComboBox::showPopup()
{
    emit signalShowPopup();
    QComboBox::showPopup();
}
