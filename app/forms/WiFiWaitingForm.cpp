/*
 * Builds the contents of a dialog that the caller supplies. setupUi nests one grid in another,
 * stacks the items between two spacers, then calls retranslateUi for the texts, which can be
 * called again after a language change.
 */
#include "forms/WiFiWaitingForm.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "forms/FormBuilder.h"

using namespace FormBuilder;

void Ui_CWiFiWaitingFrom::setupUi(QDialog* poDialog)
{
    // A name the caller has already given is kept.
    if (poDialog->objectName().isEmpty())
        poDialog->setObjectName(QString::fromLatin1("CWiFiWaitingFrom"));
    poDialog->resize(400, 200);

    gridLayout_2 = layoutOf<QGridLayout>(poDialog, "gridLayout_2", 6);
    widget = make<QWidget>(poDialog, "widget");
    gridLayout = layoutOf<QGridLayout>(widget, "gridLayout", 6);

    verticalSpacer = vSpacer();
    gridLayout->addItem(verticalSpacer, 0, 0, 1, 1);
    label = make<QLabel>(widget, "label");
    label->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label, 1, 0, 1, 1);
    widget_2 = make<QWidget>(widget, "widget_2");
    gridLayout->addWidget(widget_2, 2, 0, 1, 1);
    progressBar = make<QProgressBar>(widget, "progressBar");
    progressBar->setValue(24);
    gridLayout->addWidget(progressBar, 3, 0, 1, 1);
    verticalSpacer_2 = vSpacer();
    gridLayout->addItem(verticalSpacer_2, 4, 0, 1, 1);

    gridLayout_2->addWidget(widget, 0, 0, 1, 1);

    // Must follow the creation of the label, whose text it sets.
    retranslateUi(poDialog);

    // Finds child widgets by object name, so it runs after they are built and named.
    QMetaObject::connectSlotsByName(poDialog);
}

void Ui_CWiFiWaitingFrom::retranslateUi(QDialog* poDialog)
{
    poDialog->setWindowTitle(QCoreApplication::translate("CWiFiWaitingFrom", "Dialog", nullptr));
    label->setText(QCoreApplication::translate("CWiFiWaitingFrom", "TextLabel", nullptr));
}
