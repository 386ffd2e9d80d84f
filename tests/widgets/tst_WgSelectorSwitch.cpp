// The clickable label, the selector switch that uses it, and the layout that holds a switch.

#include "widgets/LoSelectorSwitch.h"
#include "widgets/QtObjPalette.h"
#include "widgets/WgLabel.h"
#include "widgets/WgSelectorSwitch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// A parent that counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    // Stays 0 as long as the child keeps its mouse presses to itself.
    int iPresses = 0;

protected:
    // Qt passes a press that a child ignores on to its parent, so this handler runs only for
    // presses the child did not accept. The base class ignores the event in turn.
    void mousePressEvent(QMouseEvent* poEvent) override
    {
        ++iPresses;
        QWidget::mousePressEvent(poEvent);
    }
};

// The expected sheet of the off state, compared character by character. The rules follow each
// other without a separator, so a changed space, order or colour notation in the generated sheet
// fails the tests even where it would look the same on screen.
const QString kOffSheet =
    "QFrame {color:#000000;background-color:#a9a9a9;border:1px solid #000000;border-radius:3px;}"
    "QFrame::disabled {color:#808080;background-color:#fffbf0;}"
    "QLabel {font-weight:700;font-family:\"arial\";border: none;}"
    "QPushButton {font-weight:700;font-family:\"arial\";color:#ffffff;background-color:#333333;border-radius:3px;"
    "margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;}";

// Differs from the off sheet in three colours only: the frame's text and background and the
// button's background. The disabled colours are the same in both states.
const QString kOnSheet =
    "QFrame {color:#0000ff;background-color:#ffffff;border:1px solid #000000;border-radius:3px;}"
    "QFrame::disabled {color:#808080;background-color:#fffbf0;}"
    "QLabel {font-weight:700;font-family:\"arial\";border: none;}"
    "QPushButton {font-weight:700;font-family:\"arial\";color:#ffffff;background-color:#1e90ff;border-radius:3px;"
    "margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;}";

// Order of the two parts in the switch's row: true when the switch button comes first.
bool buttonFirst(WgSelectorSwitch& oSwitch)
{
    // The order is read from the layout indexes and not from positions on screen, so it also works
    // for a switch that was never shown. indexOf() gives -1 for a widget that is not in the row.
    QLayout* poRow = oSwitch.layout();
    return poRow->indexOf(oSwitch.switchButton()) == 0 && poRow->indexOf(oSwitch.caption()) == 1;
}

// Not simply the opposite of buttonFirst(): if a part is missing or something else stands in the
// row, both return false.
bool captionFirst(WgSelectorSwitch& oSwitch)
{
    QLayout* poRow = oSwitch.layout();
    return poRow->indexOf(oSwitch.caption()) == 0 && poRow->indexOf(oSwitch.switchButton()) == 1;
}

} // namespace

// Moves from the label to the switch and then to the layout, since each uses the one before. The
// switch has three things that must change together: the active flag, the order of its two parts
// and the style sheet. Setters for side and sheets only store their value, which shows at the next
// change of state.
class TestWgSelectorSwitch : public QObject
{
    Q_OBJECT

private slots:
    void labelClickStaysWithLabel();
    void labelDoubleClick();
    void newSwitch();
    void clickOnEitherPartToggles_data();
    void clickOnEitherPartToggles();
    void setActiveDoesNotSignal();
    void rightSideShowsAtNextSwitch();
    void clearedSheetsAfterClick();
    void customSheetsAndTexts();
    void disabledColoursReachPalette();
    void layoutHoldsOneSwitch();
};

// The label must accept the press, or Qt would offer it to the parent as well and a click on the
// caption would also act on what lies behind it. The parent's counter shows that this does not
// happen, for the left and the right button.
void TestWgSelectorSwitch::labelClickStaysWithLabel()
{
    PressCounter oParent;
    oParent.resize(200, 100);
    auto* poLabel = new WgLabel(&oParent);
    poLabel->setText("caption");
    poLabel->setGeometry(10, 10, 100, 30);
    QCOMPARE(poLabel->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
    oParent.show();
    QSignalSpy oClicked(poLabel, &WgLabel::signalClicked);
    QSignalSpy oDouble(poLabel, &WgLabel::signalDoubleClicked);
    QTest::mouseClick(poLabel, Qt::LeftButton);
    QCOMPARE(oClicked.count(), 1);
    QCOMPARE(oDouble.count(), 0);
    QCOMPARE(oParent.iPresses, 0);
    // Any button counts as a click.
    QTest::mouseClick(poLabel, Qt::RightButton);
    QCOMPARE(oClicked.count(), 2);
    QCOMPARE(oParent.iPresses, 0);
}

// A double click reports one click first and then the double click; the second press adds no
// further click. Receivers of both signals must therefore expect the click action to have run
// already.
void TestWgSelectorSwitch::labelDoubleClick()
{
    WgLabel oLabel;
    oLabel.resize(100, 30);
    oLabel.show();
    QStringList lstOrder;
    connect(&oLabel, &WgLabel::signalClicked, [&] { lstOrder << "clicked"; });
    connect(&oLabel, &WgLabel::signalDoubleClicked, [&] { lstOrder << "double"; });
    QVERIFY(QTest::qWaitForWindowExposed(&oLabel));
    // The click goes to the window handle, which the label has because it is a top-level widget
    // that has been shown. A child label usually has no handle of its own.
    QTest::mouseDClick(oLabel.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(lstOrder, QStringList({"clicked", "double"}));
}

// Fixes the starting state: off, with the button in front and the off sheet already applied,
// before any setter is called.
void TestWgSelectorSwitch::newSwitch()
{
    QWidget oParent;
    auto* poSwitch = new WgSelectorSwitch(&oParent);
    QCOMPARE(poSwitch->parentWidget(), &oParent);
    QVERIFY(!poSwitch->isActive());
    QVERIFY(poSwitch->layout());
    QVERIFY(buttonFirst(*poSwitch));
    QCOMPARE(poSwitch->offStyleScript(), kOffSheet);
    QCOMPARE(poSwitch->onStyleScript(), kOnSheet);
    QCOMPARE(poSwitch->styleSheet(), kOffSheet);

    // The parts belong to the switch once the row is installed.
    QCOMPARE(poSwitch->switchButton()->parentWidget(), poSwitch);
    QCOMPARE(poSwitch->caption()->parentWidget(), poSwitch);
    // No margin of its own: only the frame that the sheet's border draws.
    const int iFrame = poSwitch->frameWidth();
    QCOMPARE(poSwitch->contentsMargins(), QMargins(iFrame, iFrame, iFrame, iFrame));
    QCOMPARE(poSwitch->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(poSwitch->layout()->spacing(), 0);

    QPushButton* poButton = poSwitch->switchButton();
    // Equal minimum and maximum fix the button at 18 px wide, while its height follows the row.
    QCOMPARE(poButton->minimumWidth(), 18);
    QCOMPARE(poButton->maximumWidth(), 18);
    QCOMPARE(poButton->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(poButton->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(poButton->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(poButton->text().isEmpty());

    WgLabel* poCaption = poSwitch->caption();
    QCOMPARE(poCaption->alignment(), Qt::AlignCenter);
    QCOMPARE(poCaption->contentsMargins(), QMargins(6, 0, 6, 0));
    QCOMPARE(poCaption->cursor().shape(), Qt::PointingHandCursor);
}

void TestWgSelectorSwitch::clickOnEitherPartToggles_data()
{
    QTest::addColumn<bool>("onCaption");
    QTest::newRow("caption") << true;
    QTest::newRow("switch button") << false;
}

void TestWgSelectorSwitch::clickOnEitherPartToggles()
{
    QFETCH(bool, onCaption);
    WgSelectorSwitch oSwitch;
    oSwitch.setCaption("Wi-Fi");
    oSwitch.resize(120, 24);
    oSwitch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oSwitch));
    QSignalSpy oSpy(&oSwitch, &WgSelectorSwitch::signalClick);
    // The cast gives both branches a common type; a label pointer and a button pointer do not
    // convert to each other.
    QWidget* poTarget = onCaption ? static_cast<QWidget*>(oSwitch.caption()) : oSwitch.switchButton();

    // The signal comes after the new state, order and sheet are in place.
    bool bStateAtSignal = false;
    QString strSheetAtSignal;
    // The slot runs inside the emission, so it records what a receiver would see at that moment.
    // If the signal came before the update, the old state and the old sheet would be caught here.
    connect(&oSwitch, &WgSelectorSwitch::signalClick, [&] {
        bStateAtSignal = oSwitch.isActive();
        strSheetAtSignal = oSwitch.styleSheet();
    });

    QTest::mouseClick(poTarget, Qt::LeftButton);
    QCOMPARE(oSpy.count(), 1);
    QVERIFY(oSwitch.isActive());
    QVERIFY(captionFirst(oSwitch));
    QCOMPARE(oSwitch.styleSheet(), kOnSheet);
    QVERIFY(bStateAtSignal);
    QCOMPARE(strSheetAtSignal, kOnSheet);

    // The second click lands on the same part, although the first one has swapped the order,
    // because the target is addressed as a widget and not by position.
    QTest::mouseClick(poTarget, Qt::LeftButton);
    QCOMPARE(oSpy.count(), 2);
    QVERIFY(!oSwitch.isActive());
    QVERIFY(buttonFirst(oSwitch));
    QCOMPARE(oSwitch.styleSheet(), kOffSheet);
}

// Setting the state from code gives no signal, so a receiver may call setActive() without starting
// a loop. Setting the same state twice must not swap the parts again: the order depends on the
// state and is not flipped on each call.
void TestWgSelectorSwitch::setActiveDoesNotSignal()
{
    WgSelectorSwitch oSwitch;
    QSignalSpy oSpy(&oSwitch, &WgSelectorSwitch::signalClick);
    oSwitch.setActive(true);
    QVERIFY(oSwitch.isActive());
    QVERIFY(captionFirst(oSwitch));
    QCOMPARE(oSwitch.styleSheet(), kOnSheet);
    oSwitch.setActive(true);
    QVERIFY(oSwitch.isActive());
    QVERIFY(captionFirst(oSwitch));
    QCOMPARE(oSwitch.styleSheet(), kOnSheet);
    oSwitch.setActive(false);
    QVERIFY(!oSwitch.isActive());
    QVERIFY(buttonFirst(oSwitch));
    QCOMPARE(oSpy.count(), 0);

    // onTrigger is a click without the mouse.
    oSwitch.onTrigger();
    QVERIFY(oSwitch.isActive());
    QCOMPARE(oSpy.count(), 1);
}

// Side right mirrors the order: off puts the caption first and on puts the button first. Storing
// the side alone moves nothing, so the row changes only with the setActive() call that follows,
// even though the state was off before.
void TestWgSelectorSwitch::rightSideShowsAtNextSwitch()
{
    WgSelectorSwitch oSwitch;
    oSwitch.setSwitchBtnSide(SELECTOR_SWITCH_SIDE_RIGHT);
    QVERIFY(buttonFirst(oSwitch));  // nothing moves yet
    oSwitch.setActive(false);
    QVERIFY(captionFirst(oSwitch));
    oSwitch.setActive(true);
    QVERIFY(buttonFirst(oSwitch));
    // Here the button stays first although the switch goes off with the side set to right, unlike
    // after setActive(false) above.
    oSwitch.setSwitch(false, false);
    QVERIFY(buttonFirst(oSwitch));
    // A side that is neither leaves the row as it stands.
    oSwitch.setSwitchBtnSide(static_cast<SELECTOR_SWITCH_SIDE>(7));
    // With an unknown side only the order is left alone; the state and the sheet are still
    // updated.
    oSwitch.setActive(false);
    QVERIFY(!oSwitch.isActive());
    QVERIFY(buttonFirst(oSwitch));
    QCOMPARE(oSwitch.styleSheet(), kOffSheet);
}

// Clearing empties the sheets of both states, which is why two triggers are needed to see it.
// After them the switch is off again, and setActive(false) still applies the restored sheet
// although the state does not change.
void TestWgSelectorSwitch::clearedSheetsAfterClick()
{
    WgSelectorSwitch oSwitch;
    oSwitch.clearStyleScript();
    QCOMPARE(oSwitch.styleSheet(), kOffSheet);  // shows at the next switch
    oSwitch.onTrigger();
    QVERIFY(oSwitch.styleSheet().isEmpty());
    oSwitch.onTrigger();
    QVERIFY(oSwitch.styleSheet().isEmpty());
    oSwitch.setSwitchStyleScriptDefault(false);
    oSwitch.setActive(false);
    QCOMPARE(oSwitch.styleSheet(), kOffSheet);
}

void TestWgSelectorSwitch::customSheetsAndTexts()
{
    WgSelectorSwitch oSwitch;
    oSwitch.setOnStyleScript("QFrame {color:#010203;}");
    oSwitch.setOffStyleScript("QFrame {color:#040506;}");
    oSwitch.setActive(true);
    QCOMPARE(oSwitch.styleSheet(), QString("QFrame {color:#010203;}"));
    oSwitch.setActive(false);
    QCOMPARE(oSwitch.styleSheet(), QString("QFrame {color:#040506;}"));

    SWidgetColor oColor = {0x111111};
    WIDGET_BORDER oBorder;  // no line, no radii
    WIDGET_SELECTOR_SWITCH oRecord;
    // The record only points to the colour and the border, so both must live until the calls that
    // read it are done.
    oRecord.poSwitchColor = &oColor;
    oRecord.poBorder = &oBorder;
    // The first argument picks the state whose sheet is built from the record; the sheet of the
    // other state stays as it was.
    oSwitch.setSwitchStyleScript(true, oRecord);
    QCOMPARE(oSwitch.onStyleScript(), QtObjPalette::getSelectorSwitchStyleSheet(oRecord));
    QCOMPARE(oSwitch.offStyleScript(), QString("QFrame {color:#040506;}"));

    oSwitch.setCaption("On");
    QCOMPARE(oSwitch.caption()->text(), QString("On"));
    oSwitch.setSwitchBtnText("|");
    QCOMPARE(oSwitch.switchButton()->text(), QString("|"));
    oSwitch.show();
    oSwitch.setSwitchBtnVisible(false);
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    QVERIFY(oSwitch.switchButton()->isHidden());
    oSwitch.setSwitchBtnVisible(true);
    QVERIFY(!oSwitch.switchButton()->isHidden());
}

void TestWgSelectorSwitch::disabledColoursReachPalette()
{
    // "QFrame::disabled" is read as the disabled state.
    WgSelectorSwitch oSwitch;
    // Applies the style sheet to the palette at once. Without it the colours would arrive only
    // when the widget is first shown.
    oSwitch.ensurePolished();
    QCOMPARE(oSwitch.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    QCOMPARE(oSwitch.palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
}

// The layout creates its switch itself and installs on the given parent, which thereby becomes the
// parent of the switch. Stretch 0 and an empty alignment let the switch fill its cell, and the
// missing margins let it reach the parent's edges.
void TestWgSelectorSwitch::layoutHoldsOneSwitch()
{
    QWidget oParent;
    auto* poLayout = new LoSelectorSwitch(&oParent);
    QCOMPARE(oParent.layout(), poLayout);
    QCOMPARE(poLayout->count(), 1);
    WgSelectorSwitch* poSwitch = poLayout->selectorSwitch();
    QVERIFY(poSwitch);
    QCOMPARE(poLayout->itemAt(0)->widget(), poSwitch);
    QCOMPARE(poLayout->stretch(0), 0);
    QCOMPARE(poLayout->itemAt(0)->alignment(), Qt::Alignment());
    QCOMPARE(poSwitch->parentWidget(), &oParent);
    QCOMPARE(poLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(qobject_cast<QHBoxLayout*>(poLayout));
}

// The test class is defined in this .cpp file, so its moc output has to be included after the
// class for the slots to be found.
QTEST_MAIN(TestWgSelectorSwitch)
#include "tst_WgSelectorSwitch.moc"
