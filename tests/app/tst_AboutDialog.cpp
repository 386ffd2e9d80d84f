// The About dialog: its form, the rearranged title bar, styles and texts, closing, dragging
// and the translation contexts of the form and of the view.

#include "dialogs/CAboutForm.h"
#include "forms/AboutForm.h"

#include <QMouseEvent>
#include <QTranslator>
#include <QtTest>

#include "Screenshot.h"

namespace {

// Differs from the name written in the form, so a test can tell whether updateUiText has replaced
// it.
const QString kName = QStringLiteral("VELTA System Configurator");

// The dialog as the main window sets it up before the user can open it.
struct AboutFixture {
    CAboutForm dialog;
    AboutFixture()
    {
        // The display setup runs before the texts, and the dialog stays hidden until a test shows
        // it.
        dialog.updateUiDisp();
        dialog.updateUiText(kName);
    }
};

// Searches the whole tree below the dialog by object name and type; the result is null when either
// does not match, and most callers use it unchecked.
template <class T>
T* child(QWidget* poDialog, const char* strName)
{
    return poDialog->findChild<T*>(QString::fromLatin1(strName));
}

// Answers strText for one source text in one context and records the contexts asked for.
class OneTextTranslator : public QTranslator
{
public:
    // The context and source pointers are kept as they are, so they must outlive the translator;
    // the tests pass string literals.
    OneTextTranslator(const char* strContext, const char* strSource, const char* strText)
        : m_strContext(strContext), m_strSource(strSource), m_strText(QString::fromLatin1(strText))
    {
    }
    // Qt calls this for each lookup while the translator is installed, so it sees every context
    // asked for, not just the one it answers.
    QString translate(const char* strContext, const char* strSource, const char* strDisambiguation,
                      int iNumber) const override
    {
        oContexts.insert(QString::fromLatin1(strContext));
        // A plain lookup has no disambiguation and the number -1; anything else is counted as
        // qualified.
        if (strDisambiguation || iNumber != -1)
            ++iQualified;
        if (qstrcmp(strContext, m_strContext) == 0 && qstrcmp(strSource, m_strSource) == 0)
            return m_strText;
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text.
        return QString();
    }
    // Nothing is loaded from a catalogue, so the base class would report empty and
    // installTranslator would return false.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const but has to record what it was asked.
    mutable QSet<QString> oContexts;
    mutable int iQualified = 0;

private:
    const char* m_strContext;
    const char* m_strSource;
    QString m_strText;
};

// A mouse event sent to a widget; Qt passes an ignored one on to the parents.
void sendMouse(QWidget* poTarget, QEvent::Type eType, Qt::MouseButton eButton, QPoint oGlobal)
{
    // The held buttons describe the state after the event, so a release reports none.
    const Qt::MouseButtons eButtons = eType == QEvent::MouseButtonRelease ? Qt::NoButton : eButton;
    // A move changes no button; the one held down appears only in the button state.
    const Qt::MouseButton eChanged = eType == QEvent::MouseMove ? Qt::NoButton : eButton;
    // The local point is worked out afresh for each event, so it stays right after the dialog has
    // moved under the pointer.
    QMouseEvent oEvent(eType, poTarget->mapFromGlobal(oGlobal), oGlobal, eChanged, eButtons,
                       Qt::NoModifier);
    QApplication::sendEvent(poTarget, &oEvent);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data supplies
// the rows for the slot it is named after.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void formMembersInOrder();
    void formTexts();
    void titleBarRearranged();
    void textsAndColours();
    void closeButtons_data();
    void closeButtons();
    void drag_data();
    void drag();
    void formTextsKeepTheirContext();
    void viewTextsComeFromQObject();
    void destroyedWithItsParent();
};

// The 25 members in the order of the tree, each of its class and holder.
void TestAboutDialog::formMembersInOrder()
{
    // A bare QDialog is used, so only the form is tested, without the changes the view makes to
    // it.
    QDialog oDialog;
    Ui::CAboutForm ui;
    ui.setupUi(&oDialog);
    QCOMPARE(oDialog.objectName(), QStringLiteral("CAboutForm"));
    QCOMPARE(oDialog.size(), QSize(550, 400));

    // Exactly one of the two pointers is set in each row. A spacer is no QObject, so it has
    // neither object name nor class name, and its row is checked through its layout instead.
    struct Member {
        QObject* poObject;
        QSpacerItem* poSpacer;
        const char* strName;
        const char* strClass;
        const char* strHolder;
    };
    // The order of the rows matters: row i is compared with the i-th pointer stored in the form.
    const QList<Member> oMembers = {
        {ui.verticalLayout, nullptr, "verticalLayout", "QVBoxLayout", "CAboutForm"},
        {ui.wgAbout, nullptr, "wgAbout", "QWidget", "CAboutForm"},
        {ui.verticalLayout_3, nullptr, "verticalLayout_3", "QVBoxLayout", "wgAbout"},
        {ui.wgFormBorder, nullptr, "wgFormBorder", "QWidget", "wgAbout"},
        {ui.horizontalLayout, nullptr, "horizontalLayout", "QHBoxLayout", "wgFormBorder"},
        {ui.wgFormBorderEmpty, nullptr, "wgFormBorderEmpty", "QWidget", "wgFormBorder"},
        {nullptr, ui.wgFormBorderSpacerLeft, "", "", "wgFormBorder"},
        {ui.lblAboutBorderTitle, nullptr, "lblAboutBorderTitle", "QLabel", "wgFormBorder"},
        {nullptr, ui.wgFormBorderSpacerRight, "", "", "wgFormBorder"},
        {ui.btnWinCtrlClose, nullptr, "btnWinCtrlClose", "QToolButton", "wgFormBorder"},
        {ui.wgClient, nullptr, "wgClient", "QWidget", "wgAbout"},
        {ui.gridLayout, nullptr, "gridLayout", "QGridLayout", "wgClient"},
        {ui.edtAboutContent, nullptr, "edtAboutContent", "QTextEdit", "wgClient"},
        {ui.wgAboutTheme, nullptr, "wgAboutTheme", "QWidget", "wgClient"},
        {ui.horizontalLayout_2, nullptr, "horizontalLayout_2", "QHBoxLayout", "wgAboutTheme"},
        {ui.wgSoftwareIcon, nullptr, "wgSoftwareIcon", "QWidget", "wgAboutTheme"},
        {ui.wgSoftwareInfo, nullptr, "wgSoftwareInfo", "QWidget", "wgAboutTheme"},
        {ui.verticalLayout_2, nullptr, "verticalLayout_2", "QVBoxLayout", "wgSoftwareInfo"},
        {ui.lblSoftwareName, nullptr, "lblSoftwareName", "QLabel", "wgSoftwareInfo"},
        {ui.lblSoftwareVersion, nullptr, "lblSoftwareVersion", "QLabel", "wgSoftwareInfo"},
        {nullptr, ui.wgAboutThemeSpacer, "", "", "wgAboutTheme"},
        {ui.wgBottom, nullptr, "wgBottom", "QWidget", "wgAbout"},
        {ui.horizontalLayout_9, nullptr, "horizontalLayout_9", "QHBoxLayout", "wgBottom"},
        {nullptr, ui.wgBottomSpacer, "", "", "wgBottom"},
        {ui.btnClose, nullptr, "btnClose", "QPushButton", "wgBottom"},
    };
    QCOMPARE(oMembers.size(), 25);
    // The record holds exactly these pointers, in this order.
    QCOMPARE(sizeof(Ui::CAboutForm), 25 * sizeof(void*));
    const void* const* ppMembers = reinterpret_cast<const void* const*>(&ui);
    for (int i = 0; i < oMembers.size(); ++i) {
        const Member& oMember = oMembers[i];
        // QObject is the first base of Qt's widgets and layouts, so its address equals the pointer
        // stored in the form.
        const void* pExpected = oMember.poObject ? static_cast<const void*>(oMember.poObject)
                                                 : static_cast<const void*>(oMember.poSpacer);
        QVERIFY2(ppMembers[i] == pExpected, oMember.strName);
        if (oMember.poSpacer) {
            // A spacer has no parent to ask, so its place is proved by finding it in the layout of
            // its holder.
            QLayout* poLayout =
                oDialog.findChild<QWidget*>(QString::fromLatin1(oMember.strHolder))->layout();
            QVERIFY(poLayout->indexOf(oMember.poSpacer) >= 0);
            // Spacers stretch sideways only; this lets them push their neighbours apart in the
            // horizontal bars.
            QCOMPARE(oMember.poSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(oMember.poSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
            // The name, class and parent checks below need a QObject.
            continue;
        }
        QCOMPARE(oMember.poObject->objectName(), QString::fromLatin1(oMember.strName));
        QCOMPARE(oMember.poObject->metaObject()->className(), oMember.strClass);
        // A widget's parent and a layout's parent widget come from different calls, although both
        // name the widget that holds the member.
        const QWidget* poHolder = oMember.poObject->isWidgetType()
                                      ? static_cast<QWidget*>(oMember.poObject)->parentWidget()
                                      : qobject_cast<QLayout*>(oMember.poObject)->parentWidget();
        QCOMPARE(poHolder->objectName(), QString::fromLatin1(oMember.strHolder));
    }
    QCOMPARE(ui.wgFormBorderSpacerLeft->sizeHint(), QSize(40, 20));
    QCOMPARE(ui.wgAboutThemeSpacer->sizeHint(), QSize(333, 20));
    QCOMPARE(ui.wgBottomSpacer->sizeHint(), QSize(333, 20));

    // Sizes and margins of the tree.
    QCOMPARE(ui.wgFormBorder->minimumSize(), QSize(0, 35));
    // QWIDGETSIZE_MAX is Qt's value for "no limit", so the bar has a fixed height of 35 and a free
    // width.
    QCOMPARE(ui.wgFormBorder->maximumSize(), QSize(QWIDGETSIZE_MAX, 35));
    QCOMPARE(ui.btnWinCtrlClose->minimumSize(), QSize(35, 0));
    QCOMPARE(ui.btnWinCtrlClose->maximumSize(), QSize(35, QWIDGETSIZE_MAX));
    QCOMPARE(ui.wgFormBorderEmpty->minimumSize(), QSize(35, 0));
    QCOMPARE(ui.wgSoftwareIcon->minimumSize(), QSize(36, 36));
    // Equal minimum and maximum sizes pin the icon area to 36 by 36.
    QCOMPARE(ui.wgSoftwareIcon->maximumSize(), QSize(36, 36));
    QCOMPARE(ui.wgBottom->minimumSize(), QSize(0, 40));
    QCOMPARE(ui.wgBottom->maximumSize(), QSize(QWIDGETSIZE_MAX, 40));
    QCOMPARE(ui.btnClose->minimumSize(), QSize(80, 25));
    QCOMPARE(ui.btnClose->maximumSize(), QSize(80, 25));
    QCOMPARE(ui.wgAbout->minimumSize(), QSize(0, 100));
    QCOMPARE(ui.verticalLayout_3->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(10, 0, 0, 0));
    QCOMPARE(ui.gridLayout->contentsMargins(), QMargins(15, 9, 15, 9));
    QCOMPARE(ui.horizontalLayout_2->contentsMargins(), QMargins(0, 5, 0, 5));
    QCOMPARE(ui.verticalLayout_2->contentsMargins(), QMargins(5, 0, 5, 0));
    // The icon and name block sits in row 1, above the text box in row 3.
    QCOMPARE(ui.gridLayout->itemAtPosition(1, 0)->widget(), ui.wgAboutTheme);
    QCOMPARE(ui.gridLayout->itemAtPosition(3, 0)->widget(), ui.edtAboutContent);
}

// The form's texts as written, before any catalogue.
void TestAboutDialog::formTexts()
{
    QDialog oDialog;
    Ui::CAboutForm ui;
    ui.setupUi(&oDialog);
    QCOMPARE(oDialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(ui.lblAboutBorderTitle->text(), QStringLiteral("About"));
    // The title-bar button carries no text; its look comes from the style sheet that the view
    // sets.
    QCOMPARE(ui.btnWinCtrlClose->text(), QString());
    QCOMPARE(ui.lblSoftwareName->text(), QStringLiteral("Tideset"));
    QCOMPARE(ui.lblSoftwareVersion->text(), QStringLiteral("Ver 2.0.1"));
    QCOMPARE(ui.btnClose->text(), QStringLiteral("Close"));
    // The form leaves the box editable; it is the view that makes it read-only, which
    // textsAndColours checks.
    QVERIFY(!ui.edtAboutContent->isReadOnly());
}

// Close button, spacer, title, spacer, the 35-pixel block: the title sits centred.
void TestAboutDialog::titleBarRearranged()
{
    AboutFixture oAbout;
    QWidget* poDialog = &oAbout.dialog;
    QLayout* poBar = child<QWidget>(poDialog, "wgFormBorder")->layout();
    // Spacers count as layout items too, so five is three widgets and two spacers.
    QCOMPARE(poBar->count(), 5);
    QCOMPARE(poBar->itemAt(0)->widget(), child<QWidget>(poDialog, "btnWinCtrlClose"));
    // spacerItem() is null for an item that holds a widget, so this tells the two kinds apart.
    QVERIFY(poBar->itemAt(1)->spacerItem());
    QCOMPARE(poBar->itemAt(2)->widget(), child<QWidget>(poDialog, "lblAboutBorderTitle"));
    QVERIFY(poBar->itemAt(3)->spacerItem());
    QCOMPARE(poBar->itemAt(4)->widget(), child<QWidget>(poDialog, "wgFormBorderEmpty"));
    // The form itself has a left margin of 10; with it the close button would not start at x 0.
    QCOMPARE(poBar->contentsMargins(), QMargins(0, 0, 0, 0));

    oAbout.dialog.show();
    // Positions and widths are settled only once the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&oAbout.dialog));
    QWidget* poClose = child<QWidget>(poDialog, "btnWinCtrlClose");
    QWidget* poEmpty = child<QWidget>(poDialog, "wgFormBorderEmpty");
    QWidget* poTitle = child<QWidget>(poDialog, "lblAboutBorderTitle");
    QCOMPARE(poClose->x(), 0);
    // The button and the empty block at the other end are equally wide, which is what keeps the
    // title in the middle.
    QCOMPARE(poClose->width(), 35);
    QCOMPARE(poEmpty->width(), 35);
    // QRect::right() is x + width - 1, so the last pixel column of the parent is its width minus
    // 1.
    QCOMPARE(poEmpty->geometry().right(), poEmpty->parentWidget()->width() - 1);
    // Strict comparisons on both sides: the title may not share a pixel column with either
    // neighbour.
    QVERIFY(poTitle->x() > poClose->geometry().right());
    QVERIFY(poTitle->geometry().right() < poEmpty->x());
}

void TestAboutDialog::textsAndColours()
{
    AboutFixture oAbout;
    QWidget* poDialog = &oAbout.dialog;
    // The window title stays the form's placeholder; the visible title is the label in the bar.
    QCOMPARE(oAbout.dialog.windowTitle(), QStringLiteral("Dialog"));
    QVERIFY(oAbout.dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(oAbout.dialog.isMovable());
    // Setting up the display and the texts must not show the dialog by itself.
    QVERIFY(oAbout.dialog.isHidden());
    QCOMPARE(child<QLabel>(poDialog, "lblAboutBorderTitle")->text(), QStringLiteral("About"));
    QCOMPARE(child<QLabel>(poDialog, "lblSoftwareName")->text(), kName);
    QCOMPARE(child<QLabel>(poDialog, "lblSoftwareVersion")->text(), QStringLiteral("Ver 2.0.1"));
    QCOMPARE(child<QPushButton>(poDialog, "btnClose")->text(), QStringLiteral("Close"));
    QTextEdit* poContent = child<QTextEdit>(poDialog, "edtAboutContent");
    QVERIFY(poContent->isReadOnly());
    // Without the notice catalogue the box shows the two keys, one paragraph each.
    QCOMPARE(poContent->toPlainText(), QStringLiteral("NoticeBase\nNoticeQt"));
    // Two blocks prove that the notices are separate paragraphs; a line break inside one paragraph
    // would read the same in plain text.
    QCOMPARE(poContent->document()->blockCount(), 2);
    QCOMPARE(oAbout.dialog.backgroundColor(), QColor(0, 0, 0));
    QVERIFY(!child<QWidget>(poDialog, "wgAbout")->styleSheet().isEmpty());
    QVERIFY(child<QWidget>(poDialog, "wgSoftwareIcon")->styleSheet().contains("Logo"));
    QVERIFY(!child<QWidget>(poDialog, "btnWinCtrlClose")->styleSheet().isEmpty());
    QVERIFY(!child<QWidget>(poDialog, "btnClose")->styleSheet().isEmpty());

    oAbout.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oAbout.dialog));
    // Taken only after the window is exposed, so that it has been laid out first.
    VERIFY_SCREENSHOT(&oAbout.dialog, "forms", "AboutDialog");
}

void TestAboutDialog::closeButtons_data()
{
    // The column name has to match the variable in QFETCH.
    QTest::addColumn<QString>("button");
    QTest::newRow("Close") << "btnClose";
    QTest::newRow("title-bar close") << "btnWinCtrlClose";
}

// Either button hides the dialog and signals once; the next opening shows the same texts.
void TestAboutDialog::closeButtons()
{
    QFETCH(QString, button);

    AboutFixture oAbout;
    // Created before the first click, since a spy records only signals sent after it is connected.
    QSignalSpy oClosed(&oAbout.dialog, &WgPanel::signalClosed);
    QVERIFY(oClosed.isValid());
    // One is a QPushButton and the other a QToolButton, so the search uses their common base
    // class.
    QAbstractButton* poButton = oAbout.dialog.findChild<QAbstractButton*>(button);
    QVERIFY(poButton);
    for (int iOpening = 1; iOpening <= 2; ++iOpening) {
        oAbout.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oAbout.dialog));
        QCOMPARE(child<QLabel>(&oAbout.dialog, "lblSoftwareName")->text(), kName);
        QCOMPARE(child<QLabel>(&oAbout.dialog, "lblAboutBorderTitle")->text(),
                 QStringLiteral("About"));
        QCOMPARE(child<QTextEdit>(&oAbout.dialog, "edtAboutContent")->toPlainText(),
                 QStringLiteral("NoticeBase\nNoticeQt"));
        // click() runs the connected slots before it returns, so the result can be checked at
        // once.
        poButton->click();
        QVERIFY(!oAbout.dialog.isVisible());
        // The spy is never cleared: one signal for each closing makes the count equal to the
        // number of the opening.
        QCOMPARE(oClosed.count(), iOpening);
    }
    // A second wiring call does not make one click close twice.
    oAbout.dialog.configureWgConnections();
    oAbout.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oAbout.dialog));
    poButton->click();
    // Two closings in the loop and one here make 3; a doubled connection that signalled twice
    // would give 4.
    QCOMPARE(oClosed.count(), 3);
}

void TestAboutDialog::drag_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("button");  // Qt::MouseButton
    QTest::addColumn<bool>("moves");

    // Labels do not handle the press themselves, so it travels up to the dialog and starts the
    // drag.
    QTest::newRow("left press on the title") << "lblAboutBorderTitle" << int(Qt::LeftButton) << true;
    QTest::newRow("left press on the version") << "lblSoftwareVersion" << int(Qt::LeftButton) << true;
    QTest::newRow("right press on the title") << "lblAboutBorderTitle" << int(Qt::RightButton) << false;
    // This is the name Qt gives the viewport of a scroll area, the widget that receives the mouse
    // in a text box.
    QTest::newRow("left press in the text box") << "qt_scrollarea_viewport" << int(Qt::LeftButton)
                                                << false;
}

// The dialog follows a left-button drag on anything that does not take the press itself.
void TestAboutDialog::drag()
{
    QFETCH(QString, target);
    QFETCH(int, button);
    QFETCH(bool, moves);

    AboutFixture oAbout;
    oAbout.dialog.move(100, 100);
    oAbout.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oAbout.dialog));
    // The viewport is reached through the text box, so the row's name serves only as a marker
    // here.
    QWidget* poTarget = target == QLatin1String("qt_scrollarea_viewport")
                            ? child<QTextEdit>(&oAbout.dialog, "edtAboutContent")->viewport()
                            : child<QWidget>(&oAbout.dialog, qPrintable(target));
    QVERIFY(poTarget);
    // Read after the window is exposed, because the window system may have placed it elsewhere
    // than asked.
    const QPoint oStart = oAbout.dialog.pos();
    // Kept in global coordinates: local ones would shift along with the dialog during the drag.
    const QPoint oPress = poTarget->mapToGlobal(QPoint(5, 5));
    const QPoint oShift(37, 23);

    const Qt::MouseButton eButton = static_cast<Qt::MouseButton>(button);
    sendMouse(poTarget, QEvent::MouseButtonPress, eButton, oPress);
    // One move carries the whole distance, so the dialog must follow the total offset from the
    // press, whatever the number of steps.
    sendMouse(poTarget, QEvent::MouseMove, eButton, oPress + oShift);
    sendMouse(poTarget, QEvent::MouseButtonRelease, eButton, oPress + oShift);
    // A dialog at (100, 100) ends at (137, 123) when the row expects a move, and stays where it
    // was otherwise.
    QCOMPARE(oAbout.dialog.pos(), moves ? oStart + oShift : oStart);
    // Holds for every row: the release ends a drag, and a refused press must not have begun one.
    QVERIFY(!oAbout.dialog.isDragging());
}

// The form's texts come from "CAboutForm"; a later catalogue shows after retranslateUi only.
void TestAboutDialog::formTextsKeepTheirContext()
{
    QDialog oDialog;
    Ui::CAboutForm ui;
    ui.setupUi(&oDialog);
    // Created after setupUi, so the texts already in the form were fetched without it.
    OneTextTranslator oTranslator("CAboutForm", "Close", "X");
    QVERIFY(QCoreApplication::installTranslator(&oTranslator));
    // Installing a translator sends a language change, but a plain QDialog does not refetch the
    // form's texts.
    QCOMPARE(ui.btnClose->text(), QStringLiteral("Close"));
    // Drops whatever was looked up since the installation, so the checks below see the lookups of
    // retranslateUi alone.
    oTranslator.oContexts.clear();
    oTranslator.iQualified = 0;

    ui.retranslateUi(&oDialog);
    QCOMPARE(ui.btnClose->text(), QStringLiteral("X"));
    // The whole set is compared, so a single text fetched from another context makes this fail.
    QCOMPARE(oTranslator.oContexts, QSet<QString>{QStringLiteral("CAboutForm")});
    // The form's lookups must carry neither a disambiguation nor a plural number.
    QCOMPARE(oTranslator.iQualified, 0);
    QVERIFY(QCoreApplication::removeTranslator(&oTranslator));
}

// The view's texts, notices included, come from the "QObject" context.
void TestAboutDialog::viewTextsComeFromQObject()
{
    OneTextTranslator oNotice("QObject", "NoticeQt", "Built with Qt.");
    // Installed before the fixture is built, because the view fetches its texts while the fixture
    // is constructed.
    QVERIFY(QCoreApplication::installTranslator(&oNotice));
    {
        // The inner block destroys this dialog before its translator is removed.
        AboutFixture oAbout;
        // Only the second key is translated; the first one has no entry and shows as the key
        // itself.
        QCOMPARE(child<QTextEdit>(&oAbout.dialog, "edtAboutContent")->toPlainText(),
                 QStringLiteral("NoticeBase\nBuilt with Qt."));
        QCOMPARE(oNotice.oContexts.contains(QStringLiteral("QObject")), true);
    }
    QVERIFY(QCoreApplication::removeTranslator(&oNotice));

    OneTextTranslator oTitle("QObject", "About", "Info");
    QVERIFY(QCoreApplication::installTranslator(&oTitle));
    AboutFixture oAbout;
    // The form has its own "About" under "CAboutForm", which this translator does not answer, so
    // "Info" can only come from the view's lookup.
    QCOMPARE(child<QLabel>(&oAbout.dialog, "lblAboutBorderTitle")->text(), QStringLiteral("Info"));
    QCOMPARE(child<QLabel>(&oAbout.dialog, "lblSoftwareVersion")->text(),
             QStringLiteral("Ver 2.0.1"));
    QVERIFY(QCoreApplication::removeTranslator(&oTitle));
}

// Owned by its parent window, shown or hidden, the dialog goes cleanly (ASan watches).
void TestAboutDialog::destroyedWithItsParent()
{
    // The hidden dialog goes first, then one that has really been on the screen.
    for (bool bShown : {false, true}) {
        QWidget* poWindow = new QWidget;
        // Created with new and given a parent, which then owns it; a dialog on the stack would be
        // destroyed twice.
        CAboutForm* poAbout = new CAboutForm(poWindow);
        // QPointer turns null when its object is destroyed, so it can be asked after the delete.
        QPointer<CAboutForm> oWatch(poAbout);
        poAbout->updateUiDisp();
        poAbout->updateUiText(kName);
        if (bShown) {
            poAbout->showForm();
            QVERIFY(QTest::qWaitForWindowExposed(poAbout));
        }
        // Having a parent does not embed the dialog: it remains a window of its own.
        QVERIFY(poAbout->isWindow());
        delete poWindow;
        // The parent's destructor deletes its children, so the dialog is already gone here.
        QVERIFY(oWatch.isNull());
    }
}

// Supplies main() with the application object that widgets need. The .moc include below it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"
