// The tone composers in every tone: each sheet parses on a widget of its kind, named and
// unnamed, in both selector forms, and tones outside the enumeration give the white sheet;
// a review picture of a corner title in each tone.

#include "theme/recipes/ObjPalette.h"

#include "Screenshot.h"
#include "StyleSheetWarnings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

using Compose = std::function<QString(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant)>;

// One table row ties a composer to a widget it can style. szName goes into the test row names and
// is also what tonesThatDiffer() collects and compares, so renaming a row means changing the
// expected names there too.
struct SComposer {
    const char* szName;
    // Each call makes a new widget without a parent, so the caller owns it.
    std::function<QWidget*()> fnCreate;
    // Brings composers with different parameter lists to one signature; extra arguments such as a
    // size or a direction are fixed inside the row's lambda.
    Compose fnCompose;
};

// Puts a label and a button inside the container, so sheetsParse() has children to polish under
// the sheet. Both belong to the container and are deleted with it.
template <class W>
QWidget* withLabel()
{
    auto* poWidget = new W;
    new QLabel("inside", poWidget);
    new QPushButton("knob", poWidget);
    return poWidget;
}

QWidget* line(QFrame::Shape eShape)
{
    auto* poLine = new QFrame;
    poLine->setFrameShape(eShape);
    return poLine;
}

const QList<SComposer>& composers()
{
    // Built once and then constant, so the index that a _data() method stores in a row still means
    // the same composer when the test reads it back. The selector switch and corner shape rows
    // ignore the bool that picks the selector form; for them the plain and descendant rows test
    // the same sheet. The order of the rows matters to tonesThatDiffer().
    static const QList<SComposer> lstComposers = {
        {"tab widget", [] { return new QTabWidget; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) {
             return ObjPalette::compTabWidgetColorToneStyle(n, t, d, WIDGET_SIZE{150, 30});
         }},
        {"push button", [] { return new QPushButton("OK"); },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compPushButtonColorToneStyle(n, t, d, 5); }},
        {"selector switch on", &withLabel<QFrame>,
         [](const QString& n, WG_COLOR_TONE_S t, bool) { return ObjPalette::compSelectorSwitchColorToneStyle(n, t, true); }},
        {"selector switch off", &withLabel<QFrame>,
         [](const QString& n, WG_COLOR_TONE_S t, bool) { return ObjPalette::compSelectorSwitchColorToneStyle(n, t, false); }},
        {"corner shape framed", &withLabel<QWidget>,
         [](const QString& n, WG_COLOR_TONE_S t, bool) { return ObjPalette::compCornerShapeColorToneStyle(n, t, true, false); }},
        {"corner shape bold", &withLabel<QWidget>,
         [](const QString& n, WG_COLOR_TONE_S t, bool) { return ObjPalette::compCornerShapeColorToneStyle(n, t, false, true); }},
        {"label", [] { return new QLabel("text"); }, &ObjPalette::compLabelColorToneStyle},
        {"line vertical", [] { return line(QFrame::VLine); },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) {
             return ObjPalette::compLineColorToneStyle(n, t, d, WG_LINE_DIRECTION_VERTICAL);
         }},
        {"line horizontal", [] { return line(QFrame::HLine); },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) {
             return ObjPalette::compLineColorToneStyle(n, t, d, WG_LINE_DIRECTION_HORIZONTAL);
         }},
        {"radio button", [] { return new QRadioButton("choice"); }, &ObjPalette::compRadioBtnColorToneStyle},
        {"line edit", [] { return new QLineEdit; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compEditColorToneStyle(n, t, d, "QLineEdit"); }},
        {"text edit", [] { return new QTextEdit; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compEditColorToneStyle(n, t, d, "QTextEdit"); }},
        {"date edit", [] { return new QDateEdit; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compEditColorToneStyle(n, t, d, "QDateEdit"); }},
        {"time edit", [] { return new QTimeEdit; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compEditColorToneStyle(n, t, d, "QTimeEdit"); }},
        {"spin box", [] { return new QSpinBox; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compSpinBoxColorToneStyle(n, t, d, false); }},
        {"spin box hidden buttons", [] { return new QSpinBox; },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compSpinBoxColorToneStyle(n, t, d, true); }},
        {"combo box",
         [] {
             auto* poComboBox = new QComboBox;
             poComboBox->addItems({"one", "two"});
             return poComboBox;
         },
         [](const QString& n, WG_COLOR_TONE_S t, bool d) { return ObjPalette::compComboBoxColorToneStyle(n, t, d, 1); }},
        {"check box", [] { return new QCheckBox("check"); }, &ObjPalette::compCheckBoxColorToneStyle},
    };
    return lstComposers;
}

// The cast lets the tests pass numbers that have no enumerator, such as -1 or 100, and lets them
// loop over tones with an int.
WG_COLOR_TONE_S tone(int iTone)
{
    return static_cast<WG_COLOR_TONE_S>(iTone);
}

} // namespace

class TestObjPaletteTones : public QObject
{
    Q_OBJECT

private slots:
    void sheetsParse_data();
    void sheetsParse();
    void parseCheckCatchesRejectedSheet();
    void unknownToneIsWhite_data();
    void unknownToneIsWhite();
    void tonesThatDiffer();
    void screenshotCornerTitles();
};

// Crosses each composer with tones 0 to 7, both namings and both selector forms: 8 * 2 * 2 = 32
// rows per composer. Tone 7 is also one of the values unknownToneIsWhite() expects to fall back to
// white, so the fallback sheet is parsed here as well.
void TestObjPaletteTones::sheetsParse_data()
{
    QTest::addColumn<int>("composer");
    QTest::addColumn<int>("tone");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("descendant");
    const QList<SComposer>& lstComposers = composers();
    for (int i = 0; i < lstComposers.size(); ++i) {
        for (int iTone = 0; iTone <= 7; ++iTone) {
            for (bool bNamed : {true, false}) {
                for (bool bDescendant : {false, true}) {
                    // The row name makes a failure readable without decoding the index; the first
                    // row is "tab widget, tone 0, named, plain".
                    QTest::addRow("%s, tone %d, %s, %s", lstComposers[i].szName, iTone, bNamed ? "named" : "unnamed",
                                  bDescendant ? "descendant" : "plain")
                        << i << iTone << bNamed << bDescendant;
                }
            }
        }
    }
}

void TestObjPaletteTones::sheetsParse()
{
    QFETCH(int, composer);
    QFETCH(int, tone);
    QFETCH(bool, named);
    QFETCH(bool, descendant);
    const SComposer& oComposer = composers()[composer];
    const QString strName = named ? QStringLiteral("wgToned") : QString();
    // QFETCH has declared a local int called tone, which hides the helper function, hence the
    // leading colons.
    const QString strSheet = oComposer.fnCompose(strName, ::tone(tone), descendant);
    // An empty sheet would parse without a warning, so the check at the end would pass on nothing.
    QVERIFY(!strSheet.isEmpty());

    QScopedPointer<QWidget> poWidget(oComposer.fnCreate());
    // The name has to equal the one given to the composer, or a rule selecting by that name would
    // not reach this widget. In unnamed rows it stays empty.
    poWidget->setObjectName(strName);
    // Created before the sheet is set, because it is asked afterwards what was reported in
    // between.
    StyleSheetWarnings oWarnings;
    poWidget->setStyleSheet(strSheet);
    // The widget is never shown, so nothing else would make Qt apply the sheet to it; polishing by
    // hand brings out the parse warnings. The children are polished in turn for the same reason.
    poWidget->ensurePolished();
    for (QWidget* poChild : poWidget->findChildren<QWidget*>())
        poChild->ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text() + "\n" + strSheet));
}

// The counterpart of sheetsParse(): it proves that a broken sheet does leave a warning. Without
// it, a recorder that caught nothing would let every row there pass.
void TestObjPaletteTones::parseCheckCatchesRejectedSheet()
{
    // What an unnamed rule would be without a generated name: Qt drops the whole sheet.
    QLabel oLabel;
    StyleSheetWarnings oWarnings;
    oLabel.setStyleSheet(" {background-color:#ffffff;}");
    oLabel.ensurePolished();
    QVERIFY(!oWarnings.isEmpty());
}

void TestObjPaletteTones::unknownToneIsWhite_data()
{
    QTest::addColumn<int>("composer");
    QTest::addColumn<int>("tone");
    const QList<SComposer>& lstComposers = composers();
    for (int i = 0; i < lstComposers.size(); ++i) {
        // One value directly after the last tone in the table of names below, one negative and one
        // far outside, so a fallback that covers only one side is noticed.
        for (int iTone : {7, -1, 100}) {
            QTest::addRow("%s, tone %d", lstComposers[i].szName, iTone) << i << iTone;
        }
    }
}

void TestObjPaletteTones::unknownToneIsWhite()
{
    QFETCH(int, composer);
    QFETCH(int, tone);
    const Compose& fnCompose = composers()[composer].fnCompose;
    // Compares the sheet text alone, no widget is needed. Both calls get the same name and
    // selector form, which leaves the tone as the only possible cause of a difference.
    QCOMPARE(fnCompose("n", ::tone(tone), true), fnCompose("n", WG_COLOR_TONE_WHITE, true));
}

void TestObjPaletteTones::tonesThatDiffer()
{
    // Each tone the composers name changes at least one of them; silver changes only the
    // corner shape and the switch's on sheet.
    for (int iTone = WG_COLOR_TONE_BLACK; iTone <= WG_COLOR_TONE_NAVY; ++iTone) {
        QStringList lstChanged;
        for (const SComposer& oComposer : composers()) {
            // Unnamed sheets are compared here, so their text must not vary from call to call. If
            // a composer put a fresh name into each sheet, all of them would count as changed and
            // the checks on "tab widget" and "selector switch off" would fail.
            if (oComposer.fnCompose(QString(), tone(iTone), false) != oComposer.fnCompose(QString(), WG_COLOR_TONE_WHITE, false))
                lstChanged << oComposer.szName;
        }
        QVERIFY2(!lstChanged.isEmpty(), qPrintable(QString::number(iTone)));
        if (iTone == WG_COLOR_TONE_SILVER) {
            // The comparison depends on order: names are collected in table order, so moving these
            // rows in composers() breaks it.
            QCOMPARE(lstChanged,
                     QStringList({"selector switch on", "corner shape framed", "corner shape bold"}));
        }
        // These two must give the white sheet in each tone of the loop, not just in silver.
        QVERIFY(!lstChanged.contains("tab widget"));
        QVERIFY(!lstChanged.contains("selector switch off"));
    }
}

void TestObjPaletteTones::screenshotCornerTitles()
{
    QWidget oSheet;
    oSheet.setObjectName("wgCornerTitles");
    oSheet.setStyleSheet("#wgCornerTitles {background-color:#ffffff;}");
    auto* poLayout = new QVBoxLayout(&oSheet);
    // Indexed by the tone's value, so the texts must stay in the order of the enumeration, with
    // white at 0.
    const char* const aszTones[] = {"White", "Black", "Silver", "Gray", "Cream", "Blue", "Navy"};
    for (int iTone = WG_COLOR_TONE_WHITE; iTone <= WG_COLOR_TONE_NAVY; ++iTone) {
        // As the pages build them: a title widget holding its label, 25 pixels high.
        auto* poTitle = new QWidget(&oSheet);
        poTitle->setFixedHeight(25);
        auto* poTitleLayout = new QHBoxLayout(poTitle);
        poTitleLayout->setSpacing(0);
        poTitleLayout->setContentsMargins(0, 0, 0, 0);
        poTitleLayout->addWidget(new QLabel(QString("Configure Vessel Details (%1)").arg(aszTones[iTone]), poTitle));
        ObjPalette::setCornerTitleColorToneStyle(poTitle, QString(), tone(iTone));
        poLayout->addWidget(poTitle);
    }
    // Height is 7 * 31 + 12 = 229 pixels. The seven titles take 7 * 25 = 175 of them, which leaves
    // 54 for the layout's spacing and margins. Another tone needs a larger factor.
    oSheet.resize(360, 7 * 31 + 12);
    oSheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oSheet));
    VERIFY_SCREENSHOT(&oSheet, "theme", "CornerTitles");
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestObjPaletteTones)
#include "tst_ObjPaletteTones.moc"
