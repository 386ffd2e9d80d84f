// The frameless surfaces: the common part (background, opacity, rounded mask, fade), the box,
// the panel with its move to the screen, and the form the user drags.

#include "Screenshot.h"
#include "widgets/WgBox.h"
#include "widgets/WgPanel.h"

#include <QApplication>
#include <QBitmap>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Hands a mouse event straight to the widget and returns after it was handled, so the real pointer
// plays no part. The local position is worked out from the global one at each call, which keeps
// both in agreement after a drag has moved the window. sendEvent() does not take ownership, so the
// event can live on the stack.
void sendMouse(QWidget* poTarget, QEvent::Type eType, const QPoint& oGlobal, Qt::MouseButton eButton,
               Qt::MouseButtons eButtons)
{
    const QPointF oLocal = poTarget->mapFromGlobal(oGlobal);
    QMouseEvent oEvent(eType, oLocal, oLocal, oGlobal, eButton, eButtons, Qt::NoModifier);
    QApplication::sendEvent(poTarget, &oEvent);
}

// Height of the whole primary screen, including any area taken by task bars, because geometry() is
// used and not availableGeometry().
int screenHeight()
{
    return QGuiApplication::primaryScreen()->geometry().height();
}

} // namespace

// Covers WgBox, WgPanel and WgForm, each built without a parent and thus as a window of its own.
// Tests that depend on painting, opacity or real positions first wait until the window is exposed;
// mouse and focus events are sent directly, so those tests do not depend on the window system
// granting focus.
class TestWgPanel : public QObject
{
    Q_OBJECT

private slots:
    void newFormIsPlain();
    void gridOnRequest();
    void boxOpacity_data();
    void boxOpacity();
    void boxSignals();
    void boxNeverMasks();
    void panelSignals();
    void mask_data();
    void mask();
    void regionIsOnePixelInside();
    void fadeOutKeepsWindowShown();
    void drag_data();
    void drag();
    void movePanel_data();
    void movePanel();
    void movePanelFitsContentsFirst();
    void reviewRoundedForm();
};

// A fresh form has neither layout nor animation; both pointers are null until something asks for
// them, so callers must expect null. The grey is checked for the active and the inactive palette
// group, since a window that loses activation switches to the latter.
void TestWgPanel::newFormIsPlain()
{
    WgForm oForm;
    QVERIFY(oForm.isHidden());
    QCOMPARE(oForm.backgroundColor(), QColor(Qt::gray));
    QCOMPARE(oForm.palette().color(QPalette::Active, QPalette::Window), QColor(Qt::gray));
    QCOMPARE(oForm.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::gray));
    QVERIFY(oForm.autoFillBackground());
    QCOMPARE(oForm.borderCornerRadius(), 0);
    QCOMPARE(oForm.windowOpacity(), 1.0);
    QVERIFY(!oForm.isMovable());
    QVERIFY(!oForm.layout());
    QVERIFY(!oForm.animation());
}

// The last constructor argument asks for the grid, which is then installed as the widget's own
// layout. Without it there is no layout, and a caller can install one, as
// movePanelFitsContentsFirst() does.
void TestWgPanel::gridOnRequest()
{
    WgBox oBox(nullptr, 4, 1.0, true);
    QVERIFY(oBox.gridLayout());
    QCOMPARE(oBox.layout(), oBox.gridLayout());
    QCOMPARE(oBox.borderCornerRadius(), 4);
    QVERIFY(oBox.isHidden());
    WgPanel oPanel(nullptr, Qt::FramelessWindowHint, 1.0, true);
    QCOMPARE(oPanel.layout(), oPanel.gridLayout());
    QVERIFY(oPanel.windowFlags() & Qt::FramelessWindowHint);
}

// Below full opacity the window colour turns to black with the opacity as alpha, fraction dropped:
// 0.5 * 255 = 127.5 gives 127, and 0.3 * 255 = 76.5 gives 76. At 1.0 the grey background stays.
void TestWgPanel::boxOpacity_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QColor>("window");

    QTest::newRow("0.5: black of alpha 127") << 0.5 << QColor(0, 0, 0, 127);
    QTest::newRow("0.3: black of alpha 76") << 0.3 << QColor(0, 0, 0, 76);
    QTest::newRow("1.0: the grey background") << 1.0 << QColor(Qt::gray);
}

void TestWgPanel::boxOpacity()
{
    QFETCH(double, opacity);
    QFETCH(QColor, window);

    WgBox oBox(nullptr, 0, opacity, false);
    // Qt keeps the window opacity in steps of 1/255, so 0.5 can read back as 127/255, about 0.498.
    // The tolerance is one such step.
    QVERIFY(qAbs(oBox.windowOpacity() - opacity) <= 1.0 / 255);
    QCOMPARE(oBox.palette().color(QPalette::Window), window);
    QVERIFY(oBox.autoFillBackground());
    QVERIFY(oBox.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(oBox.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestWgPanel::boxSignals()
{
    WgBox oBox(nullptr, 0, 1.0, false);
    QSignalSpy oRelease(&oBox, &WgBox::signalMouseRelease);
    QSignalSpy oFocusIn(&oBox, &WgBox::signalFocusIn);
    QSignalSpy oFocusOut(&oBox, &WgBox::signalFocusOut);
    QSignalSpy oResize(&oBox, &WgBox::signalResize);

    // The box is still hidden here; events sent directly reach it all the same.
    sendMouse(&oBox, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QFocusEvent oIn(QEvent::FocusIn);
    QApplication::sendEvent(&oBox, &oIn);
    QFocusEvent oOut(QEvent::FocusOut);
    QApplication::sendEvent(&oBox, &oOut);
    oBox.resize(120, 40);
    oBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oBox));

    QCOMPARE(oRelease.count(), 1);
    QCOMPARE(oFocusIn.count(), 1);
    QCOMPARE(oFocusOut.count(), 1);
    // Resizing a hidden widget delivers its resize event when it is shown, and the window system
    // may add more, so only a lower limit is checked.
    QVERIFY(oResize.count() >= 1);

    oBox.hide();
    oBox.showRaise();
    QVERIFY(oBox.isVisible());
    oBox.showRaise();  // already visible: nothing
    QVERIFY(oBox.isVisible());
}

// A box keeps its corner radius but sets no window mask, in contrast to WgForm in mask(). The grab
// forces a paint, the moment at which a form would rebuild its mask.
void TestWgPanel::boxNeverMasks()
{
    WgBox oBox(nullptr, 10, 1.0, false);
    oBox.resize(100, 60);
    oBox.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oBox));
    oBox.grab();
    QVERIFY(oBox.mask().isEmpty());
}

// Release and focus events each give one signal while the panel is hidden. The closed signal
// follows the close event and not the change of visibility, so a second close() on the hidden
// panel counts again.
void TestWgPanel::panelSignals()
{
    WgPanel oPanel(nullptr, Qt::FramelessWindowHint, 1.0, false);
    QSignalSpy oRelease(&oPanel, &WgPanel::signalMouseRelease);
    QSignalSpy oFocusIn(&oPanel, &WgPanel::signalFocusIn);
    QSignalSpy oFocusOut(&oPanel, &WgPanel::signalFocusOut);
    QSignalSpy oClosed(&oPanel, &WgPanel::signalClosed);

    sendMouse(&oPanel, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QFocusEvent oIn(QEvent::FocusIn);
    QApplication::sendEvent(&oPanel, &oIn);
    QFocusEvent oOut(QEvent::FocusOut);
    QApplication::sendEvent(&oPanel, &oOut);
    QCOMPARE(oRelease.count(), 1);
    QCOMPARE(oFocusIn.count(), 1);
    QCOMPARE(oFocusOut.count(), 1);

    oPanel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPanel));
    oPanel.close();
    oPanel.close();  // every close event signals, shown or not
    QCOMPARE(oClosed.count(), 2);
}

void TestWgPanel::mask_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("radius 12 cuts the corners") << 12;
    QTest::newRow("radius 0 leaves the window unmasked") << 0;
}

// The form is 160 by 100, so (159, 99) is its last pixel. Along the middle column row 0 is cut and
// row 1 is kept, which pins the mask to one pixel inside the edge.
void TestWgPanel::mask()
{
    QFETCH(int, radius);

    WgForm oForm;
    oForm.setBorderCornerRadius(radius);
    oForm.resize(160, 100);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));
    oForm.grab();  // paints, which rebuilds the mask
    // An empty region means that no mask is set and the whole window shows. The checks below would
    // misread it, since an empty region contains no point.
    if (radius == 0) {
        QVERIFY(oForm.mask().isEmpty());
        return;
    }
    QVERIFY(!oForm.mask().contains(QPoint(0, 0)));
    QVERIFY(!oForm.mask().contains(QPoint(159, 99)));
    QVERIFY(!oForm.mask().contains(QPoint(80, 0)));  // the outer one-pixel ring is cut too
    QVERIFY(oForm.mask().contains(QPoint(80, 50)));
    QVERIFY(oForm.mask().contains(QPoint(80, 1)));
}

// The region is computed from size and radius on request, so the form need not be shown or
// painted. In a form 50 px high, row 48 is the last one inside and row 49 belongs to the outer
// ring.
void TestWgPanel::regionIsOnePixelInside()
{
    WgForm oForm;
    oForm.setBorderCornerRadius(8);
    oForm.resize(100, 50);
    const QRegion oRegion = oForm.getRegion();
    QCOMPARE(oRegion.boundingRect().topLeft(), QPoint(1, 1));
    QVERIFY(!oRegion.contains(QPoint(1, 1)));  // a rounded corner
    QVERIFY(oRegion.contains(QPoint(50, 1)));
    QVERIFY(oRegion.contains(QPoint(50, 48)));
    QVERIFY(!oRegion.contains(QPoint(50, 49)));
}

// Fading out only lowers the opacity to 0. The window remains visible to Qt, so code that wants it
// gone must hide it itself, and isVisible() does not tell whether it can be seen.
void TestWgPanel::fadeOutKeepsWindowShown()
{
    WgForm oForm;
    oForm.resize(100, 60);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));

    oForm.showAnimation(false);
    QPropertyAnimation* poAnimation = oForm.animation();
    QVERIFY(poAnimation);
    // The form is the animation's parent and deletes it, so the pointer is valid only as long as
    // the form lives.
    QCOMPARE(poAnimation->parent(), &oForm);
    QCOMPARE(poAnimation->duration(), 500);
    QCOMPARE(poAnimation->easingCurve().type(), QEasingCurve::OutQuad);
    // The macro keeps the event loop running while it waits, which the animation needs to advance.
    // The 10 seconds are slack for slow machines over a fade of half a second.
    QTRY_COMPARE_WITH_TIMEOUT(poAnimation->state(), QAbstractAnimation::Stopped, 10000);
    QCOMPARE(oForm.windowOpacity(), 0.0);
    QVERIFY(oForm.isVisible());

    oForm.showAnimation(true);
    QCOMPARE(oForm.animation(), poAnimation);  // one object for every fade
    QTRY_COMPARE_WITH_TIMEOUT(poAnimation->state(), QAbstractAnimation::Stopped, 10000);
    QCOMPARE(oForm.windowOpacity(), 1.0);
}

// pressButton is the button that caused the press, pressButtons the set held at that moment. A
// drag starts only when both are exactly the left button and the form is movable. Once started it
// follows a move with any button held, and a move without buttons changes nothing but leaves the
// drag on. The buttons travel as int and are turned back into Qt types in drag().
void TestWgPanel::drag_data()
{
    QTest::addColumn<bool>("movable");
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("pressButtons");
    QTest::addColumn<int>("moveButtons");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<bool>("moved");

    QTest::newRow("movable, left") << true << int(Qt::LeftButton) << int(Qt::LeftButton)
                                   << int(Qt::LeftButton) << true << true;
    QTest::newRow("movable, left while right is held")
        << true << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton)
        << int(Qt::LeftButton | Qt::RightButton) << false << false;
    QTest::newRow("movable, no button held") << true << int(Qt::LeftButton) << int(Qt::NoButton)
                                             << int(Qt::LeftButton) << false << false;
    QTest::newRow("movable, right") << true << int(Qt::RightButton) << int(Qt::RightButton)
                                    << int(Qt::RightButton) << false << false;
    QTest::newRow("not movable, left") << false << int(Qt::LeftButton) << int(Qt::LeftButton)
                                       << int(Qt::LeftButton) << false << false;
    QTest::newRow("drag keeps moving with any button")
        << true << int(Qt::LeftButton) << int(Qt::LeftButton) << int(Qt::RightButton)
        << true << true;
    QTest::newRow("a move without a button does not move")
        << true << int(Qt::LeftButton) << int(Qt::LeftButton) << int(Qt::NoButton)
        << true << false;
}

void TestWgPanel::drag()
{
    QFETCH(bool, movable);
    QFETCH(int, pressButton);
    QFETCH(int, pressButtons);
    QFETCH(int, moveButtons);
    const auto eButton = Qt::MouseButton(pressButton);
    QFETCH(bool, dragging);
    QFETCH(bool, moved);

    WgForm oForm;
    oForm.setMovable(movable);
    oForm.resize(200, 120);
    oForm.move(100, 100);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));
    QSignalSpy oRelease(&oForm, &WgPanel::signalMouseRelease);
    // Read after the window is exposed, because the window system may place it elsewhere than at
    // (100, 100). The later check compares against this start and not against fixed coordinates.
    const QPoint oStart = oForm.frameGeometry().topLeft();
    const QPoint oPress = oForm.mapToGlobal(QPoint(20, 15));

    sendMouse(&oForm, QEvent::MouseButtonPress, oPress, eButton, Qt::MouseButtons(pressButtons));
    QCOMPARE(oForm.isDragging(), dragging);
    const QPoint oTo = oPress + QPoint(60, 35);
    sendMouse(&oForm, QEvent::MouseMove, oTo, Qt::NoButton, Qt::MouseButtons(moveButtons));
    // The form must move by just the pointer's way, 60 right and 35 down, so the grabbed point
    // stays under the pointer.
    QCOMPARE(oForm.frameGeometry().topLeft(), moved ? oStart + QPoint(60, 35) : oStart);

    sendMouse(&oForm, QEvent::MouseButtonRelease, oTo, eButton, Qt::NoButton);
    // The release ends the drag whichever button it names, and it is harmless when no drag was
    // started.
    QVERIFY(!oForm.isDragging());
    QCOMPARE(oRelease.count(), 0);  // a form swallows every release
}

// The panel starts at 150 by 200. The top is limited to the screen height minus 200, the height
// before the call: on a screen 1080 high, y 2000 becomes 880. The x value is not limited. The rows
// with y 2000 reach the limit only on a screen no higher than 2200 px.
void TestWgPanel::movePanel_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("geometry");  // top -1: screen height minus the old height

    QTest::newRow("fits: unchanged top") << 30 << 100 << 200 << QRect(30, 100, 150, 200);
    QTest::newRow("bottom would pass: kept on the screen") << 30 << 2000 << 200 << QRect(30, -1, 150, 200);
    QTest::newRow("negative x stays") << -50 << 100 << 200 << QRect(-50, 100, 150, 200);
    QTest::newRow("limit uses the old height") << 0 << 2000 << 300 << QRect(0, -1, 150, 300);
}

void TestWgPanel::movePanel()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, height);
    QFETCH(QRect, geometry);

    WgPanel oPanel(nullptr, Qt::FramelessWindowHint, 1.0, false);
    oPanel.resize(150, 200);
    oPanel.movePanel(x, y, height);
    // The screen height is known only at run time, so the table marks such rows with -1. moveTop()
    // shifts the rectangle and keeps its size.
    if (geometry.top() == -1)
        geometry.moveTop(screenHeight() - 200);
    QCOMPARE(oPanel.geometry(), geometry);
    // Only with an unchanged height does the bottom meet the screen edge. In the row with height
    // 300 the limit still comes from 200, so the panel reaches 100 px below the screen.
    if (height == 200 && y == 2000)
        QCOMPARE(oPanel.geometry().bottom() + 1, screenHeight());
}

void TestWgPanel::movePanelFitsContentsFirst()
{
    WgPanel oPanel(nullptr, Qt::FramelessWindowHint, 1.0, false);
    auto* poLayout = new QVBoxLayout(&oPanel);
    // Without margins the contents alone decide the size; the default margins would make the panel
    // larger than 120 by 80.
    poLayout->setContentsMargins(0, 0, 0, 0);
    auto* poContent = new QWidget(&oPanel);
    poContent->setFixedSize(120, 80);
    poLayout->addWidget(poContent);
    oPanel.resize(150, 200);

    // The panel shrinks to its contents, yet the top limit still comes from the earlier height of
    // 200. The bottom edge therefore ends 120 px above the screen's lower edge.
    oPanel.movePanel(-20, 2000, 0);
    QCOMPARE(oPanel.size(), QSize(120, 80));
    QCOMPARE(oPanel.pos(), QPoint(-20, screenHeight() - 200));
}

void TestWgPanel::reviewRoundedForm()
{
    WgForm oForm;
    oForm.setBackgroundColor(QColor(0x2E, 0x4A, 0x6B));
    oForm.setBorderCornerRadius(14);
    auto* poLayout = new QVBoxLayout(&oForm);
    auto* poLabel = new QLabel("A rounded form", &oForm);
    poLabel->setStyleSheet("color:#ffffff;");
    poLabel->setAlignment(Qt::AlignCenter);
    poLayout->addWidget(poLabel);
    oForm.resize(240, 120);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));
    // grab() ignores the window mask; show what the screen shows: the desktop (white here)
    // where the mask cuts the window away.
    QImage oImage = oForm.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Read after grab(), whose paint rebuilds the mask for the current size.
    const QRegion oMask = oForm.mask();
    // With an empty mask the loop below would turn the entire picture white, so the test stops
    // here instead.
    QVERIFY(!oMask.isEmpty());
    for (int y = 0; y < oImage.height(); ++y)
        for (int x = 0; x < oImage.width(); ++x)
            if (!oMask.contains(QPoint(x, y)))
                oImage.setPixelColor(x, y, Qt::white);
    VERIFY_SCREENSHOT_IMAGE(oImage, "widgets", "WgForm_Rounded");
}

QTEST_MAIN(TestWgPanel)
#include "tst_WgPanel.moc"
