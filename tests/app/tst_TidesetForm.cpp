// The main window's form: every named widget and layout in its place, the start state, the
// key sizes, the fit of every page in the fixed 1000 x 720 window, and the texts' context.

#include "forms/TidesetForm.h"

#include <QHeaderView>
#include <QLayout>
#include <QTranslator>
#include <QtTest>

#include "Screenshot.h"

namespace {

// QWIDGETSIZE_MAX is the maximum a Qt widget has until one is set, so a row with kUnbounded in one
// direction says that the form puts no upper limit on it there.
constexpr int kUnbounded = QWIDGETSIZE_MAX;

// The form on a main window, as the window builds it.
struct FormWindow {
    // The window is declared before ui because members are built in that order and setupUi needs a
    // live window. The form's objects hang in the window's object tree, so the pointers in ui are
    // good only as long as this struct lives.
    QMainWindow window;
    Ui::Tideset ui;
    // Each FormWindow starts as a fresh window that has not been shown, in exactly the state
    // setupUi leaves. A test that hides, moves or retranslates something can therefore work on one
    // of its own.
    FormWindow() { ui.setupUi(&window); }
};

// The widget that holds an object: a layout's widget, a widget's parent; the page stack's
// own stacked widget is skipped, so the pages' parent reads as tbwgMain.
QString holderName(const QObject* poObject)
{
    // Stays null for an object that is neither a layout nor a widget, and for a widget or layout
    // without a parent widget. The result is then an empty string, which matches no holder in the
    // census.
    const QWidget* poHolder = nullptr;
    // A nested layout has no widget of its own, and parentWidget() climbs to the widget the
    // outermost layout is set on. So loConntSerialPort reads as held by wgComm and not by
    // wgCommLayout.
    if (const QLayout* poLayout = qobject_cast<const QLayout*>(poObject))
        poHolder = poLayout->parentWidget();
    else if (poObject->isWidgetType())
        poHolder = static_cast<const QWidget*>(poObject)->parentWidget();
    // Qt gives the tab widget's inner stack this name. For tabMainHome the first step up yields
    // the stack and the second yields tbwgMain, which is what the census rows of the seven pages
    // expect.
    if (poHolder && poHolder->objectName() == QLatin1String("qt_tabwidget_stackedwidget"))
        poHolder = poHolder->parentWidget();
    // The answer is a name and not a pointer, so a holder without an object name gives the same
    // empty string as no holder.
    return poHolder ? poHolder->objectName() : QString();
}

// The form's own widgets: named, and not the internals of Qt's composite widgets.
QList<QWidget*> formWidgets(QWidget* poRoot)
{
    // Filled in the order findChildren walks the tree. The search goes through all levels but
    // leaves out poRoot itself, so the main window is not among the widgets that startState and
    // fit check.
    QList<QWidget*> oResult;
    for (QWidget* poWidget : poRoot->findChildren<QWidget*>()) {
        // An object name is the only mark by which this function tells form widgets from Qt's own.
        // A form widget left unnamed, or named with one of the skipped prefixes, would silently
        // drop out of the checks in startState and fit.
        const QString strName = poWidget->objectName();
        // Spin boxes and scroll areas name their inner parts with "qt_", and the tab bar's two
        // scroll buttons have names that begin with "Scroll". Their visibility and sizes are Qt's
        // affair and would upset checks meant for the form.
        if (!strName.isEmpty() && !strName.startsWith(QLatin1String("qt_"))
            && !strName.startsWith(QLatin1String("Scroll")))
            oResult << poWidget;
    }
    return oResult;
}

// Lets pending layout requests run, so geometries follow visibility changes.
void settleLayouts()
{
    // Handling a layout request can resize nested widgets and post new requests, so one pass may
    // not reach the innermost layouts. Four passes are a fixed limit; nothing here checks that the
    // queue is empty afterwards. The null receiver means requests for all objects.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Answers "X" for "Connect" in one context and records every context asked for.
class RecordingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the context string must outlive the translator. The one use
    // passes a string literal, which does.
    explicit RecordingTranslator(const char* strContext) : m_strContext(strContext) {}

    // Qt calls this for each text it looks up while the translator is installed. The base class
    // declares it const, which is why the two records below are mutable.
    QString translate(const char* strContext, const char* strSource, const char* strDisambiguation,
                      int iNumber) const override
    {
        // Recorded before the match is tested, so contexts that get no translation show up as
        // well. Being a set, it keeps neither the order nor the number of requests.
        oContexts.insert(QString::fromLatin1(strContext));
        // A plain request carries a null disambiguation and the number -1, Qt's default for a text
        // without a plural form. Anything else counts as qualified, even an empty disambiguation
        // string, since only the pointer is tested.
        if (strDisambiguation || iNumber != -1)
            ++iQualified;
        // Context and source text must both match, byte for byte. Answering a single text leaves
        // the others to show what happens when a catalogue has no entry for them.
        if (qstrcmp(strContext, m_strContext) == 0 && qstrcmp(strSource, "Connect") == 0)
            return QStringLiteral("X");
        // A null string means "not found": Qt goes on to the next translator and in the end shows
        // the source text. That is how the title label still reads "Tideset" after retranslation.
        return QString();
    }
    // Qt refuses to report success when an empty translator is installed, and this one never loads
    // a catalogue. Without the override installTranslator would return false and
    // textsKeepTheirContext would stop there.
    bool isEmpty() const override { return false; }

    // Open to the test, which clears both records after installation so that they hold only what
    // retranslateUi asks for.
    mutable QSet<QString> oContexts;
    mutable int iQualified = 0;

private:
    const char* m_strContext;
};

} // namespace

// Test data columns store their values through Qt's meta-type system, so the column types of
// spacers and layouts must be declared to it. The macro specializes a Qt template and has to stand
// outside any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(QSizePolicy::Policy)
Q_DECLARE_METATYPE(QMargins)

class TestTidesetForm : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that only read the form. They must leave it as they found it, since
    // later tests rely on the start state; fit and textsKeepTheirContext change things and build
    // their own form.
    FormWindow* m_poForm = nullptr;

private slots:
    // Runs before the first data function, which matters because census_data and spacers_data read
    // pointers out of this form while they build their rows.
    void initTestCase() { m_poForm = new FormWindow; }
    // Deleting the window takes the form's widgets with it. Qt Test calls this after the last
    // test, so no row's pointer is used any more.
    void cleanupTestCase() { delete m_poForm; }

    // Qt Test finds its tests among the private slots and runs them in the order of declaration. A
    // slot with the suffix _data fills the table for the slot of the same name, so both names must
    // change together.
    void census_data();
    void census();
    void namesAreUnique();
    void spacers_data();
    void spacers();
    void layouts_data();
    void layouts();
    void startState();
    void inputsStartEmpty();
    void keySizes_data();
    void keySizes();
    void texts_data();
    void texts();
    void fit_data();
    void fit();
    void textsKeepTheirContext();
};

// One row for each named object of the form, grouped by page. namesAreUnique counts the same set,
// so an object added to or taken from the form needs a change here and in the total there.
void TestTidesetForm::census_data()
{
    // QObject* is the common base that lets widgets and layouts share one column, and it is a type
    // the meta-type system already knows.
    QTest::addColumn<QObject*>("member");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("holder");

    // The macro below uses this name without taking it as an argument, so it must be in scope
    // under exactly this name.
    Ui::Tideset* ui = &m_poForm->ui;
// The member's identifier serves three times: as the row's tag, as the pointer and as the expected
// object name. ROW(wgComm, "QWidget", "wgMain") asks that ui->wgComm be named "wgComm", be a plain
// QWidget and sit in wgMain. A member that vanishes breaks the build, while a changed object name
// fails the test.
#define ROW(member, cls, holder)                                                                 \
    QTest::newRow(#member) << static_cast<QObject*>(ui->member) << QStringLiteral(#member)      \
                           << QStringLiteral(cls) << QStringLiteral(holder)
    // The holder of the central widget is the main window, so this row also fixes the window's own
    // object name as "Tideset".
    ROW(centralWidget, "QWidget", "Tideset");
    // Frame
    ROW(centralWidgetLayout, "QVBoxLayout", "centralWidget");
    ROW(wgFormBorder, "QWidget", "centralWidget");
    ROW(wgFormBorderLayout, "QHBoxLayout", "wgFormBorder");
    ROW(wgFormBorderEmpty, "QWidget", "wgFormBorder");
    ROW(btnBorderTitleLogo, "QToolButton", "wgFormBorder");
    ROW(lblBorderTitleName, "QLabel", "wgFormBorder");
    ROW(wgThemeFunHelp, "QWidget", "wgFormBorder");
    ROW(wgThemeFunHelpLayout, "QVBoxLayout", "wgThemeFunHelp");
    ROW(btnThemeFunHelp, "QToolButton", "wgThemeFunHelp");
    ROW(wgThemeFunAbout, "QWidget", "wgFormBorder");
    ROW(wgThemeFunAboutLayout, "QVBoxLayout", "wgThemeFunAbout");
    ROW(btnThemeFunAbout, "QToolButton", "wgThemeFunAbout");
    ROW(wgWinCtrlMin, "QWidget", "wgFormBorder");
    ROW(wgWinCtrlMinLayout, "QVBoxLayout", "wgWinCtrlMin");
    ROW(btnWinCtrlMin, "QToolButton", "wgWinCtrlMin");
    ROW(wgWinCtrlClose, "QWidget", "wgFormBorder");
    ROW(wgWinCtrlCloseLayout, "QGridLayout", "wgWinCtrlClose");
    ROW(btnWinCtrlClose, "QToolButton", "wgWinCtrlClose");
    ROW(wgMain, "QWidget", "centralWidget");
    ROW(wgMainLayout, "QGridLayout", "wgMain");
    ROW(wgComm, "QWidget", "wgMain");
    ROW(wgCommLayout, "QHBoxLayout", "wgComm");
    ROW(lblConntSerialPort, "QLabel", "wgComm");
    // A layout nested in another one. Its holder is the surrounding widget, as with the other rows
    // whose names begin with "lo", so the census does not tell which layout contains it.
    ROW(loConntSerialPort, "QHBoxLayout", "wgComm");
    ROW(cbbxConntSerialPort, "QComboBox", "wgComm");
    ROW(btnCommConnt, "QPushButton", "wgComm");
    ROW(pushButton, "QPushButton", "wgComm");
    ROW(lblConntStatus, "QLabel", "wgComm");
    ROW(wgMainMenu, "QWidget", "wgMain");
    ROW(wgMainMenuLayout, "QHBoxLayout", "wgMainMenu");
    ROW(btnMMHome, "QToolButton", "wgMainMenu");
    ROW(btnMMConfiguration, "QToolButton", "wgMainMenu");
    ROW(btnMMGPSStatus, "QToolButton", "wgMainMenu");
    ROW(btnMMDiagnostics, "QToolButton", "wgMainMenu");
    ROW(btnMMOtherVessels, "QToolButton", "wgMainMenu");
    ROW(btnMMSerialData, "QToolButton", "wgMainMenu");
    ROW(btnMMWiFi, "QToolButton", "wgMainMenu");
    // The page stack and wgMainContent below are siblings in wgMain. fit shows one of the two at a
    // time, so that the one shown gets the room.
    ROW(tbwgMain, "QTabWidget", "wgMain");
    ROW(wgMainContent, "QWidget", "wgMain");
    // Home
    ROW(tabMainHome, "QWidget", "tbwgMain");
    ROW(tabMainHomeLayout, "QGridLayout", "tabMainHome");
    // All Home panels sit under this one widget, which lets fit move them to wgMainContent in a
    // single step.
    ROW(wgMainHome, "QWidget", "tabMainHome");
    ROW(wgMainHomeLayout, "QGridLayout", "wgMainHome");
    ROW(wgHomeConfiguration, "QWidget", "wgMainHome");
    ROW(wgHomeConfigurationLayout, "QGridLayout", "wgHomeConfiguration");
    ROW(wgHomeConfigurationTitle, "QWidget", "wgHomeConfiguration");
    ROW(wgHomeConfigurationTitleLayout, "QHBoxLayout", "wgHomeConfigurationTitle");
    ROW(btnHomeConfiguration, "QPushButton", "wgHomeConfigurationTitle");
    ROW(wgHomeConfigurationSet, "QWidget", "wgHomeConfiguration");
    ROW(wgHomeConfigurationSetLayout, "QGridLayout", "wgHomeConfigurationSet");
    ROW(lblHomeShipNameTitle, "QLabel", "wgHomeConfigurationSet");
    ROW(lblHomeShipName, "QLabel", "wgHomeConfigurationSet");
    ROW(lblHomeCallSignTitle, "QLabel", "wgHomeConfigurationSet");
    ROW(lblHomeCallSign, "QLabel", "wgHomeConfigurationSet");
    ROW(wgHomeMmsi, "QWidget", "wgHomeConfigurationSet");
    ROW(wgHomeMmsiLayout, "QHBoxLayout", "wgHomeMmsi");
    ROW(lblHomeMmsiTitle, "QLabel", "wgHomeMmsi");
    ROW(lblHomeMmsi, "QLabel", "wgHomeConfigurationSet");
    ROW(lblHomeVslTypeTitle, "QLabel", "wgHomeConfigurationSet");
    ROW(lblHomeVesselType, "QLabel", "wgHomeConfigurationSet");
    ROW(lblHomeConfigurationMore, "QLabel", "wgHomeConfigurationSet");
    ROW(wgHomeDiagnostics, "QWidget", "wgMainHome");
    ROW(wgHomeDiagnosticsLayout, "QVBoxLayout", "wgHomeDiagnostics");
    ROW(wgHomeDiagnosticsTitle, "QWidget", "wgHomeDiagnostics");
    ROW(wgHomeDiagnosticsTitleLayout, "QHBoxLayout", "wgHomeDiagnosticsTitle");
    ROW(btnHomeDiagnostics, "QPushButton", "wgHomeDiagnosticsTitle");
    ROW(wgHomeDiagnosticsSet, "QWidget", "wgHomeDiagnostics");
    ROW(wgHomeDiagnosticsSetLayout, "QGridLayout", "wgHomeDiagnosticsSet");
    ROW(lblHomeProductSN, "QLabel", "wgHomeDiagnosticsSet");
    ROW(lblHomeProductSNValue, "QLabel", "wgHomeDiagnosticsSet");
    ROW(lblHomeProductFV, "QLabel", "wgHomeDiagnosticsSet");
    ROW(lblHomeProductFVValue, "QLabel", "wgHomeDiagnosticsSet");
    ROW(lblHomeVSWR, "QLabel", "wgHomeDiagnosticsSet");
    ROW(lblHomeVSWRValue, "QLabel", "wgHomeDiagnosticsSet");
    ROW(lblHomeDiagnosticsMore, "QLabel", "wgHomeDiagnosticsSet");
    ROW(wgHomeGPSStatus, "QWidget", "wgMainHome");
    ROW(wgHomeGPSStatusLayout, "QVBoxLayout", "wgHomeGPSStatus");
    ROW(wgHomeGPSStatusTitle, "QWidget", "wgHomeGPSStatus");
    ROW(wgHomeGPSStatusTitleLayout, "QHBoxLayout", "wgHomeGPSStatusTitle");
    ROW(btnHomeSatelliteStatus, "QPushButton", "wgHomeGPSStatusTitle");
    ROW(wgHomeGPSStatusMap, "QWidget", "wgHomeGPSStatus");
    ROW(wgHomeGPSStatusMapLayout, "QGridLayout", "wgHomeGPSStatusMap");
    ROW(gpvwHomeSatelliteMap, "QGraphicsView", "wgHomeGPSStatusMap");
    ROW(lblHomeGPSStatusMore, "QLabel", "wgHomeGPSStatusMap");
    ROW(wgHomeOtherVessels, "QWidget", "wgMainHome");
    ROW(wgHomeOtherVesselsLayout, "QVBoxLayout", "wgHomeOtherVessels");
    // The names do not follow the panel here: wgHomeSerialDataTitle and wgHomeSerialDataSet belong
    // to wgHomeOtherVessels and hold its button, table and link. The holder column is what shows
    // where they really are.
    ROW(wgHomeSerialDataTitle, "QWidget", "wgHomeOtherVessels");
    ROW(wgHomeSerialDataTitleLayout, "QHBoxLayout", "wgHomeSerialDataTitle");
    ROW(btnHomeOtherVessels, "QPushButton", "wgHomeSerialDataTitle");
    ROW(wgHomeSerialDataSet, "QWidget", "wgHomeOtherVessels");
    ROW(wgHomeSerialDataSetLayout, "QVBoxLayout", "wgHomeSerialDataSet");
    ROW(tbvwHomeOtherVessels, "QTableView", "wgHomeSerialDataSet");
    ROW(lblHomeOtherVesselsMore, "QLabel", "wgHomeSerialDataSet");
    ROW(wgHomeWiFi, "QWidget", "wgMainHome");
    ROW(wgHomeWiFiLayout, "QVBoxLayout", "wgHomeWiFi");
    ROW(wgHomeWiFiTitle, "QWidget", "wgHomeWiFi");
    ROW(wgHomeWiFiTitleLayout, "QHBoxLayout", "wgHomeWiFiTitle");
    ROW(btnHomeWiFi, "QPushButton", "wgHomeWiFiTitle");
    ROW(wgHomeWiFiSet, "QWidget", "wgHomeWiFi");
    ROW(wgHomeWiFiSetLayout, "QHBoxLayout", "wgHomeWiFiSet");
    ROW(lblHomeWiFiTitleStatus, "QLabel", "wgHomeWiFiSet");
    ROW(lblHomeWiFiModeValue, "QLabel", "wgHomeWiFiSet");
    ROW(lblHomeWiFiFirmwareVerTitle, "QLabel", "wgHomeWiFiSet");
    ROW(lblHomeWiFiFirmwareVerValue, "QLabel", "wgHomeWiFiSet");
    // Configuration
    ROW(tabMainConfiguration, "QWidget", "tbwgMain");
    ROW(tabMainConfigurationLayout, "QGridLayout", "tabMainConfiguration");
    ROW(wgConfiguration, "QWidget", "tabMainConfiguration");
    ROW(wgConfigurationLayout, "QGridLayout", "wgConfiguration");
    ROW(wgCfgVesselDetail, "QWidget", "wgConfiguration");
    ROW(wgCfgVesselDetailLayout, "QVBoxLayout", "wgCfgVesselDetail");
    ROW(wgCfgVslDetailTitle, "QWidget", "wgCfgVesselDetail");
    ROW(wgCfgVslDetailTitleLayout, "QHBoxLayout", "wgCfgVslDetailTitle");
    ROW(lblCfgVesselDetailTitle, "QLabel", "wgCfgVslDetailTitle");
    ROW(wgCfgVesselDetailSet, "QWidget", "wgCfgVesselDetail");
    ROW(wgCfgVesselDetailSetLayout, "QGridLayout", "wgCfgVesselDetailSet");
    ROW(lblCfgShipName, "QLabel", "wgCfgVesselDetailSet");
    ROW(edtCfgShipName, "QLineEdit", "wgCfgVesselDetailSet");
    ROW(lblCfgCallSign, "QLabel", "wgCfgVesselDetailSet");
    ROW(edtCfgCallSign, "QLineEdit", "wgCfgVesselDetailSet");
    ROW(wgMmsi, "QWidget", "wgCfgVesselDetailSet");
    ROW(wgMmsiLayout, "QHBoxLayout", "wgMmsi");
    ROW(loCfgMmsi, "QVBoxLayout", "wgMmsi");
    ROW(lblCfgMmsi, "QLabel", "wgMmsi");
    ROW(btnMmsiHelp, "QToolButton", "wgMmsi");
    ROW(edtCfgMmsi, "QLineEdit", "wgCfgVesselDetailSet");
    ROW(lblCfgVesselType, "QLabel", "wgCfgVesselDetailSet");
    ROW(cbbxCfgVesselType, "QComboBox", "wgCfgVesselDetailSet");
    ROW(wgCfgShipDim, "QWidget", "wgConfiguration");
    ROW(wgCfgShipDimLayout, "QVBoxLayout", "wgCfgShipDim");
    ROW(wgCfgShipDimTitle, "QWidget", "wgCfgShipDim");
    ROW(wgCfgShipDimTitleLayout, "QHBoxLayout", "wgCfgShipDimTitle");
    ROW(lblCFShipDimTitle, "QLabel", "wgCfgShipDimTitle");
    ROW(wgCfgVslDim, "QWidget", "wgCfgShipDim");
    ROW(wgCfgVslDimLayout, "QGridLayout", "wgCfgVslDim");
    ROW(imgCfgVslDim, "QLabel", "wgCfgVslDim");
    ROW(wgCfgVslDimValue, "QWidget", "wgCfgVslDim");
    ROW(wgCfgVslDimValueLayout, "QGridLayout", "wgCfgVslDimValue");
    ROW(lblCfgVslDimA, "QLabel", "wgCfgVslDimValue");
    ROW(spbxCfgVslDimA, "QSpinBox", "wgCfgVslDimValue");
    ROW(lblCfgVslDimAUnit, "QLabel", "wgCfgVslDimValue");
    ROW(lblCfgVslDimB, "QLabel", "wgCfgVslDimValue");
    ROW(spbxCfgVslDimB, "QSpinBox", "wgCfgVslDimValue");
    ROW(lblCfgVslDimBUnit, "QLabel", "wgCfgVslDimValue");
    ROW(lblCfgVslDimC, "QLabel", "wgCfgVslDimValue");
    ROW(spbxCfgVslDimC, "QSpinBox", "wgCfgVslDimValue");
    ROW(lblCfgVslDimCUnit, "QLabel", "wgCfgVslDimValue");
    ROW(lblCfgVslDimD, "QLabel", "wgCfgVslDimValue");
    ROW(spbxCfgVslDimD, "QSpinBox", "wgCfgVslDimValue");
    ROW(lblCfgVslDimDUnit, "QLabel", "wgCfgVslDimValue");
    // The spellings "Baund" and "Baud" both occur among these names. Lookups by name compare
    // letter by letter, so a spelling can change here only together with the form and whatever
    // else looks the object up.
    ROW(wgCfgNmeaBaundRate, "QWidget", "wgConfiguration");
    ROW(wgCfgNmeaBaundRateLayout, "QVBoxLayout", "wgCfgNmeaBaundRate");
    ROW(wgCfgNmeaBaudRateTitle, "QWidget", "wgCfgNmeaBaundRate");
    ROW(wgCfgNmeaBaudRateTitleLayout, "QHBoxLayout", "wgCfgNmeaBaudRateTitle");
    ROW(lblCfgNmeaBaundRateTitle, "QLabel", "wgCfgNmeaBaudRateTitle");
    ROW(wgCfgNmeaBaundRateSet, "QWidget", "wgCfgNmeaBaundRate");
    ROW(wgCfgNmeaBaundRateSetLayout, "QGridLayout", "wgCfgNmeaBaundRateSet");
    ROW(lblCfgNmea1Input, "QLabel", "wgCfgNmeaBaundRateSet");
    ROW(cbbxCfgNmea1Input, "QComboBox", "wgCfgNmeaBaundRateSet");
    ROW(lblCfgNmea1Output, "QLabel", "wgCfgNmeaBaundRateSet");
    ROW(cbbxCfgNmea1Output, "QComboBox", "wgCfgNmeaBaundRateSet");
    ROW(lblCfgNmea2Input, "QLabel", "wgCfgNmeaBaundRateSet");
    ROW(cbbxCfgNmea2Input, "QComboBox", "wgCfgNmeaBaundRateSet");
    ROW(lblCfgNmea2Output, "QLabel", "wgCfgNmeaBaundRateSet");
    ROW(cbbxCfgNmea2Output, "QComboBox", "wgCfgNmeaBaundRateSet");
    ROW(wgCfgAdvConfig, "QWidget", "wgConfiguration");
    ROW(wgCfgAdvConfigLayout, "QVBoxLayout", "wgCfgAdvConfig");
    ROW(wgCfgAdvConfigTitle, "QWidget", "wgCfgAdvConfig");
    ROW(wgCfgAdvConfigTitleLayout, "QHBoxLayout", "wgCfgAdvConfigTitle");
    ROW(lblCfgAdvancedConfTitle, "QLabel", "wgCfgAdvConfigTitle");
    ROW(loCfgAdvConfig, "QGridLayout", "wgCfgAdvConfigTitle");
    // The button's parent is the title widget even where a nested layout such as loCfgAdvConfig
    // does the placing, because layouts never become parents of widgets.
    ROW(btnCfgAdvancedConfDisp, "QPushButton", "wgCfgAdvConfigTitle");
    ROW(wgCfgTransceiver, "QWidget", "wgCfgAdvConfig");
    ROW(wgCfgTransceiverLayout, "QGridLayout", "wgCfgTransceiver");
    ROW(lblCfgTransceiver, "QLabel", "wgCfgTransceiver");
    ROW(lblCfgDscMonitoring, "QLabel", "wgCfgTransceiver");
    ROW(cbbxCfgDscMonitoring, "QComboBox", "wgCfgTransceiver");
    ROW(lblCfgGpsUpdateRate, "QLabel", "wgCfgTransceiver");
    ROW(cbbxCfgGpsUpdateRate, "QComboBox", "wgCfgTransceiver");
    ROW(lblCfgGpsMode, "QLabel", "wgCfgTransceiver");
    ROW(cbbxCfgGpsMode, "QComboBox", "wgCfgTransceiver");
    ROW(lblCfgAlrSentence, "QLabel", "wgCfgTransceiver");
    ROW(cbbxCfgAlrSentence, "QComboBox", "wgCfgTransceiver");
    ROW(wgCfgProgramDev, "QWidget", "wgConfiguration");
    ROW(wgCfgProgramDevLayout, "QHBoxLayout", "wgCfgProgramDev");
    ROW(btnCfgProgramDev, "QPushButton", "wgCfgProgramDev");
    // GPS Status
    ROW(tabMainGPSStatus, "QWidget", "tbwgMain");
    ROW(tabMainGPSStatusLayout, "QGridLayout", "tabMainGPSStatus");
    ROW(wgGPSStatus, "QWidget", "tabMainGPSStatus");
    ROW(wgGPSStatusLayout, "QGridLayout", "wgGPSStatus");
    ROW(wgSatelliteInfo, "QWidget", "wgGPSStatus");
    ROW(wgSatelliteInfoLayout, "QVBoxLayout", "wgSatelliteInfo");
    ROW(wgSatelliteInfo1, "QWidget", "wgSatelliteInfo");
    ROW(wgSatelliteInfo1Layout, "QVBoxLayout", "wgSatelliteInfo1");
    ROW(lblSatelliteFixTitle, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteFixText, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteUtcTitle, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteUtcText, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteLatTitle, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteLatText, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteLonTitle, "QLabel", "wgSatelliteInfo1");
    ROW(lblSatelliteLonText, "QLabel", "wgSatelliteInfo1");
    ROW(wgSatelliteInfo2, "QWidget", "wgSatelliteInfo");
    ROW(wgSatelliteInfo2Layout, "QVBoxLayout", "wgSatelliteInfo2");
    ROW(lblSatelliteCogTitle, "QLabel", "wgSatelliteInfo2");
    ROW(lblSatelliteCogText, "QLabel", "wgSatelliteInfo2");
    ROW(lblSatelliteSogTitle, "QLabel", "wgSatelliteInfo2");
    ROW(lblSatelliteSogText, "QLabel", "wgSatelliteInfo2");
    ROW(lblSatelliteHdopTitle, "QLabel", "wgSatelliteInfo2");
    ROW(lblSatelliteHdopText, "QLabel", "wgSatelliteInfo2");
    ROW(wgSatelliteChart, "QWidget", "wgGPSStatus");
    ROW(wgSatelliteChartLayout, "QGridLayout", "wgSatelliteChart");
    ROW(loSatelliteMap, "QHBoxLayout", "wgSatelliteChart");
    ROW(gpvwSatelliteMap, "QGraphicsView", "wgSatelliteChart");
    ROW(wgSatelliteState, "QWidget", "wgSatelliteChart");
    ROW(wgSatelliteStateLayout, "QGridLayout", "wgSatelliteState");
    ROW(imgSatelliteInView, "QLabel", "wgSatelliteState");
    ROW(lblSatelliteInView, "QLabel", "wgSatelliteState");
    ROW(imgSatelliteInUse, "QLabel", "wgSatelliteState");
    ROW(lblSatelliteInUse, "QLabel", "wgSatelliteState");
    ROW(wgSatelliteSNR, "QWidget", "wgGPSStatus");
    ROW(wgSatelliteSNRLayout, "QHBoxLayout", "wgSatelliteSNR");
    ROW(loSatelliteSNR, "QHBoxLayout", "wgSatelliteSNR");
    // Diagnostics
    ROW(tabMainDiagnostics, "QWidget", "tbwgMain");
    ROW(tabMainDiagnosticsLayout, "QHBoxLayout", "tabMainDiagnostics");
    ROW(wgDiagnostics, "QWidget", "tabMainDiagnostics");
    ROW(wgDiagnosticsLayout, "QHBoxLayout", "wgDiagnostics");
    ROW(wgDiagDeviceCheck, "QWidget", "wgDiagnostics");
    ROW(wgDiagDeviceCheckLayout, "QVBoxLayout", "wgDiagDeviceCheck");
    ROW(wgDiagStatus, "QWidget", "wgDiagDeviceCheck");
    ROW(wgDiagStatusLayout, "QGridLayout", "wgDiagStatus");
    ROW(wgDiagStatusTitle, "QWidget", "wgDiagStatus");
    ROW(wgDiagStatusTitleLayout, "QHBoxLayout", "wgDiagStatusTitle");
    ROW(lblDiagStatusTitle, "QLabel", "wgDiagStatusTitle");
    ROW(wgDiagStatusType, "QWidget", "wgDiagStatus");
    ROW(wgDiagStatusTypeLayout, "QGridLayout", "wgDiagStatusType");
    ROW(lblDiagStatusPowerOk, "QLabel", "wgDiagStatusType");
    ROW(imgDiagStatusPowerOk, "QLabel", "wgDiagStatusType");
    ROW(lblDiagStatusTxTimeout, "QLabel", "wgDiagStatusType");
    ROW(imgDiagStatusTxTimeout, "QLabel", "wgDiagStatusType");
    ROW(lblDiagStatusError, "QLabel", "wgDiagStatusType");
    ROW(imgDiagStatusError, "QLabel", "wgDiagStatusType");
    ROW(lblDiagStatusSilentMode, "QLabel", "wgDiagStatusType");
    ROW(imgDiagStatusSilentMode, "QLabel", "wgDiagStatusType");
    ROW(wgDiagDevice, "QWidget", "wgDiagDeviceCheck");
    ROW(wgDiagDeviceLayout, "QVBoxLayout", "wgDiagDevice");
    ROW(wgDiagInterDataTitle, "QWidget", "wgDiagDevice");
    ROW(wgDiagInterDataTitleLayout, "QHBoxLayout", "wgDiagInterDataTitle");
    ROW(lblDiagInterDataTitle, "QLabel", "wgDiagInterDataTitle");
    ROW(wgDiagInterData, "QWidget", "wgDiagDevice");
    ROW(wgDiagInterDataLayout, "QGridLayout", "wgDiagInterData");
    ROW(lblDiagProductSN, "QLabel", "wgDiagInterData");
    ROW(lblDiagProductSNValue, "QLabel", "wgDiagInterData");
    ROW(lblDiagProductFV, "QLabel", "wgDiagInterData");
    ROW(lblDiagProductFVValue, "QLabel", "wgDiagInterData");
    ROW(lblDiagVSWR, "QLabel", "wgDiagInterData");
    ROW(lblDiagVSWRValue, "QLabel", "wgDiagInterData");
    ROW(wgDiagDiagnosis, "QWidget", "wgDiagnostics");
    ROW(wgDiagDiagnosisLayout, "QGridLayout", "wgDiagDiagnosis");
    ROW(wgDiagDiagnosisCheck, "QWidget", "wgDiagDiagnosis");
    ROW(wgDiagDiagnosisCheckLayout, "QGridLayout", "wgDiagDiagnosisCheck");
    ROW(wgDiagSysCheckTitle, "QWidget", "wgDiagDiagnosisCheck");
    ROW(wgDiagSysCheckTitleLayout, "QHBoxLayout", "wgDiagSysCheckTitle");
    ROW(lblDiagSysCheckTitle, "QLabel", "wgDiagSysCheckTitle");
    ROW(wgDiagSystemCheck, "QWidget", "wgDiagDiagnosisCheck");
    ROW(wgDiagSystemCheckLayout, "QGridLayout", "wgDiagSystemCheck");
    ROW(lblDiagCheckMmsi, "QLabel", "wgDiagSystemCheck");
    ROW(imgDiagCheckMmsi, "QLabel", "wgDiagSystemCheck");
    ROW(lblDiagCheckExtPwr, "QLabel", "wgDiagSystemCheck");
    ROW(imgDiagCheckExtPwr, "QLabel", "wgDiagSystemCheck");
    ROW(lblDiagCheckAisAnte, "QLabel", "wgDiagSystemCheck");
    ROW(imgDiagCheckAisAnte, "QLabel", "wgDiagSystemCheck");
    ROW(lblDiagCheckGpsFix, "QLabel", "wgDiagSystemCheck");
    ROW(imgDiagCheckGpsFix, "QLabel", "wgDiagSystemCheck");
    ROW(lblDiagCheckAisRxPos, "QLabel", "wgDiagSystemCheck");
    ROW(imgDiagCheckAisRxPos, "QLabel", "wgDiagSystemCheck");
    ROW(lblDiagCheckAisTxPos, "QLabel", "wgDiagSystemCheck");
    ROW(imgDiagCheckAisTxPos, "QLabel", "wgDiagSystemCheck");
    ROW(wgDiagStatisticsTitle, "QWidget", "wgDiagDiagnosisCheck");
    ROW(wgDiagStatisticsTitleLayout, "QHBoxLayout", "wgDiagStatisticsTitle");
    ROW(lblDiagRxTxStatisticsTitle, "QLabel", "wgDiagStatisticsTitle");
    ROW(wgDiagRxTxStatistics, "QWidget", "wgDiagDiagnosisCheck");
    ROW(wgDiagRxTxStatisticsLayout, "QGridLayout", "wgDiagRxTxStatistics");
    ROW(lblDiagRxChA, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagRxChAValue, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagRxChB, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagRxChBValue, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagTxChA, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagTxChAValue, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagTxChB, "QLabel", "wgDiagRxTxStatistics");
    ROW(lblDiagTxChBValue, "QLabel", "wgDiagRxTxStatistics");
    ROW(wgDiagDiagnosisReset, "QWidget", "wgDiagDiagnosis");
    ROW(wgDiagDiagnosisResetLayout, "QHBoxLayout", "wgDiagDiagnosisReset");
    ROW(btnDiagRefresh, "QPushButton", "wgDiagDiagnosisReset");
    // Other Vessels
    ROW(tabMainOtherVessels, "QWidget", "tbwgMain");
    ROW(tabMainOtherVesselsLayout, "QGridLayout", "tabMainOtherVessels");
    ROW(wgOtherVessels, "QWidget", "tabMainOtherVessels");
    ROW(wgOtherVesselsLayout, "QGridLayout", "wgOtherVessels");
    ROW(tbvwOtherVessels, "QTableView", "wgOtherVessels");
    // Serial Data
    ROW(tabMainSerialData, "QWidget", "tbwgMain");
    ROW(tabMainSerialDataLayout, "QGridLayout", "tabMainSerialData");
    ROW(wgSerialData, "QWidget", "tabMainSerialData");
    ROW(wgSerialDataLayout, "QVBoxLayout", "wgSerialData");
    ROW(wgMsgRecord, "QWidget", "wgSerialData");
    ROW(wgMsgRecordLayout, "QHBoxLayout", "wgMsgRecord");
    ROW(lblMsgRecordTitle, "QLabel", "wgMsgRecord");
    ROW(edtMsgRecordPath, "QLineEdit", "wgMsgRecord");
    ROW(btnMsgRecordBrowse, "QPushButton", "wgMsgRecord");
    ROW(loMsgRecord, "QHBoxLayout", "wgMsgRecord");
    ROW(wgSerialRx, "QWidget", "wgSerialData");
    ROW(wgSerialRxLayout, "QHBoxLayout", "wgSerialRx");
    ROW(wgSerialRxControl, "QWidget", "wgSerialRx");
    ROW(wgSerialRxControlLayout, "QVBoxLayout", "wgSerialRxControl");
    ROW(loEnableLog, "QHBoxLayout", "wgSerialRxControl");
    ROW(btnEnableLog, "QPushButton", "wgSerialRxControl");
    ROW(btnClearLog, "QPushButton", "wgSerialRxControl");
    ROW(btnSaveToFile, "QPushButton", "wgSerialRxControl");
    ROW(txbwSerialRx, "QTextBrowser", "wgSerialRx");
    ROW(wgSendCommand, "QWidget", "wgSerialData");
    ROW(wgSendCommandLayout, "QHBoxLayout", "wgSendCommand");
    ROW(lblEnterCommand, "QLabel", "wgSendCommand");
    ROW(edtSendCommand, "QLineEdit", "wgSendCommand");
    ROW(btnSendCommand, "QPushButton", "wgSendCommand");
    // Wi-Fi
    ROW(tabMainWiFi, "QWidget", "tbwgMain");
    ROW(tabMainWiFiLayout, "QGridLayout", "tabMainWiFi");
    ROW(wgWiFi, "QWidget", "tabMainWiFi");
    ROW(wgWiFiLayout, "QGridLayout", "wgWiFi");
    ROW(wgWiFiStatus, "QWidget", "wgWiFi");
    ROW(wgWiFiStatusLayout, "QGridLayout", "wgWiFiStatus");
    ROW(lblWiFiStatusModeTitle, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusModeValue, "QLabel", "wgWiFiStatus");
    // No row names this widget, or widget_2 to widget_5, as a holder. They are plain QWidgets
    // listed with nothing inside them, and are pinned here like the rest so that the total in
    // namesAreUnique works out.
    ROW(widget, "QWidget", "wgWiFiStatus");
    ROW(widget_3, "QWidget", "wgWiFiStatus");
    ROW(lblWiFiIStatusPAddrTitle, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusIPAddrValue, "QLabel", "wgWiFiStatus");
    ROW(widget_2, "QWidget", "wgWiFiStatus");
    ROW(widget_5, "QWidget", "wgWiFiStatus");
    ROW(lblWiFiIStatusChannelTitle, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusChannelValue, "QLabel", "wgWiFiStatus");
    ROW(widget_4, "QWidget", "wgWiFiStatus");
    ROW(lblWiFiStatusVersionTitle, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusVersionValue, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusSSIDTitle, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusSSIDValue, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiIStatusSubnetTitle, "QLabel", "wgWiFiStatus");
    ROW(lblWiFiStatusSubnetValue, "QLabel", "wgWiFiStatus");
    ROW(btnWiFiModeFactoryReset, "QPushButton", "wgWiFiStatus");
    ROW(wgWiFiMode, "QWidget", "wgWiFi");
    ROW(wgWiFiModeLayout, "QVBoxLayout", "wgWiFiMode");
    ROW(wgWiFiModeTitle, "QWidget", "wgWiFiMode");
    ROW(wgWiFiModeTitleLayout, "QHBoxLayout", "wgWiFiModeTitle");
    ROW(lblWiFiModeTitle, "QLabel", "wgWiFiModeTitle");
    ROW(chbxWiFiEnable, "QCheckBox", "wgWiFiModeTitle");
    ROW(wgWiFiModeConfiguration, "QWidget", "wgWiFiMode");
    ROW(wgWiFiModeConfigurationLayout, "QGridLayout", "wgWiFiModeConfiguration");
    ROW(wgWiFiModeRadioBtn, "QWidget", "wgWiFiModeConfiguration");
    ROW(wgWiFiModeRadioBtnLayout, "QHBoxLayout", "wgWiFiModeRadioBtn");
    ROW(rdbWiFiAcessPoint, "QRadioButton", "wgWiFiModeRadioBtn");
    ROW(rdbWiFiClient, "QRadioButton", "wgWiFiModeRadioBtn");
    ROW(wgWiFiModeProgramDev, "QWidget", "wgWiFiModeConfiguration");
    ROW(wgWiFiModeProgramDevLayout, "QGridLayout", "wgWiFiModeProgramDev");
    ROW(btnWiFiModeProgramDev, "QPushButton", "wgWiFiModeProgramDev");
    ROW(wgWifiConfiguration, "QWidget", "wgWiFi");
    ROW(wgWifiConfigurationLayout, "QVBoxLayout", "wgWifiConfiguration");
    ROW(wgWiFiCfgTitle, "QWidget", "wgWifiConfiguration");
    ROW(wgWiFiCfgTitleLayout, "QHBoxLayout", "wgWiFiCfgTitle");
    ROW(lblWiFiCfgTitle, "QLabel", "wgWiFiCfgTitle");
    ROW(wgCfgWifiSetting, "QWidget", "wgWifiConfiguration");
    ROW(wgCfgWifiSettingLayout, "QGridLayout", "wgCfgWifiSetting");
    ROW(lblWiFiCfgSSID, "QLabel", "wgCfgWifiSetting");
    ROW(edtWifiCfgSSID, "QLineEdit", "wgCfgWifiSetting");
    ROW(lblWiFiCfgPassword, "QLabel", "wgCfgWifiSetting");
    ROW(wgCfgWiFiPassword, "QWidget", "wgCfgWifiSetting");
    ROW(wgCfgWiFiPasswordLayout, "QHBoxLayout", "wgCfgWiFiPassword");
    ROW(edtWiFiCfgPassword, "QLineEdit", "wgCfgWiFiPassword");
    ROW(chbxWiFiCfgPasswordNone, "QCheckBox", "wgCfgWiFiPassword");
    ROW(lblWiFiCfgChannel, "QLabel", "wgCfgWifiSetting");
    ROW(cbbxWifiCfgChannel, "QComboBox", "wgCfgWifiSetting");
    ROW(lblWiFiCfgIPAddress, "QLabel", "wgCfgWifiSetting");
    ROW(edtWifiCfgIPAddress, "QLineEdit", "wgCfgWifiSetting");
    ROW(lblWiFiCfgSubnetMask, "QLabel", "wgCfgWifiSetting");
    ROW(edtWifiCfgSubnetMask, "QLineEdit", "wgCfgWifiSetting");
    ROW(lblWiFiCfgPort, "QLabel", "wgCfgWifiSetting");
    ROW(edtWiFiCfgPort, "QLineEdit", "wgCfgWifiSetting");
    ROW(wgWiFiCfgBtn, "QWidget", "wgCfgWifiSetting");
    ROW(wgWiFiCfgBtnLayout, "QGridLayout", "wgWiFiCfgBtn");
    ROW(btnWiFiCfgApply, "QPushButton", "wgWiFiCfgBtn");
    ROW(wgWiFiCfgClientList, "QWidget", "wgWifiConfiguration");
    ROW(wgWiFiCfgClientListLayout, "QGridLayout", "wgWiFiCfgClientList");
    // A table widget and not a bare table view like the two vessel tables, and the class check is
    // exact. The header checks in startState do not cover it.
    ROW(tbwgWiFiCfgClient, "QTableWidget", "wgWiFiCfgClientList");
    ROW(wgWiFiCfgWaiting, "QWidget", "wgWiFi");
    ROW(wgWiFiCfgWaitingLayout, "QGridLayout", "wgWiFiCfgWaiting");
    ROW(lblWiFiWaiting, "QLabel", "wgWiFiCfgWaiting");
    ROW(wgWiFiCfgEmpty, "QWidget", "wgWiFiCfgWaiting");
    ROW(pgbWiFiCfg, "QProgressBar", "wgWiFiCfgWaiting");
#undef ROW
}

// Each member is the Qt object of its name, class and holder, found under the window.
void TestTidesetForm::census()
{
    // QFETCH finds a column by the variable's name and checks its type, so these four lines must
    // agree with the addColumn calls.
    QFETCH(QObject*, member);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, holder);

    // A failed check returns from the test at once, so the lines below can use the pointer without
    // testing it again.
    QVERIFY(member);
    QCOMPARE(member->objectName(), name);
    // The meta-object names the object's actual class, so a subclass with its own Q_OBJECT put in
    // place of a QWidget fails here, where qobject_cast would accept it.
    QCOMPARE(QString::fromLatin1(member->metaObject()->className()), className);
    QCOMPARE(holderName(member), holder);
    // findChild returns the first object of that name. Comparing pointers shows both that the
    // member lives in the window's tree and that no other object is found ahead of it.
    QCOMPARE(m_poForm->window.findChild<QObject*>(name), member);
}

// No two objects of the form share a name, so findChild and the members agree.
void TestTidesetForm::namesAreUnique()
{
    // Holds the names met so far; the size at the end is the number of different names.
    QSet<QString> oSeen;
    // Searching for QObject takes in layouts as well as widgets, and the comparison is across both
    // kinds. The window itself is not its own child and is not counted.
    for (QObject* poObject : m_poForm->window.findChildren<QObject*>()) {
        const QString strName = poObject->objectName();
        // The first two prefixes are those formWidgets skips. "_layout" is compared as a whole, so
        // names that merely end in a similar way, such as wgCommLayout, still count.
        if (strName.isEmpty() || strName.startsWith(QLatin1String("qt_"))
            || strName.startsWith(QLatin1String("Scroll")) || strName == QLatin1String("_layout"))
            continue;
        // The name is passed as the message, so a clash can be traced without a debugger.
        QVERIFY2(!oSeen.contains(strName), qPrintable(strName));
        oSeen.insert(strName);
    }
    // This is the number of ROW lines in census_data. An object that gets a name in the form but
    // no row there passes the census unseen and is caught here, as 396 against 395.
    QCOMPARE(oSeen.size(), 395);
}

// The rows take spacers from the members and not by name: a QSpacerItem is no QObject, has no
// object name and cannot be found with findChild.
void TestTidesetForm::spacers_data()
{
    // Also because a spacer is no QObject, its pointer travels as void*, a type that test columns
    // can hold. The cast back in spacers() is right only if each member used here is a QSpacerItem
    // pointer.
    QTest::addColumn<void*>("spacer");
    QTest::addColumn<QObject*>("layout");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSizePolicy::Policy>("horizontal");
    QTest::addColumn<QSizePolicy::Policy>("vertical");

    Ui::Tideset* ui = &m_poForm->ui;
    // The 40 lies along the direction that stretches and the 20 across it. Expanding lets a spacer
    // shrink below its hint, so the 40 can go down to 0, while Minimum does not, so the 20 across
    // is a floor that the layout must keep.
    const QSize oH(40, 20);
    const QSize oV(20, 40);
    const auto E = QSizePolicy::Expanding;
    const auto M = QSizePolicy::Minimum;
// The policies come in the order horizontal, vertical. E, M is thus a spring that pushes sideways,
// and M, E one that pushes up and down.
#define SPACER(member, layout, hint, h, v)                                                      \
    QTest::newRow(#member) << static_cast<void*>(ui->member)                                    \
                           << static_cast<QObject*>(ui->layout) << (hint) << (h) << (v)
    SPACER(wgFormBorderSpacerLeft, wgFormBorderLayout, oH, E, M);
    SPACER(wgFormBorderSpacerRight, wgFormBorderLayout, oH, E, M);
    SPACER(wgThemeFunHelpSpacer, wgThemeFunHelpLayout, QSize(20, 7), M, E);
    SPACER(wgThemeFunAboutSpacer, wgThemeFunAboutLayout, QSize(20, 7), M, E);
    SPACER(wgWinCtrlMinSpacer, wgWinCtrlMinLayout, QSize(20, 7), M, E);
    SPACER(wgWinCtrlCloseSpacer, wgWinCtrlCloseLayout, oV, M, E);
    SPACER(wgCommSpacer, wgCommLayout, oH, E, M);
    SPACER(wgHomeConfigurationTitleSpacer, wgHomeConfigurationTitleLayout, oH, E, M);
    SPACER(wgHomeMmsiSpacer, wgHomeMmsiLayout, oH, E, M);
    // With a hint height of 0 the spacer adds nothing to the height its layout asks for, yet it
    // still takes up whatever is left over.
    SPACER(wgHomeConfigurationSetSpacer, wgHomeConfigurationSetLayout, QSize(20, 0), M, E);
    SPACER(wgHomeDiagnosticsTitleSpacer, wgHomeDiagnosticsTitleLayout, oH, E, M);
    SPACER(wgHomeDiagnosticsSetSpacer, wgHomeDiagnosticsSetLayout, QSize(20, 0), M, E);
    SPACER(wgHomeGPSStatusTitleSpacer, wgHomeGPSStatusTitleLayout, oH, E, M);
    SPACER(wgHomeGPSStatusMapSpacerLeft, wgHomeGPSStatusMapLayout, oH, E, M);
    SPACER(wgHomeGPSStatusMapSpacerRight, wgHomeGPSStatusMapLayout, oH, E, M);
    SPACER(wgHomeSerialDataTitleSpacer, wgHomeSerialDataTitleLayout, oH, E, M);
    SPACER(wgHomeWiFiTitleSpacer, wgHomeWiFiTitleLayout, oH, E, M);
    SPACER(wgCfgVesselDetailSetSpacer, wgCfgVesselDetailSetLayout, oH, E, M);
    SPACER(wgCfgAdvConfigTitleSpacer, wgCfgAdvConfigTitleLayout, oH, E, M);
    SPACER(wgSatelliteInfoSpacer, wgSatelliteInfoLayout, QSize(20, 0), M, E);
    SPACER(wgSatelliteChartSpacerLeft, wgSatelliteChartLayout, oH, E, M);
    // Preferred may grow or shrink like the others but does not claim spare room, so items in the
    // same layout that do expand go first.
    SPACER(wgSatelliteStateSpacer, wgSatelliteStateLayout, oV, M, QSizePolicy::Preferred);
    SPACER(wgSatelliteChartSpacerRight, wgSatelliteChartLayout, oH, E, M);
    SPACER(wgDiagDeviceCheckSpacer, wgDiagDeviceCheckLayout, QSize(20, 0), M, E);
    SPACER(wgDiagDiagnosisCheckSpacer, wgDiagDiagnosisCheckLayout, QSize(20, 0), M, E);
    SPACER(wgSerialRxControlSpacer, wgSerialRxControlLayout, oV, M, E);
    SPACER(wgWiFiModeTitleSpacer, wgWiFiModeTitleLayout, oH, E, M);
    // No spring but a gap: Fixed holds the width at 15 px however wide the row becomes.
    SPACER(wgWiFiModeRadioBtnSpacer, wgWiFiModeRadioBtnLayout, QSize(15, 20), QSizePolicy::Fixed, M);
    SPACER(wgWiFiModeConfigurationSpacer, wgWiFiModeConfigurationLayout, oV, M, E);
    SPACER(wgWiFiModeProgramDevSpacerLeft, wgWiFiModeProgramDevLayout, oH, E, M);
    SPACER(wgWiFiModeProgramDevSpacerRight, wgWiFiModeProgramDevLayout, oH, E, M);
    SPACER(wgCfgWifiSettingSpacer, wgCfgWifiSettingLayout, oV, M, E);
    SPACER(wgWiFiCfgWaitingSpacerTop, wgWiFiCfgWaitingLayout, oV, M, E);
    SPACER(wgWiFiCfgWaitingSpacerBottom, wgWiFiCfgWaitingLayout, oV, M, E);
#undef SPACER
}

// Each spacer sits in its layout with the hint and policies of the layout tables.
void TestTidesetForm::spacers()
{
    QFETCH(void*, spacer);
    QFETCH(QObject*, layout);
    QFETCH(QSize, hint);
    QFETCH(QSizePolicy::Policy, horizontal);
    QFETCH(QSizePolicy::Policy, vertical);

    // Undoes the cast made in the SPACER macro; void* carries no type, so nothing at run time
    // would notice a pointer of another kind.
    QSpacerItem* poSpacer = static_cast<QSpacerItem*>(spacer);
    QVERIFY(poSpacer);
    // indexOf gives -1 for an item the layout lacks and looks only at the layout's direct items. A
    // spacer moved into a nested layout therefore fails, even if it is drawn at the same place.
    QVERIFY(qobject_cast<QLayout*>(layout)->indexOf(poSpacer) >= 0);
    QCOMPARE(poSpacer->sizeHint(), hint);
    QCOMPARE(poSpacer->sizePolicy().horizontalPolicy(), horizontal);
    QCOMPARE(poSpacer->sizePolicy().verticalPolicy(), vertical);
}

// Layouts are named by strings here, so a mistyped name compiles and shows up as a failed lookup
// in layouts().
void TestTidesetForm::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");  // -1: the style's default for that side

    // The numbers are spacing, left, top, right, bottom. row("wgCommLayout", 6, 0, 6, -1, 12)
    // means spacing 6, left 0, top 6, the style's margin on the right and 12 at the bottom.
    auto row = [](const char* strName, int iSpacing, int iLeft, int iTop, int iRight,
                  int iBottom) {
        QTest::newRow(strName) << QString::fromLatin1(strName) << iSpacing
                               << QMargins(iLeft, iTop, iRight, iBottom);
    };
    row("centralWidgetLayout", 0, 0, 0, 0, 10);
    row("wgFormBorderLayout", 6, 3, 1, 0, 0);
    row("wgThemeFunHelpLayout", 0, 0, 0, 0, 0);
    row("wgWinCtrlCloseLayout", 0, 0, 0, 0, 0);
    // The 20 px on either side leave 960 of the window's 1000 px for the pages and the menu, since
    // centralWidgetLayout above adds no side margins.
    row("wgMainLayout", 0, 20, 0, 20, 0);
    row("wgCommLayout", 6, 0, 6, -1, 12);
    row("loConntSerialPort", 6, 0, 0, 0, 0);
    row("wgMainMenuLayout", 0, 0, 0, 0, 0);
    row("tabMainHomeLayout", 15, 15, 15, 15, 15);
    row("wgMainHomeLayout", 6, 11, 4, 11, 4);  // top and bottom trimmed to fit the window
    row("wgHomeConfigurationLayout", 6, 0, 0, 0, 3);
    row("wgHomeWiFiLayout", 6, 0, 0, 0, 3);
    row("wgHomeConfigurationTitleLayout", 0, 0, 0, 0, 0);
    row("wgHomeConfigurationSetLayout", 6, -1, 6, -1, 0);
    row("wgHomeSerialDataSetLayout", 6, -1, 6, -1, 0);
    row("wgHomeWiFiSetLayout", 6, 11, 11, 11, 11);
    row("wgHomeMmsiLayout", 6, 0, 0, 0, 0);
    row("tabMainConfigurationLayout", 6, 11, 11, 11, 11);
    row("wgCfgVesselDetailLayout", 0, -1, 3, -1, -1);
    row("wgCfgVslDetailTitleLayout", 0, 0, 0, 0, 0);
    row("wgCfgVesselDetailSetLayout", 6, 11, 11, 11, 11);
    row("loCfgMmsi", 6, 0, 0, 0, 0);
    row("loCfgAdvConfig", 6, 9, 2, 9, 2);
    row("wgCfgVslDimValueLayout", 6, -1, 0, -1, 0);
    row("wgCfgProgramDevLayout", 0, 0, 0, 0, 0);
    row("wgGPSStatusLayout", 6, 20, 14, 9, 9);
    row("wgSatelliteInfo1Layout", 6, 11, 11, 11, 11);
    row("wgSatelliteChartLayout", 6, 9, 9, 9, 9);
    row("loSatelliteMap", 6, 0, 0, 0, 0);
    row("wgSatelliteStateLayout", 6, -1, 0, -1, 0);
    row("wgSatelliteSNRLayout", 6, 9, 9, 9, 9);
    row("loSatelliteSNR", 6, 0, 0, 0, 0);
    row("tabMainDiagnosticsLayout", 6, 11, 11, 11, 11);
    row("wgDiagnosticsLayout", 0, 0, 0, 0, 0);
    row("wgDiagDeviceCheckLayout", 6, 0, 0, 0, 0);
    row("wgDiagStatusLayout", 6, 20, 14, -1, -1);
    row("wgDiagStatusTypeLayout", 6, 9, -1, -1, -1);
    row("wgDiagDeviceLayout", 6, 20, 9, -1, -1);
    row("wgDiagInterDataLayout", 6, 9, 8, -1, -1);
    row("wgDiagDiagnosisLayout", 6, 0, 0, 0, 0);
    row("wgDiagDiagnosisCheckLayout", 6, -1, 14, -1, -1);
    row("wgDiagSystemCheckLayout", 6, 9, -1, -1, -1);
    row("wgDiagRxTxStatisticsLayout", 6, 9, -1, -1, -1);
    row("wgDiagDiagnosisResetLayout", 0, 0, 0, 0, 0);
    row("wgSerialDataLayout", 0, 0, 0, 0, 0);
    row("wgMsgRecordLayout", 9, 20, 9, 9, 9);
    row("loMsgRecord", 6, 6, 0, 6, 0);
    row("wgSerialRxLayout", 6, 20, 14, 9, 9);
    row("wgSerialRxControlLayout", 10, 0, 0, 0, 0);
    row("loEnableLog", 6, 0, 0, 0, 0);
    row("wgSendCommandLayout", 6, 20, 3, 9, 9);
    row("wgWiFiStatusLayout", 6, 11, 11, 11, 11);
    row("wgWiFiModeLayout", 0, -1, 3, -1, -1);
    row("wgWiFiModeRadioBtnLayout", 6, 0, 0, 0, 0);
    row("wgWiFiModeProgramDevLayout", 0, 0, 0, 0, 0);
    row("wgWifiConfigurationLayout", 6, -1, 3, -1, -1);
    row("wgCfgWiFiPasswordLayout", 6, 0, 0, 0, 0);
    row("wgWiFiCfgBtnLayout", 6, -1, -1, -1, 0);
    row("wgWiFiCfgWaitingLayout", 6, 11, 11, 11, 11);
}

// Spacing and margins of the layouts whose values the layout tables give.
void TestTidesetForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);

    // Asking for QLayout also finds the box and grid layouts derived from it, while a widget of
    // the same name would not count.
    QLayout* poLayout = m_poForm->window.findChild<QLayout*>(name);
    QVERIFY(poLayout);
    // For a grid, spacing() gives a number only if the horizontal and vertical values agree, and
    // -1 otherwise. That is why wgOtherVesselsLayout, with 0 and 6, has no row here and is checked
    // direction by direction in startState.
    QCOMPARE(poLayout->spacing(), spacing);
    // The style may answer differently for different widgets, so the default is asked for the
    // widget the layout is set on.
    const QWidget* poWidget = poLayout->parentWidget();
    const QStyle* poStyle = poWidget->style();
    // 0 is a real margin, so only a negative value stands for the default. With -1 for
    // wgCommLayout's right side the style's right margin for wgComm is used, and the row holds
    // whichever style the test runs under.
    auto side = [&](int iValue, QStyle::PixelMetric eMetric) {
        return iValue >= 0 ? iValue : poStyle->pixelMetric(eMetric, nullptr, poWidget);
    };
    const QMargins oExpected(side(margins.left(), QStyle::PM_LayoutLeftMargin),
                             side(margins.top(), QStyle::PM_LayoutTopMargin),
                             side(margins.right(), QStyle::PM_LayoutRightMargin),
                             side(margins.bottom(), QStyle::PM_LayoutBottomMargin));
    // Compares all four sides at once, so a failure names the row but not the side.
    QCOMPARE(poLayout->contentsMargins(), oExpected);
}

// After setupUi alone: seven pages in order on Configuration, and everything usable.
void TestTidesetForm::startState()
{
    // The form is read here without ever having been shown, so the checks below ask for flags and
    // settings and not for what is on the screen.
    Ui::Tideset* ui = &m_poForm->ui;
    QCOMPARE(m_poForm->window.windowTitle(), QStringLiteral("Tideset"));
    QCOMPARE(m_poForm->window.centralWidget(), ui->centralWidget);

    // The position in this list is the tab index that fit_data uses, for example 2 for GPS Status
    // and 6 for the Wi-Fi page. A page put in between shifts those numbers too.
    const QList<QPair<QWidget*, QString>> oPages = {
        {ui->tabMainHome, "Home"},
        {ui->tabMainConfiguration, "Configuration"},
        {ui->tabMainGPSStatus, "GPS Status"},
        {ui->tabMainDiagnostics, "Diagnostics"},
        {ui->tabMainOtherVessels, "Other Vessels"},
        {ui->tabMainSerialData, "Serial Data"},
        {ui->tabMainWiFi, "WiFi"},
    };
    // Checked before the loop, so that a page too many is noticed and widget(i) is not asked for
    // an index that does not exist.
    QCOMPARE(ui->tbwgMain->count(), oPages.size());
    for (int i = 0; i < oPages.size(); ++i) {
        QCOMPARE(ui->tbwgMain->widget(i), oPages[i].first);
        QCOMPARE(ui->tbwgMain->tabText(i), oPages[i].second);
    }
    // Indexes count from 0, so 1 is the second page, Configuration, which sets this state apart
    // from a tab widget left on its first page.
    QCOMPARE(ui->tbwgMain->currentIndex(), 1);
    QCOMPARE(ui->tbwgMain->tabPosition(), QTabWidget::West);
    QVERIFY(!ui->tbwgMain->tabsClosable());
    QVERIFY(!ui->tbwgMain->isMovable());
    QVERIFY(!ui->tbwgMain->tabBarAutoHide());

    // The stack hides the pages it does not show.
    for (QWidget* poWidget : formWidgets(&m_poForm->window)) {
        // isEnabled() also turns false when a parent is disabled, so this finds a disabled panel
        // as well as a disabled control.
        QVERIFY2(poWidget->isEnabled(), qPrintable(poWidget->objectName()));
        // indexOf is -1 for a widget that is not a page, so only the six pages behind the current
        // one count as other pages. Controls inside them do not.
        const bool bOtherPage = ui->tbwgMain->indexOf(poWidget) >= 0
                                && poWidget != ui->tbwgMain->currentWidget();
        // isHidden() tells whether the widget itself was hidden, whatever its parents' state.
        // isVisible() would be false for everything in a window that was never shown, and controls
        // on a hidden page would look hidden too.
        QVERIFY2(poWidget->isHidden() == bOtherPage, qPrintable(poWidget->objectName()));
        if (QAbstractButton* poButton = qobject_cast<QAbstractButton*>(poWidget)) {
            // Check boxes and radio buttons are checkable by nature, so only push and tool buttons
            // are held to this. The check for an unchecked start below applies to all four kinds.
            if (qobject_cast<QPushButton*>(poButton) || qobject_cast<QToolButton*>(poButton))
                QVERIFY2(!poButton->isCheckable(), qPrintable(poButton->objectName()));
            QVERIFY2(!poButton->isChecked(), qPrintable(poButton->objectName()));
        }
    }
    for (QTableView* poTable : {ui->tbvwHomeOtherVessels, ui->tbvwOtherVessels}) {
        // isHidden() is used for the same reason as above: it reports the header's own setting
        // before the window is shown.
        QVERIFY(poTable->horizontalHeader()->isHidden());
        QVERIFY(poTable->verticalHeader()->isHidden());
        QVERIFY(!poTable->horizontalHeader()->cascadingSectionResizes());
        QVERIFY(!poTable->verticalHeader()->cascadingSectionResizes());
    }
    // The radio buttons exclude each other through their shared parent.
    QVERIFY(ui->rdbWiFiAcessPoint->autoExclusive());
    // Auto-exclusion works among buttons with the same parent. If one of the two were moved to
    // another widget, both could be on at once, even with the property still set.
    QCOMPARE(ui->rdbWiFiAcessPoint->parentWidget(), ui->rdbWiFiClient->parentWidget());
    // family() gives the name that was asked for and not the font the system found, so the check
    // also holds where Times New Roman is not installed.
    QCOMPARE(ui->rdbWiFiAcessPoint->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(ui->rdbWiFiAcessPoint->font().bold());
    // bold() only says that the weight lies above medium; this pins the exact value, 75, which is
    // QFont::Bold on the scale from 0 to 99.
    QCOMPARE(ui->rdbWiFiAcessPoint->font().weight(), 75);
    // fit sets a layout of its own on this widget, and Qt does not replace a layout that is
    // already there. If the form gave it one, the Home view could not be arranged that way.
    QCOMPARE(ui->wgMainContent->layout(), nullptr);
    // The vessel table's grid spaces rows but not columns.
    QCOMPARE(ui->wgOtherVesselsLayout->horizontalSpacing(), 0);
    // The two directions differ, and spacing() on this grid would give only -1, so each is asked
    // for separately.
    QCOMPARE(ui->wgOtherVesselsLayout->verticalSpacing(), 6);
    QCOMPARE(ui->wgOtherVesselsLayout->contentsMargins(), QMargins(2, 2, 2, 2));
}

// Combo boxes empty but the channel box, edits free and empty, spin boxes at 0.
void TestTidesetForm::inputsStartEmpty()
{
    Ui::Tideset* ui = &m_poForm->ui;
    // "Auto Select" comes first, so the index in the box equals the channel number: index 6 is "6"
    // and the last index, 11, is "11".
    const QStringList oChannels = {"Auto Select", "1", "2", "3", "4", "5",
                                   "6",           "7", "8", "9", "10", "11"};
    // The count is checked before the texts because the loop would not notice an extra entry at
    // the end.
    QCOMPARE(ui->cbbxWifiCfgChannel->count(), 12);
    for (int i = 0; i < oChannels.size(); ++i)
        QCOMPARE(ui->cbbxWifiCfgChannel->itemText(i), oChannels[i]);
    QCOMPARE(ui->cbbxWifiCfgChannel->currentText(), QStringLiteral("Auto Select"));

    const QList<QComboBox*> oBoxes = m_poForm->window.findChildren<QComboBox*>();
    // Ten boxes that start empty plus the channel box. The number also guards the loop, which
    // would pass without a word if the search found nothing.
    QCOMPARE(oBoxes.size(), 11);
    for (QComboBox* poBox : oBoxes) {
        if (poBox != ui->cbbxWifiCfgChannel)
            QVERIFY2(poBox->count() == 0, qPrintable(poBox->objectName()));
    }
    // No count is checked here; the census already makes sure that each named edit exists.
    for (QLineEdit* poEdit : m_poForm->window.findChildren<QLineEdit*>()) {
        if (poEdit->objectName().startsWith(QLatin1String("qt_")))
            continue;  // the spin boxes' own edits
        QVERIFY2(poEdit->text().isEmpty(), qPrintable(poEdit->objectName()));
        QVERIFY2(!poEdit->isReadOnly(), qPrintable(poEdit->objectName()));
        // 32767 is the length a QLineEdit allows by default, so the network name's 31 is the one
        // limit the form sets on its edits.
        const int iLength = poEdit == ui->edtWifiCfgSSID ? 31 : 32767;
        QVERIFY2(poEdit->maxLength() == iLength, qPrintable(poEdit->objectName()));
    }
    // The four dimension boxes. Their inner edits show the value as text, so the loop above would
    // have failed on them had it not skipped them.
    for (QSpinBox* poSpin : m_poForm->window.findChildren<QSpinBox*>()) {
        QCOMPARE(poSpin->value(), 0);
        QCOMPARE(poSpin->alignment(), Qt::AlignCenter);
    }
    // Qt's own default is 10, so 11 shows that the form sets it, even though the box has no
    // entries yet.
    QCOMPARE(ui->cbbxCfgGpsUpdateRate->maxVisibleItems(), 11);
    // A new progress bar does not start at 24, so this too is a value that set-up has to assign.
    QCOMPARE(ui->pgbWiFiCfg->value(), 24);
    QCOMPARE(ui->pgbWiFiCfg->alignment(), Qt::AlignCenter);
}

// These rows give limits, not the sizes reached on screen. fit later compares the real sizes with
// them wherever the minimum and the maximum agree.
void TestTidesetForm::keySizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // Sets both limits to the same size. It is this equality that makes fit demand exactly this
    // width and height once the window is laid out.
    auto fixed = [](const char* strName, int iWidth, int iHeight) {
        QTest::newRow(strName) << QString::fromLatin1(strName) << QSize(iWidth, iHeight)
                               << QSize(iWidth, iHeight);
    };
    // For widgets that are free in at least one direction. Equal numbers in the other direction
    // still make that one fixed, as with the 35 px height of wgFormBorder.
    auto range = [](const char* strName, QSize oMin, QSize oMax) {
        QTest::newRow(strName) << QString::fromLatin1(strName) << oMin << oMax;
    };
    range("wgFormBorder", QSize(0, 35), QSize(kUnbounded, 35));
    fixed("btnMMHome", 50, 35);
    // Six buttons of at least 120 px and the Home button's 50 make 770 px, which fits the 960 px
    // that wgMainLayout's side margins leave. The missing upper limit lets the six share the other
    // 190.
    for (const char* strMenu : {"btnMMConfiguration", "btnMMGPSStatus", "btnMMDiagnostics",
                                "btnMMOtherVessels", "btnMMSerialData", "btnMMWiFi"})
        range(strMenu, QSize(120, 35), QSize(kUnbounded, 35));
    fixed("cbbxConntSerialPort", 450, 25);
    fixed("btnCommConnt", 100, 25);
    for (const char* strTitle : {"btnHomeConfiguration", "btnHomeDiagnostics",
                                 "btnHomeSatelliteStatus", "btnHomeOtherVessels", "btnHomeWiFi"})
        fixed(strTitle, 250, 30);
    fixed("gpvwHomeSatelliteMap", 250, 250);
    fixed("gpvwSatelliteMap", 280, 280);
    for (const char* strEdit : {"edtCfgShipName", "edtCfgCallSign", "edtCfgMmsi",
                                "cbbxCfgVesselType"})
        fixed(strEdit, 250, 30);
    fixed("imgCfgVslDim", 270, 150);
    for (const char* strSpin : {"spbxCfgVslDimA", "spbxCfgVslDimB", "spbxCfgVslDimC",
                                "spbxCfgVslDimD"})
        fixed(strSpin, 100, 30);
    // Width and height are both fixed for these four; the six in the next group have a fixed
    // height only and may grow wider than 50 px.
    for (const char* strLamp : {"imgDiagStatusPowerOk", "imgDiagStatusTxTimeout",
                                "imgDiagStatusError", "imgDiagStatusSilentMode"})
        fixed(strLamp, 50, 30);
    for (const char* strLamp : {"imgDiagCheckMmsi", "imgDiagCheckExtPwr", "imgDiagCheckAisAnte",
                                "imgDiagCheckGpsFix", "imgDiagCheckAisRxPos",
                                "imgDiagCheckAisTxPos"})
        range(strLamp, QSize(50, 30), QSize(kUnbounded, 30));
    range("btnCfgProgramDev", QSize(200, 30), QSize(kUnbounded, kUnbounded));
    // Only the width is fixed. A minimum height of 0 means that none was set, so fit does not pin
    // the height of this button.
    range("btnDiagRefresh", QSize(200, 0), QSize(200, kUnbounded));
    for (const char* strButton : {"btnEnableLog", "btnClearLog", "btnSaveToFile"})
        fixed(strButton, 120, 40);
    fixed("btnSendCommand", 130, 30);
    fixed("btnWiFiCfgApply", 100, 30);
    fixed("pgbWiFiCfg", 500, 25);
    fixed("edtWifiCfgSSID", 200, 30);
    // The password edit shares its row with a check box, so unlike the network name's edit it may
    // give up 56 of its 200 px.
    range("edtWiFiCfgPassword", QSize(144, 30), QSize(200, 30));
    // Minimum 60, then maximum 40, as set in that order.
    range("wgWiFiStatus", QSize(0, 60), QSize(kUnbounded, 40));
}

void TestTidesetForm::keySizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    // Widgets only, since layouts have no minimum or maximum size to read in this way.
    QWidget* poWidget = m_poForm->window.findChild<QWidget*>(name);
    QVERIFY(poWidget);
    // minimumSize() returns the limit that was set, with 0 for a direction left alone. It is not
    // minimumSizeHint(), which would depend on fonts and style.
    QCOMPARE(poWidget->minimumSize(), minimum);
    QCOMPARE(poWidget->maximumSize(), maximum);
}

// The expected strings are the untranslated source texts. They hold because the shared form is
// built before any test installs a translator.
void TestTidesetForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    auto row = [](const char* strName, const char* strText) {
        // fromLatin1 turns each byte into one character, which is enough for the plain ASCII texts
        // below.
        QTest::newRow(strName) << QString::fromLatin1(strName) << QString::fromLatin1(strText);
    };
    row("lblBorderTitleName", "Tideset");
    row("btnBorderTitleLogo", "Logo");
    // An empty string is a demand as well: this button and btnCfgAdvancedConfDisp must carry no
    // text.
    row("btnWinCtrlClose", "");
    row("lblConntSerialPort", "Com Port:");
    row("btnCommConnt", "Connect");
    row("pushButton", "Test");
    row("lblConntStatus", "Click to connect the device!");
    // The menu button has the hyphen, whereas the tab of the same page is "WiFi" in startState.
    // The two are separate texts and are checked separately.
    row("btnMMWiFi", "Wi-Fi");
    row("lblHomeShipNameTitle", "Ship's Name");
    row("lblHomeWiFiTitleStatus", "Wi-Fi Mode:   ");
    row("lblHomeWiFiFirmwareVerTitle", "Wi-Fi Firmware Module: ");
    row("lblHomeVSWR", "Votage Standing Wave Radio (VSWR)");
    row("lblDiagVSWR", "Votage Standing Wave Radio (VSWR)");
    row("lblHomeConfigurationMore", "More...");
    row("lblCFShipDimTitle", "Ship Dimensions and GPS Antenna Location");
    row("lblCfgNmeaBaundRateTitle", "Configure NMEA0183 Baud Rate");
    row("btnCfgAdvancedConfDisp", "");
    row("imgCfgVslDim", "Dimension");
    row("lblSatelliteHdopTitle", "Horizontal Dilution Of Precision (HDOP)");
    row("lblDiagRxTxStatisticsTitle", "Rx/Tx Statistics");
    row("lblDiagCheckAisTxPos", "Has AIS transmitted a position report?");
    row("lblWiFiStatusVersionTitle", "Wi-Fi  Module Firmware Version:");
    row("lblWiFiStatusSSIDValue", "SSID");
    row("lblWiFiIStatusPAddrTitle", "IP Address:");
    row("lblWiFiCfgTitle", "WiFi Configuration");
    row("chbxWiFiEnable", "Enable Wi-Fi");
    row("rdbWiFiAcessPoint", "Access Point");
    row("btnWiFiModeProgramDev", "Program Device");
    row("lblWiFiWaiting", "TextLabel");
}

// Texts kept byte for byte, blanks and misspellings included.
void TestTidesetForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // Looked up as a QObject because labels, buttons and check boxes have no common class that
    // offers text().
    QObject* poObject = m_poForm->window.findChild<QObject*>(name);
    QVERIFY(poObject);
    // Reading the property by name covers all these classes at once. A class without a "text"
    // property would give an invalid value that reads as an empty string, so for the rows
    // expecting "" it is the census that vouches for the class.
    QCOMPARE(poObject->property("text").toString(), text);
}

void TestTidesetForm::fit_data()
{
    // The Home tab of the stack is left out: the view moves its panels to the content area.
    QTest::addColumn<int>("page");          // -1: the Home view in the content area
    // Names of the widgets to hide before the window is shown. The form alone leaves the parts of
    // the Wi-Fi page visible together, which is no arrangement the user gets.
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("picture");

    // The first number is the tab index from the page list in startState; the picture name goes to
    // the screenshot check at the end of fit.
    QTest::newRow("Configuration") << 1 << QStringList() << "PageConfiguration";
    QTest::newRow("GPS Status") << 2 << QStringList() << "PageGpsStatus";
    QTest::newRow("Diagnostics") << 3 << QStringList() << "PageDiagnostics";
    QTest::newRow("Other Vessels") << 4 << QStringList() << "PageOtherVessels";
    QTest::newRow("Serial Data") << 5 << QStringList() << "PageSerialData";
    // The Wi-Fi page shows either its settings or its waiting area, and the client list
    // only in client mode.
    QTest::newRow("Wi-Fi settings")
        << 6 << QStringList{"wgWiFiCfgClientList", "wgWiFiCfgWaiting"} << "PageWiFi";
    // The only row in which the client list takes part, and so the one that asks the most height
    // of the settings.
    QTest::newRow("Wi-Fi client list") << 6 << QStringList{"wgWiFiCfgWaiting"}
                                       << "PageWiFiClientList";
    QTest::newRow("Wi-Fi waiting")
        << 6 << QStringList{"wgWiFiStatus", "wgWiFiMode", "wgWifiConfiguration"}
        << "PageWiFiWaiting";
    // The index -1 sends fit down its other branch, in which no tab is selected at all.
    QTest::newRow("Home view with Wi-Fi") << -1 << QStringList() << "HomeView";
    QTest::newRow("Home view without Wi-Fi") << -1 << QStringList{"wgHomeWiFi"}
                                             << "HomeViewNoWiFi";
}

// Every page fits the fixed window as the view arranges it: the tab bar hidden, the menu
// shown over the page stack, or the Home panels alone in the content area.
void TestTidesetForm::fit()
{
    QFETCH(int, page);
    QFETCH(QStringList, hidden);
    QFETCH(QString, picture);

    // Built anew for each row, because the test hides widgets and moves the Home panels. On the
    // shared form one row's changes would reach the next row and the other tests.
    FormWindow oForm;
    Ui::Tideset* ui = &oForm.ui;
    // A size fixed by hand wins over what the layouts ask for. The window therefore does not grow
    // around a page that is too tall; the page is squeezed, and that is what the checks below look
    // for.
    oForm.window.setFixedSize(1000, 720);
    ui->pushButton->hide();  // as the window hides it
    // With the tabs on the west side the bar takes width from every page, so leaving it visible
    // would measure the pages narrower than they are used.
    ui->tbwgMain->tabBar()->hide();
    // poMeasured is the widget whose need is asked, and poArea the one whose height must meet it.
    // They differ only for the Home view.
    QWidget* poMeasured = nullptr;
    QWidget* poArea = nullptr;
    if (page < 0) {
        // Passing the widget to the constructor sets the layout on it, which works because the
        // form leaves wgMainContent without one.
        QVBoxLayout* poContentLayout = new QVBoxLayout(ui->wgMainContent);
        // No margins and no spacing, so the panels can use the full height of the content area and
        // the comparison below is exact.
        poContentLayout->setContentsMargins(0, 0, 0, 0);
        poContentLayout->setSpacing(0);
        // Adding the widget also makes wgMainContent its parent, which takes it out of the Home
        // tab.
        poContentLayout->addWidget(ui->wgMainHome);
        // Hidden widgets take no room in a layout, so with the stack and the menu gone their space
        // goes to the content area.
        ui->tbwgMain->hide();
        ui->wgMainMenu->hide();
        poMeasured = ui->wgMainHome;
        poArea = ui->wgMainContent;
    } else {
        // The empty content area would otherwise compete with the page stack for height.
        ui->wgMainContent->hide();
        // The page must be switched before currentWidget() is read on the next line, or the start
        // page, Configuration, would be measured in every row.
        ui->tbwgMain->setCurrentIndex(page);
        poMeasured = ui->tbwgMain->currentWidget();
        // For a page, the height the stack gives it is the room it has, so one widget supplies
        // both numbers.
        poArea = poMeasured;
    }
    // Done before show(), so the first layout pass already leaves these widgets out. The names
    // come from fit_data and must exist in the form, as the result of the lookup is used directly.
    for (const QString& strName : hidden)
        oForm.window.findChild<QWidget*>(strName)->hide();
    oForm.window.show();
    // Sizes are final only after the window has been put on the screen and laid out, so the test
    // waits for that before it measures.
    QVERIFY(QTest::qWaitForWindowExposed(&oForm.window));
    settleLayouts();

    // For a widget with a layout this is the smallest height at which the visible contents still
    // keep their minimum sizes. If the page is lower than that, its contents overlap or get cut
    // off.
    const int iNeeded = poMeasured->minimumSizeHint().height();
    const int iAvailable = poArea->height();
    // Logged for passing rows too, so the spare height of each page can be read before something
    // is added to it.
    qInfo("%s: needs %d px, has %d px", QTest::currentDataTag(), iNeeded, iAvailable);
    QVERIFY2(iNeeded <= iAvailable, QTest::currentDataTag());

    // In the window's own coordinates, starting at 0, 0 and measuring 1000 x 720, which is the
    // system the positions are mapped to below.
    const QRect oWindowRect = oForm.window.rect();
    for (QWidget* poWidget : formWidgets(&oForm.window)) {
        // Skips what is hidden itself or through a parent, such as the controls of the other
        // pages. Their geometry was not brought up to date and says nothing.
        if (!poWidget->isVisibleTo(&oForm.window))
            continue;
        const QString strName = poWidget->objectName();
        const QSize oMin = poWidget->minimumSize();
        const QSize oMax = poWidget->maximumSize();
        // Width and height are judged apart. btnDiagRefresh must be exactly 200 px wide but may
        // have any height, whereas cbbxConntSerialPort must measure 450 by 25.
        if (oMin.width() == oMax.width())
            QVERIFY2(poWidget->width() == oMin.width(), qPrintable(strName));
        if (oMin.height() == oMax.height())
            QVERIFY2(poWidget->height() == oMin.height(), qPrintable(strName));
        // geometry() is given in the parent's coordinates, so it can be compared directly with the
        // parent's rect(). The check finds widgets that stick out or have shrunk to 0 x 0, which
        // contains() rejects, but not siblings that overlap.
        QVERIFY2(poWidget->parentWidget()->rect().contains(poWidget->geometry()),
                 qPrintable(strName));
        // A second check against the window is needed because formWidgets leaves out Qt's own
        // containers. One of those, such as the page stack, could stick out while each named
        // widget still fits its parent.
        const QRect oInWindow(poWidget->mapTo(&oForm.window, QPoint(0, 0)), poWidget->size());
        QVERIFY2(oWindowRect.contains(oInWindow), qPrintable(strName));
    }
    // The title bar must keep its height on every page, however much the page below it asks for.
    QCOMPARE(ui->wgFormBorder->height(), 35);
    // Comes last, so a page that fails a measurement is reported by its numbers and does not get
    // as far as the picture.
    VERIFY_SCREENSHOT(&oForm.window, "forms", picture);
}

// The form's texts come from the "Tideset" context without disambiguation; a catalogue
// installed after set-up changes them only when retranslateUi runs again.
void TestTidesetForm::textsKeepTheirContext()
{
    // Set up before the translator is installed, so the texts start as source texts. A form of its
    // own is needed because retranslating would spoil the shared one.
    FormWindow oForm;
    RecordingTranslator oTranslator("Tideset");
    // Succeeds only because RecordingTranslator says that it is not empty.
    QVERIFY(QCoreApplication::installTranslator(&oTranslator));
    // Installing a translator changes no text that is already set, so "Connect" stays until
    // retranslateUi assigns the texts again.
    QCOMPARE(oForm.ui.btnCommConnt->text(), QStringLiteral("Connect"));
    // Drops whatever was asked for during installation, so the two comparisons below judge
    // retranslateUi alone.
    oTranslator.oContexts.clear();
    oTranslator.iQualified = 0;

    oForm.ui.retranslateUi(&oForm.window);
    // "X" can come only from the translator, which answers in the "Tideset" context alone, so this
    // proves that the button's text is looked up there.
    QCOMPARE(oForm.ui.btnCommConnt->text(), QStringLiteral("X"));
    // Equality of the whole set excludes any second context, and it would also fail if no text had
    // been looked up.
    QCOMPARE(oTranslator.oContexts, QSet<QString>{QStringLiteral("Tideset")});
    QCOMPARE(oTranslator.iQualified, 0);
    // The translator has no answer for this text, so the label must fall back to its source text
    // and not become blank.
    QCOMPARE(oForm.ui.lblBorderTitleName->text(), QStringLiteral("Tideset"));
    // The entries must be renamed where they stand. If retranslateUi added them again, the box
    // would hold 24.
    QCOMPARE(oForm.ui.cbbxWifiCfgChannel->count(), 12);
    // Leaves the application without the translator for whatever follows. If a check above returns
    // early, the translator's destructor takes it out of the application all the same.
    QVERIFY(QCoreApplication::removeTranslator(&oTranslator));
}

// Creates the application object, which widgets need before they can exist, and then runs the
// slots of the class. The moc file is included below because a class with Q_OBJECT declared in a
// source file needs its generated code in the same file.
QTEST_MAIN(TestTidesetForm)
#include "tst_TidesetForm.moc"
