/*
 * Creates the switch under the parent widget and adds it without stretch or margins.
 */
#include "widgets/LoSelectorSwitch.h"

#include "widgets/WgSelectorSwitch.h"

LoSelectorSwitch::LoSelectorSwitch(QWidget* poParent)
    : QHBoxLayout(poParent)
{
    pSelectorSwitch = new WgSelectorSwitch(poParent);
    addWidget(pSelectorSwitch, 0);
    setContentsMargins(0, 0, 0, 0);
}
