/*
 * Holds the form object for the dialog's lifetime, from construction to destruction.
 */
#include "dialogs/CWiFiWaitingFrom.h"

#include "forms/WiFiWaitingForm.h"

CWiFiWaitingFrom::CWiFiWaitingFrom(QWidget* parent)
    : QDialog(parent), m_poUi(new Ui::CWiFiWaitingFrom)
{
    m_poUi->setupUi(this);
}

CWiFiWaitingFrom::~CWiFiWaitingFrom()
{
    delete m_poUi;
}
