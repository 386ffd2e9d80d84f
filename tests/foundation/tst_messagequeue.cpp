/*
 * Tests the message queue through a subclass whose clock moves only when a test sets it, so ageing
 * is checked without waiting. Each test builds its own queue, adds messages at chosen times, runs
 * the update calls and reads the flags back through data(). A last test covers the mouse state
 * holder.
 */
#include <QtTest>

#include <string>

#include "foundation/MessageQueue.h"
#include "foundation/MouseInfo.h"

namespace {

// A queue whose clock the test sets.
class CClockedQueue : public CMessageQueue
{
public:
    time_t tNow = 1000;

protected:
    time_t now() const override { return tNow; }
};

} // namespace

class TestMessageQueue : public QObject
{
    Q_OBJECT

private slots:
    void lengthLimit_data();
    void lengthLimit();
    void invalidIndexes();
    void displayEndAfterTenSeconds();
    void checkedSkipsItemsNoLongerShown();
    void mouseInfoStoresValues();
};

void TestMessageQueue::lengthLimit_data()
{
    QTest::addColumn<int>("iLength");
    QTest::addColumn<bool>("bAccepted");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("255") << 255 << true;
    QTest::newRow("256") << 256 << false;
    QTest::newRow("1000") << 1000 << false;
}

// Text that is too long is refused whole, not cut. The limit counts wide characters: 255 of U+00E9
// would take 510 bytes in UTF-8 and must still fit.
void TestMessageQueue::lengthLimit()
{
    QFETCH(int, iLength);
    QFETCH(bool, bAccepted);
    CClockedQueue oQueue;
    const std::wstring strText(static_cast<size_t>(iLength), L'\x00E9');
    QCOMPARE(oQueue.addMessage(strText.c_str()), bAccepted);
    QCOMPARE(oQueue.count(), bAccepted ? 1 : 0);
    if (bAccepted) {
        const SMessageItem* poItem = oQueue.data(0);
        QVERIFY(poItem);
        QCOMPARE(std::wstring(poItem->wcText), strText);
        QCOMPARE(poItem->tStamp, time_t(1000));
        QVERIFY(!poItem->bDisplayEnd);
        QVERIFY(!poItem->bChecked);
    }
}

// The refused null leaves no entry behind, so "one" gets index 0 and index 1 is already out of
// range.
void TestMessageQueue::invalidIndexes()
{
    CClockedQueue oQueue;
    QVERIFY(!oQueue.addMessage(nullptr));
    QVERIFY(oQueue.addMessage(L"one"));
    QVERIFY(oQueue.checkItemsIdx(0));
    QVERIFY(!oQueue.checkItemsIdx(1));
    QVERIFY(!oQueue.checkItemsIdx(-1));
    QVERIFY(!oQueue.data(1));
    // Invalid indexes are ignored.
    oQueue.updateDisplayEndProc(5);
    oQueue.updateCheckedProc(-2);
}

// Display ends only after more than ten seconds, and the expired item keeps its index.
void TestMessageQueue::displayEndAfterTenSeconds()
{
    CClockedQueue oQueue;
    QVERIFY(oQueue.addMessage(L"old"));
    oQueue.tNow = 1001;
    QVERIFY(oQueue.addMessage(L"newer"));
    oQueue.tNow = 1011;
    oQueue.updateDisplayEndFlag();
    QVERIFY(oQueue.data(0)->bDisplayEnd);  // 11 s
    QVERIFY(!oQueue.data(1)->bDisplayEnd); // 10 s
}

void TestMessageQueue::checkedSkipsItemsNoLongerShown()
{
    CClockedQueue oQueue;
    QVERIFY(oQueue.addMessage(L"expired"));
    oQueue.tNow = 1011;
    QVERIFY(oQueue.addMessage(L"shown"));
    oQueue.updateDisplayEndFlag();
    // Must follow the expiry update, or the old item would still count as shown and be checked.
    // Checking also ends display: the second item has age 0, yet its bDisplayEnd is set.
    oQueue.updateAllCheckedFlag();
    QVERIFY(!oQueue.data(0)->bChecked);
    QVERIFY(oQueue.data(1)->bChecked);
    QVERIFY(oQueue.data(1)->bDisplayEnd);
}

void TestMessageQueue::mouseInfoStoresValues()
{
    CMouseInfo oMouse;
    oMouse.setKey(MOUSE_KEY_RIGHT);
    oMouse.setStatus(MOUSE_STATUS_PRESS);
    oMouse.setScreenPt(-4, 900);
    QCOMPARE(oMouse.eKey, MOUSE_KEY_RIGHT);
    QCOMPARE(oMouse.eStatus, MOUSE_STATUS_PRESS);
    QCOMPARE(oMouse.iScreenX, -4);
    QCOMPARE(oMouse.iScreenY, 900);
}

QTEST_GUILESS_MAIN(TestMessageQueue)
#include "tst_messagequeue.moc"
