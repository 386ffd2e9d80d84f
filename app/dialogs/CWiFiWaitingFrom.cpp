#include "dialogs/CWiFiWaitingFrom.h"

#include "forms/WiFiWaitingForm.h"

CWiFiWaitingFrom::CWiFiWaitingFrom(QWidget* parent)
    : QDialog(parent), ui(new Ui::CWiFiWaitingFrom)
{
    ui->setupUi(this);
}

CWiFiWaitingFrom::~CWiFiWaitingFrom()
{
    delete ui;
}
