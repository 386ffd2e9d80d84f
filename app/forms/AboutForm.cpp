/*
 * Builds the About dialog's widget tree from the outside in: one outer widget fills the dialog and
 * stacks a title bar, a client area and a bottom bar. Each container gets its layout before its
 * children are placed, and parents own what is created here, so the form object only keeps
 * pointers. Texts are set last, by retranslateUi, which can run again on its own once setupUi has
 * created the labels.
 */
#include "forms/AboutForm.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "forms/FormBuilder.h"

using namespace FormBuilder;

void Ui_CAboutForm::setupUi(QDialog* poDialog)
{
    // A name the dialog already carries is kept, so style sheets or lookups that use it still
    // match.
    if (poDialog->objectName().isEmpty())
        poDialog->setObjectName(QString::fromLatin1("CAboutForm"));
    // Only the starting size. Inside it the client area gets 400 - 2 * 2 - 35 - 40 = 321 pixels of
    // height.
    poDialog->resize(550, 400);
    verticalLayout = layoutOf<QVBoxLayout>(poDialog, "verticalLayout", 0);
    // Replaces the margins of 11 that layoutOf sets; each layout below does the same, so
    // setMargins has to follow layoutOf.
    setMargins(verticalLayout, 0);

    wgAbout = make<QWidget>(poDialog, "wgAbout");
    setMinSize(wgAbout, 0, 100);
    verticalLayout_3 = layoutOf<QVBoxLayout>(wgAbout, "verticalLayout_3", 0);
    // Leaves a rim of 2 pixels in which the outer widget's own background shows around the three
    // bands.
    setMargins(verticalLayout_3, 2);

    // Title bar; the view rearranges it.
    wgFormBorder = make<QWidget>(wgAbout, "wgFormBorder");
    setPolicy(wgFormBorder, QSizePolicy::Preferred, QSizePolicy::Fixed);
    fixHeight(wgFormBorder, 35);
    wgFormBorder->setStyleSheet(QString());
    horizontalLayout = layoutOf<QHBoxLayout>(wgFormBorder, "horizontalLayout", 6);
    setMargins(horizontalLayout, 10, 0, 0, 0);
    wgFormBorderEmpty = make<QWidget>(wgFormBorder, "wgFormBorderEmpty");
    setPolicy(wgFormBorderEmpty, QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinSize(wgFormBorderEmpty, 35, 0);
    horizontalLayout->addWidget(wgFormBorderEmpty);
    wgFormBorderSpacerLeft = hSpacer();
    horizontalLayout->addItem(wgFormBorderSpacerLeft);
    lblAboutBorderTitle = make<QLabel>(wgFormBorder, "lblAboutBorderTitle");
    horizontalLayout->addWidget(lblAboutBorderTitle);
    wgFormBorderSpacerRight = hSpacer();
    horizontalLayout->addItem(wgFormBorderSpacerRight);
    btnWinCtrlClose = make<QToolButton>(wgFormBorder, "btnWinCtrlClose");
    setPolicy(btnWinCtrlClose, QSizePolicy::Fixed, QSizePolicy::Preferred);
    // As wide as the bar is high, and the bar's layout has no top or bottom margin, so the button
    // can fill a 35 x 35 square.
    fixWidth(btnWinCtrlClose, 35);
    horizontalLayout->addWidget(btnWinCtrlClose);
    verticalLayout_3->addWidget(wgFormBorder);

    // Logo, name and version above the notices.
    wgClient = make<QWidget>(wgAbout, "wgClient");
    gridLayout = layoutOf<QGridLayout>(wgClient, "gridLayout", 6);
    gridLayout->setVerticalSpacing(6);
    setMargins(gridLayout, 15, 9, 15, 9);
    edtAboutContent = make<QTextEdit>(wgClient, "edtAboutContent");
    // The row number decides the place, not the order of the calls: the notices in row 3 stand
    // below the logo block added to row 1 later.
    gridLayout->addWidget(edtAboutContent, 3, 0, 1, 1);
    wgAboutTheme = make<QWidget>(wgClient, "wgAboutTheme");
    setPolicy(wgAboutTheme, QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinSize(wgAboutTheme, 0, 0);
    setMaxSize(wgAboutTheme, kUnbounded, kUnbounded);
    horizontalLayout_2 = layoutOf<QHBoxLayout>(wgAboutTheme, "horizontalLayout_2", 6);
    setMargins(horizontalLayout_2, 0, 5, 0, 5);
    wgSoftwareIcon = make<QWidget>(wgAboutTheme, "wgSoftwareIcon");
    setPolicy(wgSoftwareIcon, QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixSize(wgSoftwareIcon, 36, 36);
    horizontalLayout_2->addWidget(wgSoftwareIcon);
    wgSoftwareInfo = make<QWidget>(wgAboutTheme, "wgSoftwareInfo");
    verticalLayout_2 = layoutOf<QVBoxLayout>(wgSoftwareInfo, "verticalLayout_2", 6);
    setMargins(verticalLayout_2, 5, 0, 5, 0);
    lblSoftwareName = make<QLabel>(wgSoftwareInfo, "lblSoftwareName");
    verticalLayout_2->addWidget(lblSoftwareName);
    lblSoftwareVersion = make<QLabel>(wgSoftwareInfo, "lblSoftwareVersion");
    verticalLayout_2->addWidget(lblSoftwareVersion);
    horizontalLayout_2->addWidget(wgSoftwareInfo);
    // Expands to take the spare width, which keeps the logo and the name at the left edge.
    wgAboutThemeSpacer = hSpacer(333, 20);
    horizontalLayout_2->addItem(wgAboutThemeSpacer);
    gridLayout->addWidget(wgAboutTheme, 1, 0, 1, 1);
    verticalLayout_3->addWidget(wgClient);

    // The Close button at the bottom right.
    wgBottom = make<QWidget>(wgAbout, "wgBottom");
    setPolicy(wgBottom, QSizePolicy::Preferred, QSizePolicy::Fixed);
    fixHeight(wgBottom, 40);
    horizontalLayout_9 = layoutOf<QHBoxLayout>(wgBottom, "horizontalLayout_9", 6);
    // Only the right side follows the style's margin. The 6 above and below leave 28 of the bar's
    // 40 pixels, enough for the button's fixed height of 25.
    setMargins(horizontalLayout_9, 9, 6, kStyleMargin, 6);
    wgBottomSpacer = hSpacer(333, 20);
    horizontalLayout_9->addItem(wgBottomSpacer);
    btnClose = make<QPushButton>(wgBottom, "btnClose");
    setPolicy(btnClose, QSizePolicy::Minimum, QSizePolicy::Preferred);
    fixSize(btnClose, 80, 25);
    horizontalLayout_9->addWidget(btnClose);
    verticalLayout_3->addWidget(wgBottom);

    verticalLayout->addWidget(wgAbout);

    // Must come after the whole tree is built, because it writes through the label and button
    // pointers.
    retranslateUi(poDialog);

    // Connects slots named on_<object name>_<signal>, so it needs the object names set above. The
    // dialog's onClose does not follow that pattern and is connected by the dialog itself.
    QMetaObject::connectSlotsByName(poDialog);
}

void Ui_CAboutForm::retranslateUi(QDialog* poDialog)
{
    poDialog->setWindowTitle(QCoreApplication::translate("CAboutForm", "Dialog", nullptr));
    lblAboutBorderTitle->setText(QCoreApplication::translate("CAboutForm", "About", nullptr));
    // No text, because the view gives this button an icon.
    btnWinCtrlClose->setText(QString());
    // This name and the title and button texts are starting values that the view's updateUiObjText
    // overwrites.
    lblSoftwareName->setText(QCoreApplication::translate("CAboutForm", "Tideset", nullptr));
    lblSoftwareVersion->setText(QCoreApplication::translate("CAboutForm", "Ver 2.0.1", nullptr));
    btnClose->setText(QCoreApplication::translate("CAboutForm", "Close", nullptr));
}
