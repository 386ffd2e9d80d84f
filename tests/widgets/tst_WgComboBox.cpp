// The combo box that lets its owner refill the list just before it pops up.

#include "widgets/WgComboBox.h"

#include <QAbstractItemView>
#include <QtTest>

// Opens a combo box by a direct call and by two key presses, and checks that signalShowPopup comes
// exactly once, while the list is still closed. The receiver replaces the items during that
// signal, so the open list must show the new three and not the old two. The data function supplies
// key and modifiers for each run, with key 0 standing for the call.
class TestWgComboBox : public QObject
{
    Q_OBJECT

private slots:
    void refillBeforePopup_data();
    void refillBeforePopup();
};

void TestWgComboBox::refillBeforePopup_data()
{
    QTest::addColumn<int>("key");  // 0: opened by a call
    QTest::addColumn<int>("modifiers");

    QTest::newRow("showPopup") << 0 << 0;
    QTest::newRow("keyboard F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("keyboard Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

void TestWgComboBox::refillBeforePopup()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    QWidget oWindow;
    auto* poCombo = new WgComboBox(&oWindow);
    poCombo->addItems({"COM1", "COM2"});
    poCombo->resize(120, 24);
    int iSignals = 0;
    // Starts as true, so only a receiver that ran while the view was hidden can turn it false.
    bool bOpenWhenSignalled = true;
    connect(poCombo, &WgComboBox::signalShowPopup, poCombo, [&] {
        ++iSignals;
        bOpenWhenSignalled = poCombo->view()->isVisible();
        poCombo->clear();
        poCombo->addItems({"COM3", "COM7", "ttyUSB0"});
    });
    oWindow.resize(200, 80);
    oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oWindow));
    poCombo->setFocus();

    if (key == 0)
        poCombo->showPopup();
    else
        QTest::keyClick(poCombo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(iSignals, 1);
    QVERIFY(!bOpenWhenSignalled);  // the receiver ran before the list opened
    // The signal must have come by now, but the popup may need further events to show, so this
    // check retries.
    QTRY_VERIFY(poCombo->view()->isVisible());
    QAbstractItemModel* poModel = poCombo->view()->model();
    QCOMPARE(poModel->rowCount(), 3);
    QCOMPARE(poModel->index(0, 0).data().toString(), QString("COM3"));
    QCOMPARE(poModel->index(2, 0).data().toString(), QString("ttyUSB0"));
    poCombo->hidePopup();
}

QTEST_MAIN(TestWgComboBox)
#include "tst_WgComboBox.moc"
