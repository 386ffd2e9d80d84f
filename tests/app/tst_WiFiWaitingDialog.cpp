// The Wi-Fi waiting dialog: its form's objects and places, its texts and its busy bar.

#include "dialogs/CWiFiWaitingFrom.h"
#include "forms/WiFiWaitingForm.h"

#include <QtTest>

#include "Screenshot.h"

// Checks a dialog at two levels: the bare form applied to a plain QDialog, then the finished
// dialog class that users see. Qt Test runs the private slots in declared order. They share no
// fields, since each builds its own dialog on the stack, so one can change without upsetting the
// others. A failed check returns from its slot at once, so later checks there may rely on earlier
// ones.
class TestWiFiWaitingDialog : public QObject
{
    Q_OBJECT

private slots:
    void formObjects();
    void shownDialog();
    void textsKeepTheirContext();
};

// Every object of the form under its parent, in its cell of the two grids.
void TestWiFiWaitingDialog::formObjects()
{
    QDialog oDialog;
    Ui::CWiFiWaitingFrom ui;
    ui.setupUi(&oDialog);
    QCOMPARE(oDialog.objectName(), QStringLiteral("CWiFiWaitingFrom"));

    // Built after setupUi, which fills these pointers. The class names are exact, so a subclass
    // put in place of a QLabel would fail.
    const QList<QPair<QObject*, const char*>> oObjects = {
        {ui.gridLayout_2, "QGridLayout"}, {ui.widget, "QWidget"},
        {ui.gridLayout, "QGridLayout"},   {ui.label, "QLabel"},
        {ui.widget_2, "QWidget"},         {ui.progressBar, "QProgressBar"},
    };
    // Paired with oObjects by index: a new object needs an entry at the same position in both
    // lists.
    const QStringList oNames = {"gridLayout_2", "widget",   "gridLayout",
                                "label",        "widget_2", "progressBar"};
    for (int i = 0; i < oObjects.size(); ++i) {
        QCOMPARE(oObjects[i].first->objectName(), oNames[i]);
        QCOMPARE(oObjects[i].first->metaObject()->className(), oObjects[i].second);
    }
    QCOMPARE(oDialog.layout(), ui.gridLayout_2);
    QCOMPARE(ui.widget->parentWidget(), &oDialog);
    QCOMPARE(ui.widget->layout(), ui.gridLayout);
    // The element type is spelled out because the braces mix QLabel, QWidget and QProgressBar
    // pointers, from which no common type is deduced.
    for (QWidget* poChild : QList<QWidget*>{ui.label, ui.widget_2, ui.progressBar})
        QCOMPARE(poChild->parentWidget(), ui.widget);

    QCOMPARE(ui.gridLayout_2->itemAtPosition(0, 0)->widget(), ui.widget);
    QCOMPARE(ui.gridLayout->itemAtPosition(0, 0)->spacerItem(), ui.verticalSpacer);
    QCOMPARE(ui.gridLayout->itemAtPosition(1, 0)->widget(), ui.label);
    QCOMPARE(ui.gridLayout->itemAtPosition(2, 0)->widget(), ui.widget_2);
    QCOMPARE(ui.gridLayout->itemAtPosition(3, 0)->widget(), ui.progressBar);
    QCOMPARE(ui.gridLayout->itemAtPosition(4, 0)->spacerItem(), ui.verticalSpacer_2);
    QCOMPARE(ui.gridLayout->columnCount(), 1);
    // Vertically expanding spacers in rows 0 and 4 take up spare height above and below the
    // widgets.
    for (QSpacerItem* poSpacer : {ui.verticalSpacer, ui.verticalSpacer_2}) {
        QCOMPARE(poSpacer->sizeHint(), QSize(20, 40));
        QCOMPARE(poSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(poSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
    QCOMPARE(ui.label->alignment(), Qt::AlignCenter);
}

// 400 x 200, "Dialog", "TextLabel" centred above the bar at 24 of 0..100.
void TestWiFiWaitingDialog::shownDialog()
{
    CWiFiWaitingFrom oDialog;
    QCOMPARE(oDialog.size(), QSize(400, 200));
    oDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDialog));
    QCOMPARE(oDialog.size(), QSize(400, 200));
    QCOMPARE(oDialog.windowTitle(), QStringLiteral("Dialog"));

    // Looked up by object name and type; findChild gives null if either differs, hence the checks
    // before use.
    QLabel* poLabel = oDialog.findChild<QLabel*>(QStringLiteral("label"));
    QProgressBar* poBar = oDialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(poLabel);
    QVERIFY(poBar);
    QCOMPARE(poLabel->text(), QStringLiteral("TextLabel"));
    QCOMPARE(poBar->value(), 24);
    QCOMPARE(poBar->minimum(), 0);
    QCOMPARE(poBar->maximum(), 100);
    // QRect's bottom() is top + height - 1, so touching widgets still pass: a label at 0 with
    // height 20 ends at 19, below a bar top of 20.
    QVERIFY(poLabel->geometry().bottom() < poBar->geometry().top());
    QCOMPARE(poLabel->geometry().center().x(), poLabel->parentWidget()->rect().center().x());
    VERIFY_SCREENSHOT(&oDialog, "forms", "WiFiWaitingDialog");
}

// The texts come from "CWiFiWaitingFrom".
void TestWiFiWaitingDialog::textsKeepTheirContext()
{
    class Translator : public QTranslator
    {
    public:
        QString translate(const char* strContext, const char* strSource, const char*,
                          int) const override
        {
            if (qstrcmp(strContext, "CWiFiWaitingFrom") == 0 && qstrcmp(strSource, "TextLabel") == 0)
                return QStringLiteral("X");
            // A null string means no translation, so every other text falls back to its source.
            return QString();
        }
        // No file is loaded, so the base class would report empty and installTranslator would
        // return false.
        bool isEmpty() const override { return false; }
    } oTranslator;
    QVERIFY(QCoreApplication::installTranslator(&oTranslator));
    // Created after the translator is installed, because the label's text is looked up during
    // construction.
    CWiFiWaitingFrom oDialog;
    QCOMPARE(oDialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("X"));
    QVERIFY(QCoreApplication::removeTranslator(&oTranslator));
}

QTEST_MAIN(TestWiFiWaitingDialog)
#include "tst_WiFiWaitingDialog.moc"
