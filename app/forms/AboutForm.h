#pragma once

// The form of the About dialog: title bar, logo with name and version, the notices' text box
// and the Close button. Written in code in the shape uic generates.

#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_CAboutForm
{
public:
    QVBoxLayout* verticalLayout;
    QWidget* wgAbout;
    QVBoxLayout* verticalLayout_3;
    QWidget* wgFormBorder;
    QHBoxLayout* horizontalLayout;
    QWidget* wgFormBorderEmpty;
    QSpacerItem* wgFormBorderSpacerLeft;
    QLabel* lblAboutBorderTitle;
    QSpacerItem* wgFormBorderSpacerRight;
    QToolButton* btnWinCtrlClose;
    QWidget* wgClient;
    QGridLayout* gridLayout;
    QTextEdit* edtAboutContent;
    QWidget* wgAboutTheme;
    QHBoxLayout* horizontalLayout_2;
    QWidget* wgSoftwareIcon;
    QWidget* wgSoftwareInfo;
    QVBoxLayout* verticalLayout_2;
    QLabel* lblSoftwareName;
    QLabel* lblSoftwareVersion;
    QSpacerItem* wgAboutThemeSpacer;
    QWidget* wgBottom;
    QHBoxLayout* horizontalLayout_9;
    QSpacerItem* wgBottomSpacer;
    QPushButton* btnClose;

    void setupUi(QDialog* poDialog);
    void retranslateUi(QDialog* poDialog);
};

namespace Ui {
class CAboutForm : public Ui_CAboutForm
{
};
} // namespace Ui

QT_END_NAMESPACE
