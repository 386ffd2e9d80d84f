#pragma once

// The form of the Wi-Fi waiting dialog: a centred label above a progress bar. Written in
// code in the shape uic generates.

#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_CWiFiWaitingFrom
{
public:
    QGridLayout* gridLayout_2;
    QWidget* widget;
    QGridLayout* gridLayout;
    QSpacerItem* verticalSpacer;
    QLabel* label;
    QWidget* widget_2;
    QProgressBar* progressBar;
    QSpacerItem* verticalSpacer_2;

    void setupUi(QDialog* poDialog);
    void retranslateUi(QDialog* poDialog);
};

namespace Ui {
class CWiFiWaitingFrom : public Ui_CWiFiWaitingFrom
{
};
} // namespace Ui

QT_END_NAMESPACE
