#pragma once

// A small dialog that shows that Wi-Fi settings are being applied: a centred label above a
// progress bar. The Wi-Fi page shows its own waiting panel, so nothing opens this one yet.

#include <QDialog>

namespace Ui {
class CWiFiWaitingFrom;
}

class CWiFiWaitingFrom : public QDialog
{
    Q_OBJECT

public:
    explicit CWiFiWaitingFrom(QWidget* parent = nullptr);
    ~CWiFiWaitingFrom() override;

private:
    Ui::CWiFiWaitingFrom* m_poUi;
};
