// The drop menu: its items, opening above the button, choosing an item, the ways it closes,
// and its destruction while open.

#include "Screenshot.h"
#include "widgets/WgBox.h"
#include "widgets/WgDropMenu.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

// A window with a drop menu near its bottom, the items named.
struct Fixture {
    QWidget oWindow;
    // Owned by oWindow. A test may delete it earlier, since a deleted child removes itself from
    // its parent.
    WgDropMenu* poMenu = nullptr;

    explicit Fixture(int iCount = 3, int iWidth = 80)
    {
        poMenu = new WgDropMenu(iCount, iWidth, 0, &oWindow);
        const char* const apcNames[] = {"Auto", "Manual", "Off", "Fourth"};
        // The second condition keeps the index inside apcNames; with more than four items the rest
        // stay without a name.
        for (int i = 0; i < iCount && i < 4; ++i)
            poMenu->menuItem(i)->setText(apcNames[i]);
        // Low in a window 200 high, which leaves room on the screen above the button for the panel
        // to open.
        poMenu->setGeometry(40, 150, 100, 26);
        oWindow.setGeometry(100, 200, 240, 200);
        oWindow.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&oWindow); }
    void click() { QTest::mouseClick(poMenu, Qt::LeftButton); }
};

} // namespace

// The panel is a window of its own and not a child of the button, so the tests reach it through
// menuPanel() and wait for it separately where they need it on screen.
class TestWgDropMenu : public QObject
{
    Q_OBJECT

private slots:
    void newMenu();
    void emptyMenu();
    void firstClickOpensAboveSecondCloses();
    void choosingAnItem();
    void indexOutsideItemsIgnored_data();
    void indexOutsideItemsIgnored();
    void closes_data();
    void closes();
    void pressInsideKeepsOpen();
    void showAndHideAllItems();
    void destroyedWhileOpen();
    void reviewOpenMenu();
};

void TestWgDropMenu::newMenu()
{
    WgDropMenu oMenu(3, 80, 0);
    QCOMPARE(oMenu.menuItemCount(), 3);
    QVERIFY(oMenu.text().isEmpty());
    QVERIFY(!oMenu.isMenuDrop());
    QCOMPARE(oMenu.cursor().shape(), Qt::PointingHandCursor);
    WgBox* poPanel = oMenu.menuPanel();
    // Without a parent no other widget deletes the panel, so the menu has to do it;
    // destroyedWhileOpen() checks that.
    QVERIFY(!poPanel->parent());
    QCOMPARE(poPanel->windowType(), Qt::ToolTip);
    for (int i = 0; i < 3; ++i) {
        QPushButton* poItem = oMenu.menuItem(i);
        QCOMPARE(poItem->objectName(), QStringLiteral("menu%1").arg(i));
        QCOMPARE(poItem->parent(), poPanel);
        // Equal minimum and maximum pin the item to the width given to the constructor.
        QCOMPARE(poItem->minimumWidth(), 80);
        QCOMPARE(poItem->maximumWidth(), 80);
        QVERIFY(poItem->isCheckable());
        QVERIFY(!poItem->isChecked());
    }
    // Valid indexes run from 0 to 2. The count itself and a negative index both give null.
    QVERIFY(!oMenu.menuItem(3));
    QVERIFY(!oMenu.menuItem(-1));
    QVERIFY(oMenu.styleSheet().contains("padding-left:3px;"));
    QVERIFY(poPanel->styleSheet().startsWith("QPushButton {"));
}

void TestWgDropMenu::emptyMenu()
{
    WgDropMenu oMenu(0, 80, 20);
    QCOMPARE(oMenu.menuItemCount(), 0);
    // With no items even index 0 is outside the range and must be ignored. Opening and closing
    // still have to change the state, though the panel is empty.
    oMenu.setMenuItem(0);
    oMenu.menuDrop();
    QVERIFY(oMenu.isMenuDrop());
    oMenu.menuCollect();
    QVERIFY(!oMenu.isMenuDrop());
}

void TestWgDropMenu::firstClickOpensAboveSecondCloses()
{
    Fixture oFix;
    QVERIFY(oFix.exposed());
    QSignalSpy oUpdate(oFix.poMenu, &WgDropMenu::signalMenuUpdate);

    oFix.click();
    QCOMPARE(oUpdate.count(), 1);
    QVERIFY(oFix.poMenu->isMenuDrop());
    const QPoint oButton = oFix.poMenu->mapToGlobal(QPoint(0, 0));
    const QRect oPanel = oFix.poMenu->menuPanel()->frameGeometry();
    // Screen coordinates on both sides, because button and panel are in different windows. The
    // panel starts one pixel to the left of the button.
    QCOMPARE(oPanel.left(), oButton.x() - 1);
    // QRect::bottom() is the last row inside the rectangle, so the row after it must be the
    // button's first. A panel from y 270 with height 80 has its bottom at 349 and fits a button at
    // 350.
    QCOMPARE(oPanel.bottom() + 1, oButton.y());

    oFix.click();
    QVERIFY(!oFix.poMenu->isMenuDrop());
    // Still the one from opening: closing the menu does not ask for an update.
    QCOMPARE(oUpdate.count(), 1);
}

void TestWgDropMenu::choosingAnItem()
{
    Fixture oFix;
    QVERIFY(oFix.exposed());
    QSignalSpy oChosen(oFix.poMenu, &WgDropMenu::signalMenuItemClick);
    oFix.click();
    // The panel gets its place on the screen apart from the main window, so its items are clicked
    // only once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(oFix.poMenu->menuPanel()));

    QTest::mouseClick(oFix.poMenu->menuItem(2), Qt::LeftButton);
    QCOMPARE(oChosen.count(), 1);
    QCOMPARE(oChosen.at(0).at(0).toInt(), 2);
    QVERIFY(oFix.poMenu->menuItem(2)->isChecked());
    QVERIFY(!oFix.poMenu->menuItem(0)->isChecked());
    QCOMPARE(oFix.poMenu->text(), QString("Off"));
    // Choosing does not close the menu, which is why the next item can be clicked without opening
    // it again.
    QVERIFY(oFix.poMenu->isMenuDrop());

    QTest::mouseClick(oFix.poMenu->menuItem(0), Qt::LeftButton);
    QVERIFY(oFix.poMenu->menuItem(0)->isChecked());
    // The earlier choice is unchecked by the new one, so one item at most stays checked.
    QVERIFY(!oFix.poMenu->menuItem(2)->isChecked());
    QCOMPARE(oFix.poMenu->text(), QString("Auto"));

    // setMenuItem does the same without a signal.
    oFix.poMenu->setMenuItem(1);
    QCOMPARE(oFix.poMenu->text(), QString("Manual"));
    QVERIFY(oFix.poMenu->menuItem(1)->isChecked());
    // The two clicks account for both signals; setMenuItem(1) added none.
    QCOMPARE(oChosen.count(), 2);
}

void TestWgDropMenu::indexOutsideItemsIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the count") << 3;
    QTest::newRow("far beyond") << 1000;
    QTest::newRow("-1") << -1;
}

void TestWgDropMenu::indexOutsideItemsIgnored()
{
    QFETCH(int, index);
    Fixture oFix;
    // A selection other than the first item, so a wrong index that reset the menu to its start
    // would be noticed.
    oFix.poMenu->setMenuItem(1);
    QSignalSpy oChosen(oFix.poMenu, &WgDropMenu::signalMenuItemClick);

    oFix.poMenu->setMenuItem(index);
    // No button can send an index outside the items, so the slot is called by name. invokeMethod
    // returns false if there is no such slot, and without the check the test would then pass for
    // nothing.
    QVERIFY(QMetaObject::invokeMethod(oFix.poMenu, "onMenuItemClick", Q_ARG(int, index)));
    QCOMPARE(oChosen.count(), 0);
    QCOMPARE(oFix.poMenu->text(), QString("Manual"));
    QVERIFY(oFix.poMenu->menuItem(1)->isChecked());
}

void TestWgDropMenu::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button hidden") << "hide";
    QTest::newRow("button closed") << "close";
    QTest::newRow("focus out of the panel") << "focusOut";
    QTest::newRow("press in another window") << "pressElsewhere";
    QTest::newRow("press beside the button") << "pressBeside";
    QTest::newRow("program turns inactive") << "inactive";
    QTest::newRow("menuCollect") << "collect";
}

void TestWgDropMenu::closes()
{
    QFETCH(QString, how);
    Fixture oFix;
    QWidget oOther;
    // Starts at x 500, well clear of the main window, which ends near 340.
    oOther.setGeometry(500, 100, 120, 80);
    oOther.show();
    QVERIFY(oFix.exposed());
    QVERIFY(QTest::qWaitForWindowExposed(&oOther));
    oFix.click();
    QVERIFY(oFix.poMenu->isMenuDrop());

    if (how == "hide") {
        oFix.poMenu->hide();
    } else if (how == "close") {
        oFix.poMenu->close();
    } else if (how == "focusOut") {
        QFocusEvent oEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // Sent straight to the panel, so the result does not depend on how the window system hands
        // out focus.
        QApplication::sendEvent(oFix.poMenu->menuPanel(), &oEvent);
    } else if (how == "pressElsewhere") {
        QTest::mousePress(&oOther, Qt::LeftButton);
    } else if (how == "pressBeside") {
        // Inside the same window but to the right of the button, which covers x 40 to 139.
        QTest::mousePress(&oFix.oWindow, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    } else if (how == "inactive") {
        QApplicationStateChangeEvent oEvent(Qt::ApplicationInactive);
        // Qt reports a change of the program's state to the application object, so this event
        // takes the place of a real switch to another program.
        QApplication::sendEvent(qApp, &oEvent);
    } else {
        oFix.poMenu->menuCollect();
    }
    QVERIFY(!oFix.poMenu->isMenuDrop());

    // Closed, the menu watches nothing more: a later press changes nothing, and it opens again.
    QTest::mousePress(&oOther, Qt::LeftButton);
    // After the hide and close rows the button is hidden and has to be shown before it can be
    // clicked; in the other rows this changes nothing.
    oFix.poMenu->show();
    oFix.click();
    QVERIFY(oFix.poMenu->isMenuDrop());
}

void TestWgDropMenu::pressInsideKeepsOpen()
{
    Fixture oFix;
    QVERIFY(oFix.exposed());
    oFix.click();
    // The counterpart of the inactive row in closes(): turning active must leave the menu open.
    QApplicationStateChangeEvent oActive(Qt::ApplicationActive);
    QApplication::sendEvent(qApp, &oActive);
    QVERIFY(oFix.poMenu->isMenuDrop());
    QTest::mousePress(oFix.poMenu->menuPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    QVERIFY(oFix.poMenu->isMenuDrop());
    // Press and release are sent apart to look at the state between them. If the press closed the
    // menu, the item would be gone before the release could complete its click.
    QTest::mousePress(oFix.poMenu->menuItem(1), Qt::LeftButton);
    QVERIFY(oFix.poMenu->isMenuDrop());
    QTest::mouseRelease(oFix.poMenu->menuItem(1), Qt::LeftButton);
    QVERIFY(oFix.poMenu->isMenuDrop());
}

void TestWgDropMenu::showAndHideAllItems()
{
    Fixture oFix;
    oFix.poMenu->menuDrop();
    oFix.poMenu->hideAllMenuItem();
    // isHidden() tells whether the item itself was hidden, while isVisible() would also depend on
    // the panel around it.
    for (int i = 0; i < 3; ++i)
        QVERIFY(oFix.poMenu->menuItem(i)->isHidden());
    oFix.poMenu->visibleAllMenuItem();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!oFix.poMenu->menuItem(i)->isHidden());
    oFix.poMenu->refresh();
    // With all items back, the panel must have exactly the size that its contents ask for.
    QCOMPARE(oFix.poMenu->menuPanel()->size(), oFix.poMenu->menuPanel()->sizeHint());
}

void TestWgDropMenu::destroyedWhileOpen()
{
    auto poFix = std::make_unique<Fixture>();
    QVERIFY(poFix->exposed());
    poFix->click();
    QVERIFY(poFix->poMenu->isMenuDrop());
    // A QPointer turns null when its object is destroyed, so the checks after the delete can tell
    // without touching freed memory.
    QPointer<WgBox> poPanel = poFix->poMenu->menuPanel();
    QPointer<QPushButton> poItem = poFix->poMenu->menuItem(1);
    // Deletes the button while the panel is open and before its window, which then no longer
    // counts it among its children.
    delete poFix->poMenu;
    QVERIFY(!poPanel);
    QVERIFY(!poItem);
    // The application's events no longer reach the deleted menu.
    QTest::mousePress(&poFix->oWindow, Qt::LeftButton);
    // Delivers whatever is still queued, so an event left over for the menu would show up here and
    // not in a later test.
    QApplication::processEvents();
    poFix.reset();
}

void TestWgDropMenu::reviewOpenMenu()
{
    Fixture oFix(4, 100);
    oFix.oWindow.setStyleSheet("background-color:#3a3a3a;");
    QVERIFY(oFix.exposed());
    oFix.click();
    // Gives the picture a checked item and a button with its text.
    QTest::mouseClick(oFix.poMenu->menuItem(1), Qt::LeftButton);
    WgBox* poPanel = oFix.poMenu->menuPanel();
    QVERIFY(QTest::qWaitForWindowExposed(poPanel));

    // The panel is a window of its own: compose both at their screen places.
    const QRect oWindowRect = oFix.oWindow.frameGeometry();
    const QRect oPanelRect = poPanel->frameGeometry();
    // The panel may reach above the window, so the image covers both and each part is drawn
    // relative to the common corner. With the window at y 200 and the panel at 140, the window is
    // drawn 60 rows down.
    const QRect oAll = oWindowRect.united(oPanelRect);
    QImage oImage(oAll.size(), QImage::Format_ARGB32);
    oImage.fill(Qt::white);
    QPainter oPainter(&oImage);
    oPainter.drawPixmap(oWindowRect.topLeft() - oAll.topLeft(), oFix.oWindow.grab());
    oPainter.drawPixmap(oPanelRect.topLeft() - oAll.topLeft(), poPanel->grab());
    // Painting has to be finished before the image is read.
    oPainter.end();
    VERIFY_SCREENSHOT_IMAGE(oImage, "widgets", "WgDropMenu_Open");
}

QTEST_MAIN(TestWgDropMenu)
#include "tst_WgDropMenu.moc"
