// Transmit pacing of the transport base, driven by calling the timer slot with a set clock.

#include "StubComm.h"

#include <QtTest>

// Puts packages into a stubbed link's transmit queue, calls the tick with chosen clock values in
// milliseconds, and checks what left, when it left and what is still queued. A package is held for
// one of two reasons: its interval since the last send attempt has not passed, or a package sent
// before it still waits for its reply. Received text enters through rxPackageProc and ends that
// wait when the awaited keyword turns up; otherwise a tick ends it on time-out. Each test builds
// its own StubComm, so clock, queue and reply wait start fresh.
class TestTransmitPacing : public QObject
{
    Q_OBJECT

private slots:
    void emptyQueueTickDoesNothing();
    void minimumInterval();
    void uniqueDropsRepeatOfLast();
    void replyWaitReleasedByKeyword();
    void replyWaitReleasedByTimeout();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that test once
    // per row, so the two must be renamed together.
    void keywordAcrossChunks_data();
    void keywordAcrossChunks();
    void refusalEndsTheWait_data();
    void refusalEndsTheWait();
    void uniqueComparesLengths_data();
    void uniqueComparesLengths();
    void orderKeptWhileHeld();
    void appendedDuringHoldQueuesBehind();
    void failedWriteArmsNoReplyWait();
    void disabledLink();
    void lengthOutOfRangeDropped_data();
    void lengthOutOfRangeDropped();
    void withdrawnPackagesAndTheirReplyWait();
};

void TestTransmitPacing::emptyQueueTickDoesNothing()
{
    StubComm oLink;
    oLink.tickAt(5000);
    QVERIFY(oLink.lstSent.isEmpty());
    // An idle tick must not move the transmit clock. If it did, it would count as a send and delay
    // the next package by its interval.
    QCOMPARE(oLink.getTxClock(), 0LL);
}

void TestTransmitPacing::minimumInterval()
{
    StubComm oLink;
    oLink.appendTxPackageToQ(StubComm::package("A"));
    oLink.appendTxPackageToQ(StubComm::package("B"));
    oLink.appendTxPackageToQ(StubComm::package("C"));
    // "A" leaves at once: the transmit clock starts at 0, so 1000 ms have passed against an
    // interval of 100.
    oLink.tickAt(1000);
    QCOMPARE(oLink.lstSent, QList<QByteArray>{"A"});
    // 1050 - 1000 = 50 ms is below the interval, so "B" stays queued.
    oLink.tickAt(1050);
    QCOMPARE(oLink.lstSent.size(), 1);
    // Exactly 100 ms is enough here. The reply time-out is stricter: it must be exceeded, not just
    // reached.
    oLink.tickAt(1100);
    oLink.tickAt(1200);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"A", "B", "C"}));
    QCOMPARE(oLink.lstSentAt, (QList<long long>{1000, 1100, 1200}));
    QCOMPARE(oLink.txPackageCount(), 0);
}

void TestTransmitPacing::uniqueDropsRepeatOfLast()
{
    StubComm oLink;
    COMM::STxPackage oQuery = StubComm::package("$Q");
    oQuery.bUnique = true;
    oLink.appendTxPackageToQ(oQuery);
    oLink.tickAt(1000);
    oLink.appendTxPackageToQ(oQuery);
    // The interval has passed by 1100, so uniqueness is the one thing that can keep the second
    // query back.
    oLink.tickAt(1100);
    QCOMPARE(oLink.lstSent, QList<QByteArray>{"$Q"});
    QCOMPARE(oLink.txPackageCount(), 0);   // dropped, not held

    // The comparison is with the last package sent, not with the whole history. Once "other" has
    // gone out, the same query may leave again.
    oLink.appendTxPackageToQ(StubComm::package("other"));
    oLink.tickAt(1200);
    oLink.appendTxPackageToQ(oQuery);
    oLink.tickAt(1300);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"$Q", "other", "$Q"}));

    // An empty unique package is dropped although it differs from "$Q", the last one sent.
    COMM::STxPackage oEmpty = StubComm::package("");
    oEmpty.bUnique = true;
    oLink.appendTxPackageToQ(oEmpty);
    oLink.tickAt(1400);
    QCOMPARE(oLink.lstSent.size(), 3);
    QCOMPARE(oLink.txPackageCount(), 0);
}

void TestTransmitPacing::replyWaitReleasedByKeyword()
{
    StubComm oLink;
    // The arguments after the text are the interval, the reply time-out and the keyword that ends
    // the wait.
    oLink.appendTxPackageToQ(StubComm::package("AT+VER\n", 200, 2000, "ok"));
    oLink.appendTxPackageToQ(StubComm::package("next", 200));
    oLink.tickAt(1000);
    // Sending arms the wait: the time-out is taken from the package and the start is the clock of
    // the tick that sent it.
    QCOMPARE(oLink.getRespWait().iTimeout, 2000);
    QCOMPARE(oLink.getRespWait().llStart, 1000LL);
    // At 1500 and 2500 the 200 ms interval is long over, but 500 and 1500 ms are within the 2000
    // ms time-out, so the reply wait alone holds "next".
    oLink.tickAt(1500);
    oLink.tickAt(2500);
    QCOMPARE(oLink.lstSent.size(), 1);
    QCOMPARE(oLink.txPackageCount(), 1);

    // The keyword may sit inside a longer line. A time-out of 0 afterwards means that no wait is
    // pending.
    oLink.rxPackageProc("[WIFI] +ok=1.0\r\n", false);
    QCOMPARE(oLink.getRespWait().iTimeout, 0);
    // Only 1600 ms have passed since the send, so it is the keyword and not the time-out that lets
    // "next" go.
    oLink.tickAt(2600);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"AT+VER\n", "next"}));
}

void TestTransmitPacing::replyWaitReleasedByTimeout()
{
    StubComm oLink;
    oLink.appendTxPackageToQ(StubComm::package("ask", 100, 2000, "ok"));
    oLink.appendTxPackageToQ(StubComm::package("next"));
    oLink.tickAt(1000);
    oLink.tickAt(3000);     // exactly 2000 ms: still waiting
    QCOMPARE(oLink.lstSent.size(), 1);
    // 3001 - 1000 = 2001 ms exceeds the time-out, and "next" leaves in the same tick that ends the
    // wait.
    oLink.tickAt(3001);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"ask", "next"}));
    QCOMPARE(oLink.getRespWait().iTimeout, 0);
    // Nothing is resent when the time-out passes.
    oLink.tickAt(4000);
    QCOMPARE(oLink.lstSent.size(), 2);
}

// Lets the list type travel in a QVariant, which the test columns and QFETCH rely on. It has to
// stand at global scope, ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(QList<QByteArray>)

void TestTransmitPacing::keywordAcrossChunks_data()
{
    // Carried as an int, which needs no metatype declaration of its own, and cast back to the enum
    // in the test.
    QTest::addColumn<int>("routing");
    QTest::addColumn<QByteArray>("before");   // received before the send
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("released");

    // Both routings get the same rows, because finding the keyword must not depend on how received
    // text is routed. The tag keeps the row names apart.
    for (int iRouting : {int(COMM::RAWDATA_TYPE_WIFI_MESSAGE), int(COMM::RAWDATA_TYPE_SENTENCE)}) {
        const QByteArray oTag = "routing " + QByteArray::number(iRouting) + ": ";
        QTest::newRow(oTag + "in one chunk") << iRouting << QByteArray() << QList<QByteArray>{"[WIFI] +ok\r\n"} << true;
        QTest::newRow(oTag + "split after +") << iRouting << QByteArray() << QList<QByteArray>{"+", "ok\r\n"} << true;
        QTest::newRow(oTag + "byte by byte") << iRouting << QByteArray()
                                             << QList<QByteArray>{"[", "W", "+", "o", "k", "\r", "\n"} << true;
        // The keyword is complete after the second chunk. The third arrives with no wait pending
        // and must leave it that way.
        QTest::newRow(oTag + "split, then a late chunk") << iRouting << QByteArray()
                                                         << QList<QByteArray>{"x+o", "k=1", "\r\n"} << true;
        // The chunks join to "+oxk", so the keyword's bytes are there in order but not next to
        // each other, which is no match.
        QTest::newRow(oTag + "other text between") << iRouting << QByteArray() << QList<QByteArray>{"+o", "x", "k"}
                                                   << false;
        // Matching starts afresh with the send: a "+o" received earlier must not combine with a
        // later "k" into an answer to this command.
        QTest::newRow(oTag + "start received before the send") << iRouting << QByteArray("+o")
                                                               << QList<QByteArray>{"k\r\n"} << false;
    }
}

void TestTransmitPacing::keywordAcrossChunks()
{
    QFETCH(int, routing);
    QFETCH(QByteArray, before);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, released);

    StubComm oLink(static_cast<COMM::RAWDATA_TYPE>(routing));
    oLink.setEnable(true);
    if (!before.isEmpty())
        oLink.rxPackageProc(before, false);
    oLink.appendTxPackageToQ(StubComm::package("ask", 100, 2000, "+ok"));
    oLink.tickAt(1000);
    QCOMPARE(oLink.getRespWait().iTimeout, 2000);
    for (const QByteArray& oChunk : chunks)
        oLink.rxPackageProc(oChunk, false);
    // No tick runs after the send, so the time-out cannot interfere and a value of 0 must come
    // from the received chunks.
    QCOMPARE(oLink.getRespWait().iTimeout, released ? 0 : 2000);
}

void TestTransmitPacing::refusalEndsTheWait_data()
{
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("released");
    QTest::newRow("refused") << QByteArray("+err") << QList<QByteArray>{"+err\r\n"} << true;
    QTest::newRow("refusal split over chunks") << QByteArray("+err") << QList<QByteArray>{"+e", "r", "r\r\n"} << true;
    // Setting a refusal keyword must not stop the normal "+ok" from ending the wait.
    QTest::newRow("answered") << QByteArray("+err") << QList<QByteArray>{">AT+X\r\n+ok\r\n"} << true;
    // An empty refusal keyword must match nothing, otherwise whatever text came in would end the
    // wait.
    QTest::newRow("no refusal keyword") << QByteArray() << QList<QByteArray>{"+err\r\n"} << false;
    QTest::newRow("other text") << QByteArray("+err") << QList<QByteArray>{"+er", "x\r\n"} << false;
}

void TestTransmitPacing::refusalEndsTheWait()
{
    QFETCH(QByteArray, refusal);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, released);

    StubComm oLink(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    oLink.setEnable(true);
    COMM::STxPackage oPkg = StubComm::package("AT+APSSID=X\n", 200, 20000, "+ok");
    // qstrncpy cuts to the size of the array and writes the terminating zero, so the field holds a
    // proper string for an empty keyword too.
    qstrncpy(oPkg.oResponse.cRefusal, refusal.constData(), sizeof(oPkg.oResponse.cRefusal));
    oLink.appendTxPackageToQ(oPkg);
    oLink.appendTxPackageToQ(StubComm::package("next", 200));
    oLink.tickAt(1000);
    for (const QByteArray& oChunk : chunks)
        oLink.rxPackageProc(oChunk, false);
    QCOMPARE(oLink.getRespWait().iTimeout, released ? 0 : 20000);
    // Released: the next command goes out at its interval, not after 20 s.
    oLink.tickAt(1200);
    // At 1200 the 200 ms interval of "next" is just met while the 20 s time-out is far off, so a
    // second send proves the release.
    QCOMPARE(oLink.lstSent.size(), released ? 2 : 1);
}

void TestTransmitPacing::uniqueComparesLengths_data()
{
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QByteArray>("next");
    QTest::addColumn<bool>("sent");
    QTest::newRow("same package") << QByteArray("$PQRY,1") << QByteArray("$PQRY,1") << false;
    // The new text is the first 7 bytes of the 8-byte last one. Comparing contents over the
    // shorter length alone would take them for equal and lose a package.
    QTest::newRow("start of the last one") << QByteArray("$PQRY,12") << QByteArray("$PQRY,1") << true;
    QTest::newRow("last one is its start") << QByteArray("$PQRY,1") << QByteArray("$PQRY,12") << true;
    QTest::newRow("same length, other bytes") << QByteArray("$PQRY,1") << QByteArray("$PQRY,2") << true;
}

void TestTransmitPacing::uniqueComparesLengths()
{
    QFETCH(QByteArray, last);
    QFETCH(QByteArray, next);
    QFETCH(bool, sent);

    StubComm oLink;
    // The last package is not marked unique itself; the flag of the new package decides whether
    // the comparison is made.
    oLink.appendTxPackageToQ(StubComm::package(last));
    oLink.tickAt(1000);
    COMM::STxPackage oNext = StubComm::package(next);
    oNext.bUnique = true;
    oLink.appendTxPackageToQ(oNext);
    oLink.tickAt(1100);
    QCOMPARE(oLink.lstSent.size(), sent ? 2 : 1);
    // The count is 0 in both cases, since a refused repeat is discarded rather than held for a
    // later tick.
    QCOMPARE(oLink.txPackageCount(), 0);
}

void TestTransmitPacing::orderKeptWhileHeld()
{
    // A sequence leaves in the order it was queued, also with mixed intervals: a package
    // of interval 0 behind a held one must not overtake it.
    StubComm oLink;
    oLink.appendTxPackageToQ(StubComm::package("1", 100, 5000, "ok"));
    oLink.appendTxPackageToQ(StubComm::package("2", 100));
    oLink.appendTxPackageToQ(StubComm::package("3", 0));
    oLink.appendTxPackageToQ(StubComm::package("4", 0));
    oLink.tickAt(1000);
    // By now the intervals of "2", "3" and "4" have passed, but the wait of "1" blocks "2", and
    // the two behind it have to stay there.
    oLink.tickAt(1100);
    oLink.tickAt(1200);
    QCOMPARE(oLink.lstSent, QList<QByteArray>{"1"});
    QCOMPARE(oLink.txPackageCount(), 3);
    oLink.rxPackageProc("ok", false);
    oLink.tickAt(1300);
    // "2" leaves; "3" and "4" have interval 0 and may follow in the same tick.
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"1", "2", "3", "4"}));
}

void TestTransmitPacing::appendedDuringHoldQueuesBehind()
{
    StubComm oLink;
    oLink.appendTxPackageToQ(StubComm::package("1", 100, 5000, "ok"));
    oLink.appendTxPackageToQ(StubComm::package("2"));
    oLink.tickAt(1000);
    oLink.appendTxPackageToQ(StubComm::package("3"));
    oLink.tickAt(1100);
    // "3" and "4" come in while "2" is held. A tick that holds a package must keep it in front of
    // later arrivals.
    oLink.appendTxPackageToQ(StubComm::package("4"));
    oLink.rxPackageProc("ok", false);
    for (long long llT = 1200; llT <= 1600; llT += 100)
        oLink.tickAt(llT);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"1", "2", "3", "4"}));
}

void TestTransmitPacing::failedWriteArmsNoReplyWait()
{
    StubComm oLink;
    // The stub now reports failure but still records the attempt, which is why "ask" appears in
    // lstSent below.
    oLink.bSendOk = false;
    oLink.appendTxPackageToQ(StubComm::package("ask", 100, 2000, "ok"));
    oLink.appendTxPackageToQ(StubComm::package("next"));
    oLink.tickAt(1000);
    // An unwritten command gets no answer, so arming its wait would block the queue for 2000 ms
    // for nothing.
    QCOMPARE(oLink.getRespWait().iTimeout, 0);
    // The failed attempt still counts for the interval, so "next" waits its 100 ms.
    QCOMPARE(oLink.getTxClock(), 1000LL);
    oLink.tickAt(1050);
    QCOMPARE(oLink.lstSent.size(), 1);
    oLink.tickAt(1100);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"ask", "next"}));
    QCOMPARE(oLink.txPackageCount(), 0);   // a failed package is not retried
}

void TestTransmitPacing::disabledLink()
{
    StubComm oLink;
    oLink.setEnable(false);
    oLink.appendTxPackageToQ(StubComm::package("dropped"));
    QCOMPARE(oLink.txPackageCount(), 0);

    oLink.setEnable(true);
    oLink.appendTxPackageToQ(StubComm::package("A"));
    oLink.appendTxPackageToQ(StubComm::package("B"));
    oLink.setEnable(false);
    // "A" is due because the clock starts at 0. "B" would need another 100 ms, and a disabled link
    // discards what it would otherwise hold.
    oLink.tickAt(1000);
    // The due package still leaves; the held one disappears.
    QCOMPARE(oLink.lstSent, QList<QByteArray>{"A"});
    QCOMPARE(oLink.txPackageCount(), 0);
}

void TestTransmitPacing::lengthOutOfRangeDropped_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("queued");
    // The accepted range is 0 to 512, both included; the rows test each limit and its neighbour
    // outside.
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("512") << 512 << true;
    QTest::newRow("513") << 513 << false;
}

void TestTransmitPacing::lengthOutOfRangeDropped()
{
    QFETCH(int, length);
    QFETCH(bool, queued);
    StubComm oLink;
    COMM::STxPackage oPkg;
    oPkg.iLen = length;
    oLink.appendTxPackageToQ(oPkg);
    QCOMPARE(oLink.txPackageCount(), queued ? 1 : 0);
}

// Withdrawn commands leave the queue, and one already sent no longer holds what follows:
// the next tick ends its reply wait.
void TestTransmitPacing::withdrawnPackagesAndTheirReplyWait()
{
    StubComm oLink;
    oLink.appendTxPackageToQ(StubComm::package("AT+APSSID", 100, 20000, "+ok"));
    oLink.appendTxPackageToQ(StubComm::package("$GPQ"));
    oLink.appendTxPackageToQ(StubComm::package("AT+PSK", 100, 20000, "+ok"));
    oLink.appendTxPackageToQ(StubComm::package("AT"));
    oLink.tickAt(1000);
    QCOMPARE(oLink.lstSent, QList<QByteArray>{"AT+APSSID"});
    QVERIFY(oLink.getRespWait().iTimeout > 0);

    // The prefix takes "AT+PSK" out of the queue. "AT+APSSID" has already left, so what remains of
    // it is its reply wait.
    oLink.withdrawTxPackages("AT+");
    oLink.appendTxPackageToQ(StubComm::package("$LEAVE"));
    QCOMPARE(oLink.txPackageCount(), 3);   // "$GPQ", "AT" (shorter than the prefix), "$LEAVE"
    // This tick ends the wait long before its 20 s and also sends "$GPQ"; the next two ticks take
    // "AT" and "$LEAVE".
    oLink.tickAt(1100);
    QCOMPARE(oLink.getRespWait().iTimeout, 0);
    oLink.tickAt(1200);
    oLink.tickAt(1300);
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"AT+APSSID", "$GPQ", "AT", "$LEAVE"}));

    // Later commands wait for their answers again.
    oLink.appendTxPackageToQ(StubComm::package("AT+VER", 100, 20000, "+ok"));
    oLink.appendTxPackageToQ(StubComm::package("next"));
    oLink.tickAt(1400);
    oLink.tickAt(1500);
    // Four earlier sends plus "AT+VER" make five. "next" is held, so the withdrawal did not switch
    // reply waits off for good.
    QCOMPARE(oLink.lstSent.size(), 5);
    QVERIFY(oLink.getRespWait().iTimeout > 0);
}

QTEST_GUILESS_MAIN(TestTransmitPacing)
#include "tst_transmitpacing.moc"
